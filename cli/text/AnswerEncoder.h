#pragma once

#include "BlockWriter.h"
#include "CsvReader.h"
#include "FromUtf8Converter.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace vendaro::cli {

// Writes the answer to a job list in the list's own encoding, so that a spreadsheet opens it
// with the settings the list was opened with: UTF-8 after a byte-order mark when the list had
// one, CP1251 as it is, UTF-16 in the list's byte order after its mark. Blocks come in UTF-8.
//
// While the list has shown only ASCII, its encoding is not known yet: the answer waits, up to
// HoldBytes of it, for the list's first other byte. A list that is ASCII to its end, or past
// that, is answered in UTF-8.
class AnswerEncoder : public BlockSink {
public:
    static constexpr std::size_t HoldBytes = 256 * 1024;

    AnswerEncoder(std::ostream& out, const CsvReader& list) : out_(out), list_(list) {}

    bool Write(std::string_view block) override;
    bool Finish() override;

    // When Write failed because a character has no place in the list's encoding: what to say
    // ("the answer cannot be written in CP1251, ..."); empty when the stream failed.
    const std::string& FaultText() const { return fault_; }

private:
    void Decide();
    bool Out(std::string_view utf8);

    std::ostream& out_;
    const CsvReader& list_;
    bool decided_ = false;
    std::optional<FromUtf8Converter> converter_; // none: UTF-8 as it is
    std::string held_;                           // UTF-8 that waits for the decision
    std::string converted_;
    std::string fault_;
};

} // namespace vendaro::cli
