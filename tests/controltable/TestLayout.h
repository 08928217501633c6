#pragma once

// A layout of a window of 200 x 100 ("TTest", captioned "Test") around `controls`, whose
// first line is line 9 of the file, with `after` after the window (its tab stops).

#include <string>
#include <string_view>

namespace controltabletest {

inline std::string Layout(std::string_view controls, std::string_view after = "") {
    return std::string(R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>TTest</class>
 <widget class="QWidget" name="TTest">
  <property name="geometry"><rect><x>0</x><y>0</y><width>200</width><height>100</height></rect></property>
  <property name="minimumSize"><size><width>200</width><height>100</height></size></property>
  <property name="maximumSize"><size><width>200</width><height>100</height></size></property>
  <property name="windowTitle"><string>Test</string></property>
)") + std::string(controls) +
           " </widget>\n" + std::string(after) + "</ui>\n";
}

} // namespace controltabletest
