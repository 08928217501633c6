#pragma once

#include <cstddef>
#include <ostream>
#include <vector>

namespace vendaro::cli {

// Collects an answer in memory and hands it to a stream in blocks of about blockBytes.
// A row is written straight into the block: Reserve room for it, write, then Commit.
class BlockWriter {
public:
    explicit BlockWriter(std::ostream& out, std::size_t blockBytes = 64 * 1024)
        : out_(out), blockBytes_(blockBytes), bytes_(2 * blockBytes) {}

    // Where the next `room` bytes may go.
    char* Reserve(std::size_t room) {
        if (used_ + room > bytes_.size())
            bytes_.resize(used_ + room);
        return bytes_.data() + used_;
    }
    // The bytes up to end, from the last Reserve on, are written; a full block goes out.
    // False when the stream stopped taking the answer.
    bool Commit(const char* end) {
        used_ = static_cast<std::size_t>(end - bytes_.data());
        return used_ < blockBytes_ || Flush();
    }
    bool Flush() {
        out_.write(bytes_.data(), static_cast<std::streamsize>(used_));
        used_ = 0;
        return static_cast<bool>(out_);
    }

private:
    std::ostream& out_;
    std::size_t blockBytes_;
    std::vector<char> bytes_;
    std::size_t used_ = 0;
};

} // namespace vendaro::cli
