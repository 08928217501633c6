/*
 * Settles the copy size and bleed of an imposing job from its PDF and from what the user gave.
 * SizesFromJob measures page 1, checks the given sides and the back against it, and returns either
 * the texts and notes or the first fault found. SizeFromJob picks out of the request only what was
 * really given, calls it, and puts the result into the request that the plan runs on.
 */
#include "JobFromPdf.h"

#include "TextToInt.h"

#include <algorithm>
#include <cmath>

namespace vendaro::cli {

namespace {

// A copy's size is read to whole millimetres; a given size within half a millimetre of the
// trim is the trim.
constexpr double SizeTolerance = 0.5;
// Less bleed than this under the plan's is the plan's: a file's boxes are rounded to points.
constexpr double BleedTolerance = 0.05;

// 85, or 85.3: a length in mm as a message gives it.
std::string Mm(double mm) {
    // Rounded to tenths before it is split, so that the carry reaches the whole part: 84.96
    // becomes 850 and prints as 85, while 85.3 becomes 853 and prints as 85.3.
    const double tenths = std::round(mm * 10);
    std::string text = std::to_string(static_cast<long long>(tenths) / 10);
    if (static_cast<long long>(tenths) % 10 != 0)
        text.append(".").append(std::to_string(std::llabs(static_cast<long long>(tenths)) % 10));
    return text;
}

std::string Size(double width, double height) {
    return Mm(width) + " x " + Mm(height) + " mm";
}

} // namespace

std::variant<JobSizes, JobSizeFault> SizesFromJob(const impose::JobPdf& job,
                                                  const GivenSizes& given) {
    const impose::PageGeometry& front = job.Front();
    const double width = front.WidthMm();
    const double height = front.HeightMm();
    JobSizes sizes;
    sizes.Width = std::to_string(std::lround(width));
    sizes.Height = std::to_string(std::lround(height));

    // A given side that reads is checked against the trim; one that does not read is left to
    // the calculation, which says what is wrong with it.
    const auto givenSide = [](std::optional<std::string_view> text) -> std::optional<std::int32_t> {
        return text ? TextToInt(*text) : std::nullopt;
    };
    const auto w = givenSide(given.Width);
    const auto h = givenSide(given.Height);
    // Compared with the trim as measured, not as rounded: for a trim of 85.6 mm a given 86 passes
    // (0.4 off) and a given 85 is refused (0.6 off).
    if ((w && std::abs(*w - width) > SizeTolerance) || (h && std::abs(*h - height) > SizeTolerance))
        return JobSizeFault{"a copy of " + Size(w ? *w : width, h ? *h : height) +
                            " was given, but the job's trim is " + Size(width, height)};
    if (given.Width)
        sizes.Width = std::string(*given.Width);
    if (given.Height)
        sizes.Height = std::string(*given.Height);

    double bleed = front.BleedMm().Least();
    if (given.Duplex) {
        if (!job.Back())
            return JobSizeFault{"has one page: --duplex needs a page 2 for the back"};
        const impose::PageGeometry& back = *job.Back();
        // Only the trims must agree; page 2 may have another bleed.
        if (std::abs(back.WidthMm() - width) > SizeTolerance ||
            std::abs(back.HeightMm() - height) > SizeTolerance)
            return JobSizeFault{"page 2 is " + Size(back.WidthMm(), back.HeightMm()) +
                                " and page 1 " + Size(width, height) +
                                ": the back must be the front's size"};
        // One bleed serves both sides of the sheet, so the poorer page decides.
        bleed = std::min(bleed, back.BleedMm().Least());
        if (job.PageCount() > 2)
            sizes.Notes.push_back("has " + std::to_string(job.PageCount()) +
                                  " pages: pages 1 and 2 imposed, the rest left out");
    } else if (job.PageCount() > 1) {
        sizes.Notes.push_back("has " + std::to_string(job.PageCount()) +
                              " pages: page 1 imposed alone (--duplex imposes page 2 as the back)");
    }
    sizes.Bleed = given.Bleed ? *given.Bleed : static_cast<std::int32_t>(std::lround(bleed));
    // Also catches the job's own bleed when it was rounded up: 2.98 plans 3 and stays silent,
    // since it is not under 2.95, but 2.6 plans 3 and gets the note.
    if (bleed < sizes.Bleed - BleedTolerance)
        sizes.Notes.push_back("has " + Mm(bleed) + " mm of bleed on its narrowest side, less than "
                              "the " + std::to_string(sizes.Bleed) +
                              " mm planned: imposed with what it has");
    return sizes;
}

std::variant<JobFromPdf, JobSizeFault> SizeFromJob(const impose::JobPdf& job,
                                                   const ImposeRequest& imposing,
                                                   const CalcRequest& request) {
    // A side or bleed that was not given stays empty here, so whatever the request holds for it is
    // not checked against the trim.
    GivenSizes given;
    if (imposing.WidthGiven)
        given.Width = request.Width;
    if (imposing.HeightGiven)
        given.Height = request.Height;
    if (imposing.BleedGiven)
        given.Bleed = request.Plan->Options.Bleed;
    given.Duplex = imposing.Duplex.has_value();
    auto sized = SizesFromJob(job, given);
    if (auto* fault = std::get_if<JobSizeFault>(&sized))
        return std::move(*fault);
    JobSizes& sizes = std::get<JobSizes>(sized);
    JobFromPdf result{request, std::move(sizes.Notes)};
    result.Request.Width = sizes.Width;
    result.Request.Height = sizes.Height;
    result.Request.Plan->Options.Bleed = sizes.Bleed;
    // The request holds the bleed as a number and as text; both are set here so that they agree.
    result.Request.Plan->BleedText = std::to_string(sizes.Bleed);
    return result;
}

} // namespace vendaro::cli
