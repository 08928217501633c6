// vendaro-calc: the layout calculation of the desktop program, for scripts.

#include "CalcRun.h"
#include "ExitStatus.h"

#include <iostream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    // The answers and a job list on standard input are bytes, as on every other system.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    std::ios::sync_with_stdio(false);
    const int status =
        vendaro::cli::RunCalc({argv + 1, argv + argc}, std::cin, std::cout, std::cerr);
    // What is still buffered goes out now; a failed write is the answer lost.
    std::cout.flush();
    return std::cout ? status : vendaro::cli::ExitWriteFailed;
}
