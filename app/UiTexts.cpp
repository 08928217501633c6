#include "UiTexts.h"

#include "BuildSettings.h"

namespace vendaro::app {

std::string Title() {
    return std::string(ProgramName()).append(" ").append(Version());
}

std::string_view ProgramName() {
    return "Vendaro";
}

std::string_view Version() {
    return build::VersionShort;
}

std::string WithFullStop(std::string_view message) {
    std::string text(message);
    // In UTF-8 every byte of a character beyond ASCII is above "."; comparing the last byte
    // therefore compares the last character.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text.push_back('.');
    return text;
}

std::string ErrorReportText(const std::exception_ptr& error) {
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception& escaped) {
        return WithFullStop(escaped.what());
    } catch (...) {
    }
    return WithFullStop(UnknownError);
}

} // namespace vendaro::app
