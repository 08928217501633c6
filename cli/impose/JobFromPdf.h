#pragma once

#include "CalcOptions.h"
#include "JobPdf.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vendaro::cli {

// What an imposing job takes from its PDF: the copy's size (page 1's trim, rounded to whole
// mm) and its bleed (the least on any side, of page 1 and of the back where there is one),
// where they are not given.
struct GivenSizes {
    std::optional<std::string_view> Width;  // the text given, read as the input box reads it
    std::optional<std::string_view> Height;
    std::optional<std::int32_t> Bleed;      // mm
    bool Duplex = false;
};

struct JobSizes {
    std::string Width;
    std::string Height;
    std::int32_t Bleed = 0;
    std::vector<std::string> Notes; // what standard error says about the job, one line each
};

// A job that cannot be imposed as asked: a size given that is not the job's trim (by more
// than half a millimetre), a back for a one-page job, a back of another size.
struct JobSizeFault {
    std::string Text;
};

std::variant<JobSizes, JobSizeFault> SizesFromJob(const impose::JobPdf& job,
                                                  const GivenSizes& given);

// The request of one imposing job with the job's sizes in place, and its notes.
struct JobFromPdf {
    CalcRequest Request;
    std::vector<std::string> Notes;
};
std::variant<JobFromPdf, JobSizeFault> SizeFromJob(const impose::JobPdf& job,
                                                   const ImposeRequest& imposing,
                                                   const CalcRequest& request);

} // namespace vendaro::cli
