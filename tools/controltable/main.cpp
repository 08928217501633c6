// vendaro-controltable LAYOUT.ui TABLE.cpp
//
// Writes the control table of one window layout (app/ControlTable.h) for the front end that
// cannot read the layout itself. Run by the build for each layout; a layout it cannot map
// whole stops it with one message and no table.

#include "TableWriter.h"
#include "UiReader.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path.string() + ": cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Whole or not at all: the table is written beside its place and then moved there.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::path partial = path;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out)
            throw std::runtime_error(path.string() + ": cannot be written");
    }
    std::filesystem::rename(partial, path);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes the control table of a window layout (a Qt Designer .ui file) as C++.",
                 "vendaro-controltable"};
    std::string layout;
    std::string table;
    app.add_option("layout", layout, "The window layout, a .ui file")->required();
    app.add_option("table", table, "The C++ file to write")->required();
    CLI11_PARSE(app, argc, argv);

    try {
        const vendaro::controltable::Window window =
            vendaro::controltable::ReadLayout(ReadFile(layout), layout);
        WriteFile(table, vendaro::controltable::WriteTable(
                             window, std::filesystem::path(layout).filename().string()));
    } catch (const std::exception& error) {
        // No table of an older layout is left to be compiled in its place.
        std::error_code ignored;
        std::filesystem::remove(table, ignored);
        std::cerr << "vendaro-controltable: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
