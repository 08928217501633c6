#pragma once

#include <string>
#include <string_view>

namespace vendaro::cli {

// Writes bytes to the file at path (UTF-8; on Windows opened by its wide name) whole or not at
// all: into a new file beside it, flushed to the disk, then renamed over it. A reader never
// finds half of it, and a write that fails leaves what was there before and no other file.
// The new file takes the usual permissions of a new file; a symbolic link at path is replaced,
// not followed. Returns 0, or the errno of the step that failed.
int WriteFileReplacing(const std::string& path, std::string_view bytes);

} // namespace vendaro::cli
