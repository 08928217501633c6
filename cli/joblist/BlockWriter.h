#pragma once

#include <cstddef>
#include <ostream>
#include <string_view>
#include <vector>

namespace vendaro::cli {

// Where a BlockWriter's blocks go when they do not go to the stream as they are: a stage that
// converts them, say. Each block ends at the end of a row.
class BlockSink {
public:
    virtual ~BlockSink() = default;
    virtual bool Write(std::string_view block) = 0; // false: the answer stops here
    virtual bool Finish() = 0;                      // the last block has come
};

// Collects an answer in memory and hands it to a stream (or a sink) in blocks of about
// blockBytes. A row is written straight into the block: Reserve room for it, write, then
// Commit.
class BlockWriter {
public:
    explicit BlockWriter(std::ostream& out, std::size_t blockBytes = 64 * 1024,
                         BlockSink* sink = nullptr)
        : out_(out), sink_(sink), blockBytes_(blockBytes), bytes_(2 * blockBytes) {}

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
        const std::string_view block(bytes_.data(), used_);
        used_ = 0;
        if (sink_)
            return sink_->Write(block);
        out_.write(block.data(), static_cast<std::streamsize>(block.size()));
        return static_cast<bool>(out_);
    }
    // What is left, and the end of the answer.
    bool Finish() { return Flush() && (!sink_ || sink_->Finish()); }

private:
    std::ostream& out_;
    BlockSink* sink_;
    std::size_t blockBytes_;
    std::vector<char> bytes_;
    std::size_t used_ = 0;
};

} // namespace vendaro::cli
