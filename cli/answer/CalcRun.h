#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace vendaro::cli {

// The whole calculator: reads the command line (without the program name), calculates one
// job or a job list, and writes the answer to out and any message or error to err. Returns
// an ExitStatus; ExitWriteFailed when out stopped taking the answer.
int RunCalc(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
            std::ostream& err);

} // namespace vendaro::cli
