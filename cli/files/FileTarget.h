#pragma once

// What a name given for an output file leads to, so that only a regular file is ever replaced
// by a new one (FileReplace.h): a device or a pipe is written in place, and a symbolic link is
// followed to the file it names.

#include <optional>
#include <string>
#include <string_view>

namespace vendaro::cli {

struct FileTarget {
    enum class Kind {
        Descriptor, // an open descriptor of this process ("-", /dev/stdout, /dev/fd/N)
        InPlace,    // a character device or a FIFO: opened and written as it is
        Replace,    // a regular file, or none yet: a new file is renamed over it
        Refused,    // a folder, a block device, a socket, or a name that cannot be looked up
    };
    Kind What = Kind::Replace;
    std::string Path;   // InPlace: the name to open; Replace: the file, its links followed
    int Descriptor = 1; // Descriptor
    int Error = 0;      // Refused: the errno to report
};

// The open descriptor that path names ("-" is standard output, 1), or none for a file name.
std::optional<int> NamedDescriptor(const std::string& path);

// Where bytes for path go. On Windows links are not followed (the path is the file), and a
// device or a pipe is found by opening the name as it is.
FileTarget FindFileTarget(const std::string& path);

// Writes all of bytes to an open descriptor, or to the device or FIFO of target.Path; 0 or
// the errno of the write that failed.
int WriteToDescriptor(int descriptor, std::string_view bytes);
int WriteInPlace(const std::string& path, std::string_view bytes);

// Whether path still names a regular file or nothing, right before a new file is renamed over
// it: what took its place meanwhile is not replaced either.
bool StillReplaceable(const std::string& path);

} // namespace vendaro::cli
