// vendaro-calc: the layout calculation of the desktop program, for scripts.

#include "CalcRun.h"
#include "Console.h"
#include "ExitStatus.h"
#include "ProgramName.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    // The answers, the messages and a job list on standard input are bytes, as on every
    // other system: no CR is added before a line end.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    std::ios::sync_with_stdio(false);
    vendaro::cli::ConsoleStream out(stdout);
    vendaro::cli::ConsoleStream err(stderr);
    const int status =
        vendaro::cli::RunCalc(vendaro::cli::Utf8Arguments(argc, argv), std::cin, out, err);
    // What is still buffered goes out now; a failed write is the answer lost, and says why.
    // (A picture that could not be written has said so itself.)
    out.flush();
    if (!out) {
        const int error = out.WriteError();
        err << vendaro::cli::MessagePrefix << "write error"
            << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << "\n";
        err.flush();
        return vendaro::cli::ExitWriteFailed;
    }
    err.flush();
    return status;
}
