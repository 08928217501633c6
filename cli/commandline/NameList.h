#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vendaro::cli {

// The names of items, one after another with ", " between them, as the calculator lists what
// an option or a job list may name: "A3, A4", "format, sheet, width".
template <class Items, class Name = std::identity>
std::string NameList(const Items& items, Name name = {}) {
    std::string list;
    bool first = true;
    for (const auto& item : items) {
        list.append(first ? "" : ", ").append(std::string_view(std::invoke(name, item)));
        first = false;
    }
    return list;
}

} // namespace vendaro::cli
