#pragma once

#include <array>
#include <cstdio>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace vendaro::cli {

// The command-line arguments as UTF-8, after the program's name. On Windows they are read
// from the wide command line, since argv holds them in the system's ANSI code page.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Writes UTF-8 text to stdout or stderr. A Windows console gets it through the wide console
// API, whatever its code page; a file or a pipe gets the UTF-8 bytes. False when it fails.
bool WriteText(std::FILE* stream, std::string_view text);

// An output stream over stdout or stderr that writes through WriteText, in blocks that end
// on whole UTF-8 characters (the console API takes no half character). A write that fails
// sets the stream's badbit.
class ConsoleStream : public std::ostream {
public:
    explicit ConsoleStream(std::FILE* stream);
    ~ConsoleStream() override;

    // The errno of the write that failed (0 when none did, or the system gave none).
    int WriteError() const { return buffer_.WriteError(); }
    // Whether it is a terminal (on Windows a console), where a person reads the text.
    bool IsTerminal() const;

private:
    class Buffer : public std::streambuf {
    public:
        explicit Buffer(std::FILE* stream);
        int WriteError() const { return writeError_; }
        std::FILE* Stream() const { return stream_; }

    protected:
        int_type overflow(int_type c) override;
        int sync() override;

    private:
        bool WriteOut(bool flushStream);

        std::FILE* stream_;
        int writeError_ = 0;
        std::array<char, 64 * 1024> bytes_{};
    };

    Buffer buffer_;
};

} // namespace vendaro::cli
