/*
 * Reads the program's arguments and writes its text as UTF-8, with one version for Windows and one
 * for other systems. On Windows both directions pass through UTF-16, which Widen and Narrow
 * convert to and from. Elsewhere the bytes pass through unchanged.
 */
#include "Console.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#endif

#include <limits>

namespace vendaro::cli {

#ifdef _WIN32

namespace {

std::wstring Widen(std::string_view text) {
    if (text.empty() || text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return {};
    const int size = static_cast<int>(text.size());
    // The first call only measures and the second fills. The size is passed explicitly, so no
    // terminating NUL is counted or stored.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return wide;
}

std::string Narrow(const wchar_t* text) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // With -1 as the input size the length includes the terminating NUL: "ab" gives 3, an empty
    // string 1, and a failed conversion 0.
    if (length <= 1)
        return {};
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, narrow.data(), length, nullptr, nullptr);
    narrow.pop_back(); // the terminating NUL
    return narrow;
}

} // namespace

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr || count != argc) {
        // Not the command line this process was started with (should not happen): take argv.
        if (wide != nullptr)
            LocalFree(wide);
        return {argv + 1, argv + argc};
    }
    std::vector<std::string> args;
    for (int i = 1; i < count; ++i)
        args.push_back(Narrow(wide[i]));
    // CommandLineToArgvW returns the pointers and strings as one block, so a single LocalFree
    // releases them all, after the last Narrow.
    LocalFree(wide);
    return args;
}

bool WriteText(std::FILE* stream, std::string_view text) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    // GetConsoleMode fails for a file or a pipe, which sends those to fwrite below.
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0) {
        // WriteConsoleW bypasses the stdio buffer, so text already waiting there must go out first
        // to keep the order.
        std::fflush(stream);
        const std::wstring wide = Widen(text);
        DWORD written = 0;
        return wide.empty() || (WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()),
                                              &written, nullptr) != 0 &&
                                written == wide.size());
    }
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

#else

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    // Needs argc to be at least 1, since the range starts after the program's name.
    return {argv + 1, argv + argc};
}

bool WriteText(std::FILE* stream, std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

#endif

} // namespace vendaro::cli
