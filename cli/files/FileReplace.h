#pragma once

#include <string>
#include <string_view>

namespace vendaro::cli {

// Writes bytes to the file at path (UTF-8; on Windows opened by its wide name) whole or not at
// all: into a new file beside it, flushed to the disk, then renamed over it. A reader never
// finds half of it, and a write that fails leaves what was there before and no other file.
// The new file takes the usual permissions of a new file.
//
// Only a regular file (or the name of a new one) is replaced so. What is not one is never
// replaced: "-" and the names of an open descriptor (/dev/stdout, /dev/fd/N, /proc/self/fd/N)
// are written through that descriptor, in place; a character device (/dev/null, a terminal;
// on Windows NUL, CON) and a FIFO are opened and written in place; a folder, a block device
// and a socket are refused. A symbolic link is followed: the file it leads to is replaced, or
// made where the link points to nothing yet. Returns 0, or the errno of the step that failed
// (ENOTSUP for a block device or a socket, EISDIR for a folder).
int WriteFileReplacing(const std::string& path, std::string_view bytes);

} // namespace vendaro::cli
