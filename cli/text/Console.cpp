/*
 * Brings the command line in as UTF-8 and sends UTF-8 text out to a C stream. On Windows a console
 * gets UTF-16 through WriteConsoleW, while a file or pipe gets the bytes as they are.
 * ConsoleStream gathers output in a buffer: a full one arrives at overflow and a flush at sync,
 * and both use WriteOut, which passes the text to WriteText and remembers the first error.
 */
#include "Console.h"

#ifdef _WIN32
#include "Utf16.h"

#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>

namespace vendaro::cli {

#ifdef _WIN32

// argv comes in the process's ANSI code page, where characters outside it are already lost, so the
// wide command line is split afresh.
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
        args.push_back(utf16::Narrow(wide[i]));
    LocalFree(wide);
    return args;
}

bool WriteText(std::FILE* stream, std::string_view text) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0) {
        // WriteConsoleW bypasses the stream's own buffer; without this flush, earlier text still
        // held there would appear after this one.
        std::fflush(stream);
        const std::wstring wide = utf16::Widen(text);
        DWORD written = 0;
        return wide.empty() || (WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()),
                                              &written, nullptr) != 0 &&
                                written == wide.size());
    }
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

bool ConsoleStream::IsTerminal() const {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(buffer_.Stream())));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

#else

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    return {argv + 1, argv + argc};
}

bool WriteText(std::FILE* stream, std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

bool ConsoleStream::IsTerminal() const {
    return isatty(fileno(buffer_.Stream())) != 0;
}

#endif

namespace {
// The length of text without an incomplete UTF-8 character at its end.
std::size_t WholeCharacters(const char* text, std::size_t length) {
    // For "abc" followed by E2 82, length is 5: the scan steps over 82, finds E2 at index 3, which
    // needs 3 bytes but has 2, and returns 3.
    std::size_t start = length;
    // At most three continuation bytes precede the last lead byte.
    for (std::size_t back = 0; back < 4 && start > 0; ++back) {
        const auto byte = static_cast<unsigned char>(text[start - 1]);
        if ((byte & 0xC0) != 0x80) { // a lead byte or ASCII
            const std::size_t needed = byte < 0x80          ? 1
                                       : (byte >> 5) == 0x6 ? 2
                                       : (byte >> 4) == 0xE ? 3
                                                            : 4;
            return length - (start - 1) >= needed ? length : start - 1;
        }
        --start;
    }
    return length; // no lead byte near the end: not UTF-8 to keep whole, write it as it is
}
} // namespace

ConsoleStream::Buffer::Buffer(std::FILE* stream) : stream_(stream) {
    setp(bytes_.data(), bytes_.data() + bytes_.size());
}

bool ConsoleStream::Buffer::WriteOut(bool flushStream) {
    const auto pending = static_cast<std::size_t>(pptr() - pbase());
    // A flush writes everything, even a split character; otherwise the incomplete tail waits,
    // since a console write would convert its halves separately.
    const std::size_t whole = flushStream ? pending : WholeCharacters(pbase(), pending);
    // Cleared so that an older errno is not recorded as this write's error.
    errno = 0;
    bool written = WriteText(stream_, std::string_view(pbase(), whole));
    // What is left, the start of a character, moves to the front.
    std::memmove(bytes_.data(), pbase() + whole, pending - whole);
    // setp puts the write position back at the start, so pbump must follow to step over the kept
    // bytes. This happens after a failed write too: that text is not tried again.
    setp(bytes_.data(), bytes_.data() + bytes_.size());
    pbump(static_cast<int>(pending - whole));
    written = written && (!flushStream || std::fflush(stream_) == 0);
    if (!written && writeError_ == 0)
        writeError_ = errno;
    return written;
}

ConsoleStream::Buffer::int_type ConsoleStream::Buffer::overflow(int_type c) {
    if (!WriteOut(false))
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        return sputc(traits_type::to_char_type(c));
    // A plain eof here would report failure, so a call without a character returns another value.
    return traits_type::not_eof(c);
}

int ConsoleStream::Buffer::sync() {
    return WriteOut(true) ? 0 : -1;
}

// The base is constructed before buffer_, so it starts with no buffer; rdbuf then attaches it and
// clears the bad state the null one set.
ConsoleStream::ConsoleStream(std::FILE* stream) : std::ostream(nullptr), buffer_(stream) {
    rdbuf(&buffer_);
}

ConsoleStream::~ConsoleStream() {
    flush();
}

} // namespace vendaro::cli
