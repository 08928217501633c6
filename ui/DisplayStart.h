#pragma once

#include <string>

namespace vendaro::qt {

// The line the program prints on standard error when it has no display to show its window
// on: none named in the environment, or one named that cannot be opened. It names the
// variables that were tried and a way to run the program on a virtual display; `program` is
// the command it was started with (argv[0]), used in that hint when it is a plain path.
std::string NoDisplayMessage(const char* program);

// Qt reports a platform that cannot start (no display, or one it cannot open) with a fatal
// message of several lines and then aborts. While a guard lives, around the making of the
// application object, Qt's messages are held back; a fatal one ends the program with
// NoDisplayMessage on standard error and exit status 1 instead. Finish (or the destructor)
// hands the held messages on to the handler that was there before, as if never held.
class TDisplayStartGuard {
public:
    explicit TDisplayStartGuard(const char* program);
    ~TDisplayStartGuard();
    TDisplayStartGuard(const TDisplayStartGuard&) = delete;
    TDisplayStartGuard& operator=(const TDisplayStartGuard&) = delete;

    void Finish();

private:
    bool finished_ = false;
};

} // namespace vendaro::qt
