# Writes the control table of one window layout (a Qt Designer .ui file) as C++, for the
# front ends that cannot read the layout themselves (see ControlTable.h). Runs as a script,
# with nothing but CMake, so it works in a cross build too:
#   cmake -DINPUT=resources/Unit1.ui -DOUTPUT=TfmMainLayout.cpp -P GenerateControlTable.cmake
#
# The layouts are the project's own, written in the subset of the format that Designer
# writes for absolutely placed widgets; anything this reader does not know stops it, so a
# change of the layouts cannot slip past unread.

cmake_minimum_required(VERSION 3.25)

if(NOT INPUT OR NOT OUTPUT)
  message(FATAL_ERROR "usage: cmake -DINPUT=file.ui -DOUTPUT=file.cpp -P ${CMAKE_CURRENT_LIST_FILE}")
endif()

file(READ "${INPUT}" xml)
# CMake lists split at ";" and treat brackets specially: keep all three out of the tokens.
string(REPLACE ";" "@semicolon@" xml "${xml}")
string(REPLACE "[" "@lbracket@" xml "${xml}")
string(REPLACE "]" "@rbracket@" xml "${xml}")
string(REGEX REPLACE "<!--([^-]|-[^-])*-->" "" xml "${xml}")
string(REGEX REPLACE "<\\?[^>]*\\?>" "" xml "${xml}")
string(REGEX MATCHALL "<[^>]*>|[^<]+" tokens "${xml}")

# The text of a character-data token, entities and placeholders resolved.
function(decode_text in out)
  set(text "${in}")
  if(text MATCHES "&#")
    message(FATAL_ERROR "${INPUT}: character references are not read: ${text}")
  endif()
  string(REPLACE "&lt;" "<" text "${text}")
  string(REPLACE "&gt;" ">" text "${text}")
  string(REPLACE "&quot;" "\"" text "${text}")
  string(REPLACE "&apos;" "'" text "${text}")
  string(REPLACE "&amp;" "&" text "${text}")
  string(REPLACE "@semicolon@" ";" text "${text}")
  string(REPLACE "@lbracket@" "[" text "${text}")
  string(REPLACE "@rbracket@" "]" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A C++ string literal of any text: every byte as a hexadecimal escape, so neither the
# source character set nor quotes or backslashes in the text can matter.
function(cxx_literal text out)
  if(text STREQUAL "")
    set(${out} "\"\"" PARENT_SCOPE)
    return()
  endif()
  string(HEX "${text}" hex)
  string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
  set(${out} "\"${escaped}\"" PARENT_SCOPE)
endfunction()

function(attribute tag name out)
  if(tag MATCHES " ${name}=\"([^\"]*)\"")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

set(stack "")        # names of the open widgets, innermost last
set(widgets "")      # every widget in document order
set(property "")     # the widget property being read
set(leaf "")         # the innermost open element whose text is wanted
set(in_item FALSE)   # inside a list entry, whose properties are the entry's own
set(in_tabstops FALSE)
set(tab_index 0)
set(window "")

foreach(token IN LISTS tokens)
  if(token MATCHES "^<")
    if(token MATCHES "^<widget ")
      attribute("${token}" class class)
      attribute("${token}" name name)
      if(name STREQUAL "" OR class STREQUAL "")
        message(FATAL_ERROR "${INPUT}: a widget without class or name: ${token}")
      endif()
      list(LENGTH stack depth)
      if(depth EQUAL 0)
        set(window "${name}")
        set(parent "")
        set(W_${name}_bold FALSE)
        set(W_${name}_points 8)
      else()
        list(GET stack -1 parent)
        list(APPEND widgets "${name}")
        set(W_${name}_bold ${W_${parent}_bold})
        set(W_${name}_points ${W_${parent}_points})
      endif()
      set(W_${name}_class "${class}")
      set(W_${name}_parent "${parent}")
      foreach(field x y width height)
        set(W_${name}_${field} 0)
      endforeach()
      set(W_${name}_text "")
      set(W_${name}_anchor "None")
      set(W_${name}_flat false)
      set(W_${name}_tab -1)
      list(APPEND stack "${name}")
      if(token MATCHES "/>$")
        list(POP_BACK stack)
      endif()
    elseif(token STREQUAL "</widget>")
      list(POP_BACK stack)
    elseif(token MATCHES "^<property ")
      if(NOT in_item)
        attribute("${token}" name property)
        if(token MATCHES "/>$")
          set(property "")
        endif()
      endif()
    elseif(token STREQUAL "</property>")
      if(NOT in_item)
        set(property "")
      endif()
    elseif(token STREQUAL "<item>")
      set(in_item TRUE)
    elseif(token STREQUAL "</item>")
      set(in_item FALSE)
    elseif(token STREQUAL "<tabstops>")
      set(in_tabstops TRUE)
    elseif(token STREQUAL "</tabstops>")
      set(in_tabstops FALSE)
    elseif(token STREQUAL "<string/>")
      # An empty text: nothing to store, the default is empty.
    elseif(token MATCHES "^</")
      set(leaf "")
    elseif(token MATCHES "^<([a-z]+)>$")
      set(leaf "${CMAKE_MATCH_1}")
    endif()
    continue()
  endif()

  # Character data: it belongs to the innermost open element, if that one is wanted.
  if(leaf STREQUAL "")
    continue()
  endif()
  decode_text("${token}" value)
  if(in_tabstops AND leaf STREQUAL "tabstop")
    if(NOT DEFINED W_${value}_class)
      message(FATAL_ERROR "${INPUT}: tab stop ${value} names no widget")
    endif()
    set(W_${value}_tab ${tab_index})
    math(EXPR tab_index "${tab_index} + 1")
    continue()
  endif()
  if(in_item OR property STREQUAL "")
    continue()
  endif()
  list(GET stack -1 current)
  if(property STREQUAL "geometry" AND leaf MATCHES "^(x|y|width|height)$")
    set(W_${current}_${leaf} "${value}")
  elseif(property MATCHES "^(text|title|windowTitle)$" AND leaf STREQUAL "string")
    set(W_${current}_text "${value}")
  elseif(property STREQUAL "font" AND leaf STREQUAL "bold")
    set(W_${current}_bold ${value})
  elseif(property STREQUAL "font" AND leaf STREQUAL "pointsize")
    set(W_${current}_points ${value})
  elseif(property STREQUAL "autoSizeAnchor" AND leaf STREQUAL "string")
    if(value STREQUAL "left")
      set(W_${current}_anchor Left)
    elseif(value STREQUAL "right")
      set(W_${current}_anchor Right)
    elseif(value STREQUAL "center")
      set(W_${current}_anchor Center)
    else()
      message(FATAL_ERROR "${INPUT}: ${current} has an unknown autoSizeAnchor ${value}")
    endif()
  elseif(property STREQUAL "boxedEdit" AND leaf STREQUAL "bool" AND value STREQUAL "true")
    set(W_${current}_flat true)
  elseif(property STREQUAL "frame" AND leaf STREQUAL "bool" AND value STREQUAL "false")
    set(W_${current}_flat true)
  endif()
endforeach()

if(window STREQUAL "")
  message(FATAL_ERROR "${INPUT}: no window widget")
endif()

# A widget's font is its parent's where it sets none; the nesting was resolved on opening,
# but a font set later than a child's opening cannot occur: Designer writes a widget's
# properties before its children.
set(rows "")
foreach(name IN LISTS widgets)
  cxx_literal("${W_${name}_text}" text)
  if(W_${name}_bold)
    set(bold true)
  else()
    set(bold false)
  endif()
  string(APPEND rows
    "    {\"${name}\", \"${W_${name}_class}\", \"${W_${name}_parent}\", "
    "{${W_${name}_x}, ${W_${name}_y}, ${W_${name}_width}, ${W_${name}_height}}, ${text}, "
    "${bold}, ${W_${name}_points}, ${W_${name}_tab}, AutoSizeAnchor::${W_${name}_anchor}, "
    "${W_${name}_flat}},\n")
endforeach()
cxx_literal("${W_${window}_text}" caption)
get_filename_component(source_name "${INPUT}" NAME)

set(client_width ${W_${window}_width})
set(client_height ${W_${window}_height})
file(CONFIGURE OUTPUT "${OUTPUT}" @ONLY CONTENT [=[
// Generated from @source_name@ by app/GenerateControlTable.cmake; do not edit.
// Texts are UTF-8, written byte by byte.
#include "ControlTable.h"

namespace vendaro::app {

namespace {
// Name, class, parent, {left, top, width, height}, text, bold, point size, tab order,
// anchor of a self-sizing label, flat border.
constexpr ControlSpec Controls[] = {
@rows@};
} // namespace

const WindowSpec @window@Layout{"@window@", @caption@, @client_width@, @client_height@, Controls};

} // namespace vendaro::app
]=])
