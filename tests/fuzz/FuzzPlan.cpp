// Feeds the planner arbitrary jobs and checks every answer: small jobs against the exhaustive
// searches (the most copies, and of those the fewest strokes), jobs of any 32-bit values (the
// sheet's sides, margins, copy, gaps, bleed, grain) for a sound plan or the right reason for
// none, the run split against 64-bit arithmetic, and the cut program of every sheet on paper.
// Under the sanitizers an overflow anywhere on the way is a finding too.

#include "CutCheck.h"
#include "CutProgram.h"
#include "PlanCheck.h"
#include "PlanSvg.h"
#include "PlanTexts.h"
#include "SheetPlan.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using namespace vendaro::plan;

void Check(bool condition, const char* what, const std::string& detail = {}) {
    if (!condition) {
        std::fprintf(stderr, "fuzz check failed: %s %s\n", what, detail.c_str());
        std::abort();
    }
}

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::int32_t Int() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= std::uint32_t{Byte()} << (8 * i);
        return static_cast<std::int32_t>(v);
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

GrainRule GrainOf(std::uint8_t b) {
    return b % 3 == 1 ? GrainRule::Upright : b % 3 == 2 ? GrainRule::Turned : GrainRule::Any;
}

// The first reason a job has no plan, worked out here on its own, or nothing.
std::string_view ExpectedRefusal(const CopyJob& j) {
    const PlanOptions& o = j.Options;
    if (j.Across <= 0)
        return texts::AcrossNotPositive;
    if (j.Down <= 0)
        return texts::DownNotPositive;
    if (j.Width <= 0)
        return texts::WidthNotPositive;
    if (j.Height <= 0)
        return texts::HeightNotPositive;
    if (o.GapAcross < 0)
        return texts::NegativeGapAcross;
    if (o.GapDown < 0)
        return texts::NegativeGapDown;
    if (o.Bleed < 0)
        return texts::NegativeBleed;
    if (std::int64_t{j.Width} + 2 * std::int64_t{o.Bleed} > INT32_MAX ||
        std::int64_t{j.Height} + 2 * std::int64_t{o.Bleed} > INT32_MAX)
        return texts::GrownCopyOutOfRange;
    return {};
}

// An upper bound on the copies: the usable area with the gaps over the smallest grown copy.
long double AreaBound(const CopyJob& j) {
    const long double b = 2.0L * j.Options.Bleed;
    const long double across = static_cast<long double>(j.Across) + j.Options.GapAcross;
    const long double down = static_cast<long double>(j.Down) + j.Options.GapDown;
    const long double upright =
        (j.Width + b + j.Options.GapAcross) * (j.Height + b + j.Options.GapDown);
    const long double turned =
        (j.Height + b + j.Options.GapAcross) * (j.Width + b + j.Options.GapDown);
    return across * down / (upright < turned ? upright : turned);
}

void CheckPlan(const CopyJob& job, const SearchLimits& limits, bool exhaustive) {
    const auto outcome = PlanCopies(job, limits);
    const std::string_view refusal = ExpectedRefusal(job);
    if (const auto* no = std::get_if<NoPlan>(&outcome)) {
        if (!refusal.empty()) {
            Check(no->Message == refusal, "the reason for no plan", std::string(no->Message));
        } else {
            Check(no->Message == texts::TooManyCopies, "no plan without a reason");
            Check(AreaBound(job) >= 2147483647.0L, "too many copies where few fit");
        }
        return;
    }
    Check(refusal.empty(), "a plan where there should be none", std::string(refusal));
    const Plan& plan = std::get<Plan>(outcome);
    const std::string faults = plantest::PlanFaults(job, plan);
    Check(faults.empty(), "an unsound plan", faults);
    Check(plan.Count >= plan.OneWayBest, "fewer copies than one way round");
    if (exhaustive) {
        const int best = plantest::ExhaustiveBest(plantest::AsSmallJob(job));
        Check(plan.Proved && plan.Count == best, "not the best plan",
              std::to_string(plan.Count) + " against " + std::to_string(best));
    }
}

std::int32_t Wrap(std::int64_t v) {
    const std::int64_t m = ((v % 4294967296LL) + 4294967296LL) % 4294967296LL;
    return static_cast<std::int32_t>(m >= 2147483648LL ? m - 4294967296LL : m);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    const std::uint8_t mode = in.Byte();
    // Jobs of any size may not finish: little work and little memory keep each input quick.
    SearchLimits limits;
    limits.Work = 2'000'000;
    limits.MemoryBytes = std::size_t{4} << 20;

    if (mode % 3 == 0) {
        // A small job, mostly sensible: the best must be the exhaustive search's.
        const auto small = [&in](int low, int high) {
            return low + static_cast<int>(in.Byte() % (high - low + 1));
        };
        CopyJob job;
        job.Across = small(-1, 40);
        job.Down = small(-1, 40);
        job.Width = small(0, 20);
        job.Height = small(0, 20);
        job.Options = {small(-1, 5), small(-1, 5), small(-1, 2), GrainOf(in.Byte())};
        CheckPlan(job, {}, true);
        // The same job on a sheet of margins 0 to 3 all round: the fewest strokes.
        const int margin = small(0, 3);
        const vendaro::SheetSize sheet{job.Across + margin, job.Down + margin};
        const vendaro::LayoutInput layout{0, job.Width, job.Height, margin, margin, 1};
        const auto outcome = PlanSheet(sheet, layout, job.Options, {}, PlanGoal::FewestCuts);
        if (const auto* planned = std::get_if<SheetPlan>(&outcome);
            planned != nullptr && planned->Layout.Count > 0) {
            const plantest::FewestCuts best = plantest::ExhaustiveFewestCuts(
                plantest::AsSmallJob(planned->Job),
                {sheet.ShortSide, sheet.LongSide, static_cast<int>(planned->Origin.X),
                 static_cast<int>(planned->Origin.Y)});
            const CutTree tree = CutTreeOf(*planned);
            Check(planned->Layout.FewestCuts && StrokeCount(tree) == best.strokes,
                  "not the fewest strokes",
                  std::to_string(StrokeCount(tree)) + " against " + std::to_string(best.strokes));
        }
    } else if (mode % 3 == 1) {
        // Any 32-bit values.
        CopyJob job;
        job.Across = in.Int();
        job.Down = in.Int();
        job.Width = in.Int();
        job.Height = in.Int();
        job.Options = {in.Int(), in.Int(), in.Int(), GrainOf(in.Byte())};
        CheckPlan(job, limits, false);
    } else {
        // A sheet with its margins and a run: the usable area and the split as the
        // calculation has them, and the picture of a plan that is not too large to draw.
        const vendaro::SheetSize sheet{in.Int(), in.Int()};
        const vendaro::LayoutInput layout{0, in.Int(), in.Int(), in.Int(), in.Int(), in.Int()};
        const PlanOptions options{in.Byte() % 8, in.Byte() % 8, in.Byte() % 4, GrainOf(in.Byte())};
        const auto outcome = PlanSheet(sheet, layout, options, limits);
        if (const auto* planned = std::get_if<SheetPlan>(&outcome)) {
            Check(layout.HorizField >= 0 && layout.VertField >= 0 && layout.Tiraj >= 0,
                  "a plan of a margin or a run below 0");
            Check(planned->Job.Across == Wrap(std::int64_t{sheet.ShortSide} - layout.HorizField),
                  "the usable width");
            Check(planned->Job.Down == Wrap(std::int64_t{sheet.LongSide} - layout.VertField),
                  "the usable height");
            const std::int32_t count = planned->Layout.Count;
            Check(planned->Run.has_value() == (count != 0), "a run split for no copy");
            if (planned->Run) {
                const std::int32_t full = Wrap(std::int64_t{layout.Tiraj} / count);
                Check(planned->Run->FullSheets == full, "full sheets");
                Check(planned->Run->OnFullSheets == Wrap(std::int64_t{full} * count),
                      "copies on them");
                Check(planned->Run->LeftOver ==
                          Wrap(std::int64_t{layout.Tiraj} - Wrap(std::int64_t{full} * count)),
                      "copies left over");
            }
            Check(plantest::PlanFaults(planned->Job, planned->Layout).empty(), "an unsound plan");
            const CutTree tree = CutTreeOf(*planned);
            if (count <= 300 && OnPaper(tree)) {
                const std::vector<Stroke> strokes = CutStrokes(tree);
                const std::string faults =
                    plantest::CutFaults(tree.Sheet, plantest::TrimBoxes(*planned), strokes);
                Check(faults.empty(), "an unsound cut program", faults);
                Check(static_cast<std::int64_t>(strokes.size()) == StrokeCount(tree),
                      "the strokes counted and listed differ");
            }
            if (count <= 2 * MaxDrawnCopies) {
                const std::string svg = PlanSvg(*planned);
                Check(svg.starts_with("<?xml") && svg.ends_with("</svg>\n"), "a whole picture");
            }
        }
    }
    return 0;
}
