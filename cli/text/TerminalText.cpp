/*
 * Walks the text one character at a time, copying the printable ones and spelling out control
 * characters and malformed bytes.
 */
#include "TerminalText.h"

#include "Utf8Check.h"

namespace vendaro::cli {

std::string EscapeControls(std::string_view text) {
    constexpr char Hex[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text[0]);
        std::size_t length = 1;
        if (byte >= 0x80) {
            // Four bytes hold the longest character. A fault found past 0 belongs to a later
            // character, perhaps one the window cut, so only 0 condemns this one.
            const std::size_t bad = FindInvalidUtf8(text.substr(0, 4));
            length = bad == 0 ? 0 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        }
        if (length == 0 || byte < 0x20 || byte == 0x7F) {
            const char* named = byte == '\t'   ? "\\t"
                                : byte == '\r' ? "\\r"
                                : byte == '\n' ? "\\n"
                                               : nullptr;
            if (named != nullptr)
                shown.append(named);
            else
                shown.append("\\x").append(1, Hex[byte >> 4]).append(1, Hex[byte & 0xF]);
            // Just one byte goes, so a valid character right after a bad byte is still found.
            text.remove_prefix(1);
            continue;
        }
        if (byte == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0) { // U+0080 to U+009F
            const auto low = static_cast<unsigned char>(text[1]);
            shown.append("\\u00").append(1, Hex[low >> 4]).append(1, Hex[low & 0xF]);
        } else {
            shown.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return shown;
}

} // namespace vendaro::cli
