#pragma once

// The parts of a layout file's elements, each read so that it refuses what it does not
// expect, and the one message a refusal gives: "FILE:LINE: widget "NAME", property "NAME":
// what is wrong", naming the widget and property being read (Scope).

#include <pugixml.hpp>

#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vendaro::controltable {

using pugi::xml_node;
using NodesByName = std::map<std::string, xml_node, std::less<>>;

class XmlReading {
public:
    XmlReading(std::string_view bytes, const std::string& fileName)
        : bytes_(bytes), file_(fileName) {}

    // The widget and property being read, for as long as it lives.
    class Scope {
    public:
        Scope(const XmlReading& reading, std::string widget, std::string property);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const XmlReading& reading_;
        std::string savedWidget_;
        std::string savedProperty_;
    };

    [[noreturn]] void Fail(xml_node at, const std::string& what) const;
    [[noreturn]] void FailAt(std::ptrdiff_t offset, const std::string& what) const;

    std::vector<xml_node> Elements(xml_node node) const;
    void Attributes(xml_node node, std::initializer_list<std::string_view> read) const;
    std::string Text(xml_node node) const;
    int Number(xml_node node) const;
    bool Bool(xml_node node) const;
    // The one value of a property, of one of those tags.
    xml_node Value(xml_node property, std::initializer_list<std::string_view> tags) const;
    // The elements of those names, each once; the attributes named in `attributes` only.
    NodesByName Children(xml_node node, std::initializer_list<std::string_view> read,
                         std::initializer_list<std::string_view> attributes = {}) const;

    std::string_view Bytes() const { return bytes_; }

private:
    std::string_view bytes_;
    const std::string& file_;
    mutable std::string widget_;
    mutable std::string property_;
};

} // namespace vendaro::controltable
