// The Windows build's --gang: Debian has no COIN-OR solvers built for mingw-w64, so the gang
// run is not built there, and the calculator says so as a usage error.

#include "GangRun.h"

#include "ExitStatus.h"
#include "ProgramName.h"

namespace vendaro::cli {

int RunGang(const CalcRequest&, std::istream&, std::ostream&, std::ostream& err) {
    err << MessagePrefix
        << "--gang is not built into this program: the Windows build has no linear "
           "programming solver for it; use vendaro-calc on Linux (see "
        << ProgramName << " --help)\n";
    return ExitUsage;
}

} // namespace vendaro::cli
