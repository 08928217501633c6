#pragma once

#include "CalcOptions.h"

#include <istream>
#include <ostream>

namespace vendaro::cli {

// --gang: the jobs of the list at request.Gang's path ("-": stdinStream) planned together on
// the request's sheet, with its margins, gap, bleed and grain (the last two for the jobs that
// give none), at the layout cost; the answer to out (text, or JSON with --json), with --svg a
// picture of each layout. A list that cannot be read stops with one line on err. Returns an
// ExitStatus. The Windows build has no gang run: there it is a usage error that says so.
int RunGang(const CalcRequest& request, std::istream& stdinStream, std::ostream& out,
            std::ostream& err);

} // namespace vendaro::cli
