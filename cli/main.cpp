// vendaro-calc: the layout calculation of the desktop program, for scripts.

#include "CalcOptions.h"
#include "CalcReport.h"
#include "Console.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {
void Write(std::FILE* stream, const std::string& text) {
    vendaro::cli::WriteText(stream, text);
}
} // namespace

int main(int argc, char** argv) {
    using namespace vendaro;
    const std::vector<std::string> args = cli::Utf8Arguments(argc, argv);
    const cli::ParsedCommandLine parsed = cli::ParseCommandLine(args);

    if (const auto* info = std::get_if<cli::InfoRequest>(&parsed)) {
        Write(stdout, info->Text);
        return 0;
    }
    if (const auto* error = std::get_if<cli::UsageError>(&parsed)) {
        Write(stderr, "vendaro-calc: " + error->Text + " (see vendaro-calc --help)\n");
        return 2;
    }

    const auto& request = std::get<cli::CalcRequest>(parsed);
    const CalcOutcome outcome =
        CalcCommand(request.FormatIndex, {request.Width, request.Height, request.HorizField,
                                          request.VertField, request.Tiraj});
    const cli::Report report = cli::MakeReport(request.FormatIndex, outcome, request.Json);
    Write(stdout, report.Stdout);
    Write(stderr, report.Stderr);
    return std::fflush(stdout) == 0 ? report.ExitStatus : 3;
}
