/*
 * Opens the stock list, standard input for "-" or else a file in binary mode, and hands the stream
 * to ReadStock, which does all the parsing. A failure to open and a StockFault both end as one
 * line on err and an empty optional, so the caller has nothing left to report.
 */
#include "StockFile.h"

#include "ProgramName.h"
#include "TerminalText.h"
#include "WideFileName.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace vendaro::cli {

std::optional<std::vector<StockEntry>> LoadStock(const std::string& path, std::istream& stdinStream,
                                                 std::ostream& err) {
    const bool fromStdin = path == "-";
    const std::string name = fromStdin ? "standard input" : EscapeControls(path);
    std::ifstream file;
    if (!fromStdin) {
        errno = 0;
#ifdef _WIN32
        if (const auto wide = WideFileName(path))
            file.open(std::filesystem::path(*wide), std::ios::binary);
        else
            errno = EINVAL; // no name that Windows can take
#else
        file.open(path, std::ios::binary);
#endif
        if (!file.is_open()) {
            // Saved before anything is written to err, since the output may change errno; where it
            // is 0 the line ends without a reason.
            const int error = errno;
            err << MessagePrefix << name << ": cannot be opened"
                << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << "\n";
            return std::nullopt;
        }
    }
    auto read = ReadStock(fromStdin ? stdinStream : file);
    if (const auto* fault = std::get_if<StockFault>(&read)) {
        err << MessagePrefix << name;
        if (fault->Line != 0)
            err << ":" << fault->Line;
        err << ": " << EscapeControls(fault->Text) << "\n";
        return std::nullopt;
    }
    return std::move(std::get<std::vector<StockEntry>>(read));
}

} // namespace vendaro::cli
