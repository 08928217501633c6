#pragma once

// The command line of a benchmark, read with CLI11.

#include <CLI/CLI.hpp>

#include <optional>

namespace bench {

// Reads the options into what `app` names; gives the exit status when the benchmark ends
// here instead: 0 after the help, 2 after a usage error (CLI11 has printed it).
inline std::optional<int> ParseOptions(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 2;
    }
    return std::nullopt;
}

} // namespace bench
