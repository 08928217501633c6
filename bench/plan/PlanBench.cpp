// How fast the planner proves its plans: medians of repeated runs, in one run of this program
// so that every figure sees the same machine.
//
//   A3 (the window's default margins) with a 90 by 50 copy, against the textbook recursion
//   (every cut at every millimetre of every rectangle, no bounds) on the same job; and the same
//   job with its cut program (the plan of the fewest strokes, and its strokes listed), against
//   the plan of the most copies alone;
//   the worst over a grid of usable areas up to 1000 by 1000 mm and copies of at least 20 mm
//   a side, the hard ones among them (sides nearly coprime near 20, gaps across and down
//   apart), with how many cases passed 50 ms and how many hit the work limit: the plan alone,
//   then with its cut program on a sheet with the window's default margins of 4 mm;
//   larger sheets, to show where the limit starts to be hit;
//   two-level plans (press sheets cut from a parent, then the job on the press sheet), against
//   the job on the press sheet alone.
//
//   build/release/bench/plan/vendaro_plan_bench [--runs N] [--quick]

#include "BenchOptions.h"
#include "CutProgram.h"
#include "CutTree.h"
#include "Planner.h"
#include "PressPlan.h"
#include "Statistics.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <variant>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace vendaro::plan;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

struct Timed {
    double medianSeconds = 0;
    Plan plan;
    std::size_t strokes = 0;
};

// The usable area on a sheet with the window's default margins, 4 mm across and down.
SheetFrame DefaultMargins(const CopyJob& job) {
    return {(std::int64_t{job.Across} + 4) * TenthsPerMm, (std::int64_t{job.Down} + 4) * TenthsPerMm,
            2 * TenthsPerMm, 2 * TenthsPerMm};
}

// The plan of the most copies; with a sheet, the plan of the fewest strokes and its program.
Timed TimePlan(const CopyJob& job, int runs, const SearchLimits& limits = {},
               const SheetFrame* cutOn = nullptr) {
    std::vector<double> seconds;
    Timed out;
    for (int run = 0; run < runs; ++run) {
        const Clock::time_point start = Clock::now();
        auto planned = PlanCopies(job, limits, cutOn);
        if (cutOn != nullptr) {
            const SheetRect sheet{0, 0, cutOn->Width, cutOn->Height};
            out.strokes = CutStrokes(CutTreeOf(sheet, {cutOn->Left, cutOn->Top}, job,
                                               std::get<Plan>(planned)))
                              .size();
        }
        seconds.push_back(Seconds(start));
        out.plan = std::get<Plan>(std::move(planned));
    }
    out.medianSeconds = bench::Median(seconds);
    return out;
}

// The textbook recursion on the same job: every rectangle up to the usable area, every cut
// at every millimetre, with the gap as a strip between the parts. No normal lengths, no
// raster, no bounds: what the planner's search is measured against.
int Textbook(const CopyJob& job) {
    const int across = job.Across, down = job.Down;
    const int w = job.Width + 2 * job.Options.Bleed, h = job.Height + 2 * job.Options.Bleed;
    std::vector<int> best(static_cast<std::size_t>((across + 1) * (down + 1)));
    const auto at = [&](int x, int y) -> int& {
        return best[static_cast<std::size_t>(x * (down + 1) + y)];
    };
    for (int x = 0; x <= across; ++x)
        for (int y = 0; y <= down; ++y) {
            int most = (w <= x && h <= y) || (h <= x && w <= y) ? 1 : 0;
            for (int left = 1; left + job.Options.GapAcross < x; ++left)
                most = std::max(most, at(left, y) + at(x - left - job.Options.GapAcross, y));
            for (int top = 1; top + job.Options.GapDown < y; ++top)
                most = std::max(most, at(x, top) + at(x, y - top - job.Options.GapDown));
            at(x, y) = most;
        }
    return at(across, down);
}

std::string Name(const CopyJob& j) {
    std::string name = std::to_string(j.Across) + "x" + std::to_string(j.Down) + " copy " +
                       std::to_string(j.Width) + "x" + std::to_string(j.Height);
    if (j.Options.GapAcross || j.Options.GapDown)
        name +=
            " gap " + std::to_string(j.Options.GapAcross) + "x" + std::to_string(j.Options.GapDown);
    return name;
}

} // namespace

int main(int argc, char** argv) {
    int runs = 3;
    bool quick = false;
    CLI::App app{"Times of the planner's exact search: medians over repeated runs"};
    app.add_option("--runs", runs, "Runs of each case (median reported)")
        ->check(CLI::PositiveNumber);
    app.add_flag("--quick", quick, "A few cases of each kind only");
    if (const auto status = bench::ParseOptions(app, argc, argv))
        return *status;

    // 1. A3 with the default margins (297 - 4 by 420 - 4) and a 90 by 50 copy.
    const CopyJob a3{293, 416, 90, 50, {}};
    const Timed planned = TimePlan(a3, quick ? 50 : 2000);
    std::vector<double> textbookSeconds;
    int textbook = 0;
    for (int run = 0; run < (quick ? 1 : 5); ++run) {
        const Clock::time_point start = Clock::now();
        textbook = Textbook(a3);
        textbookSeconds.push_back(Seconds(start));
    }
    const double textbookMedian = bench::Median(textbookSeconds);
    std::printf("A3 90x50: %d copies (proved: %s) in %.1f us median; the textbook recursion "
                "finds %d in %.1f ms, %.0f times as long\n",
                planned.plan.Count, planned.plan.Proved ? "yes" : "no", planned.medianSeconds * 1e6,
                textbook, textbookMedian * 1e3, textbookMedian / planned.medianSeconds);
    const SheetFrame a3Sheet{2970, 4200, 20, 20};
    const Timed cut = TimePlan(a3, quick ? 50 : 2000, {}, &a3Sheet);
    std::printf("A3 90x50 with its cut program: %zu strokes (fewest proved: %s) in %.1f us "
                "median, %.1f times the plan alone\n",
                cut.strokes, cut.plan.FewestCuts ? "yes" : "no", cut.medianSeconds * 1e6,
                cut.medianSeconds / planned.medianSeconds);

    // 2. The grid: usable areas up to 1000 by 1000, copies of at least 20 mm a side.
    std::vector<std::pair<int, int>> areas = {{1000, 1000}, {997, 1000}, {1000, 700}, {700, 1000},
                                              {850, 850},   {500, 1000}, {500, 500},  {289, 412}};
    std::vector<std::pair<int, int>> copies = {
        {20, 21}, {21, 20}, {20, 23}, {21, 22}, {22, 23}, {23, 24},  {20, 27}, {24, 25},
        {25, 26}, {27, 28}, {29, 30}, {31, 32}, {33, 34}, {20, 33},  {20, 41}, {35, 36},
        {45, 46}, {90, 50}, {55, 85}, {60, 40}, {20, 20}, {148, 105}};
    std::vector<std::pair<int, int>> gaps = {{0, 0}, {1, 0}, {0, 1}, {2, 3}};
    if (quick) {
        areas.resize(2);
        copies.resize(3);
        gaps.resize(2);
    }
    // Each case the plan alone, then with its cut program: their medians side by side.
    std::vector<std::pair<double, std::string>> cases, cutCases;
    int slow = 0, notProved = 0, cutSlow = 0, fewestNotProved = 0;
    for (const auto& [across, down] : areas)
        for (const auto& [width, height] : copies)
            for (const auto& [gapAcross, gapDown] : gaps) {
                const CopyJob job{
                    across, down, width, height, {gapAcross, gapDown, 0, GrainRule::Any}};
                const Timed t = TimePlan(job, runs);
                cases.emplace_back(t.medianSeconds, Name(job));
                slow += t.medianSeconds > 0.050;
                notProved += !t.plan.Proved;
                const SheetFrame sheet = DefaultMargins(job);
                const Timed c = TimePlan(job, runs, {}, &sheet);
                cutCases.emplace_back(c.medianSeconds, Name(job));
                cutSlow += c.medianSeconds > 0.050;
                fewestNotProved += !c.plan.FewestCuts;
            }
    const auto report = [](const char* what, std::vector<std::pair<double, std::string>> all,
                           int over, const char* limit, int hit) {
        std::sort(all.begin(), all.end());
        std::vector<double> medians;
        for (const auto& c : all)
            medians.push_back(c.first);
        std::printf("%s: %zu cases up to 1000x1000, copies >= 20 mm: median %.2f ms, 90th "
                    "percentile %.2f ms, worst %.2f ms (%s); over 50 ms: %d; %s: %d\n",
                    what, all.size(), bench::Median(medians) * 1e3,
                    bench::Quantile(medians, 0.9) * 1e3, all.back().first * 1e3,
                    all.back().second.c_str(), over, limit, hit);
        std::printf("  slowest:");
        for (std::size_t i = 0; i < std::min<std::size_t>(5, all.size()); ++i)
            std::printf(" %s %.2f ms;", all[all.size() - 1 - i].second.c_str(),
                        all[all.size() - 1 - i].first * 1e3);
        std::printf("\n");
    };
    report("the plan alone", cases, slow, "limit hit", notProved);
    report("with its cut program", cutCases, cutSlow, "fewest strokes not proved",
           fewestNotProved);

    // 3. Beyond the grid, with the default work limit and the default memory.
    std::printf("larger sheets, copy 20x21, default limits:\n");
    for (const int side :
         quick ? std::vector<int>{1500} : std::vector<int>{1500, 2000, 3000, 4000}) {
        const Timed t = TimePlan({side, side, 20, 21, {}}, 1);
        std::printf("  %dx%d: %d copies in %.0f ms, %s\n", side, side, t.plan.Count,
                    t.medianSeconds * 1e3, t.plan.Proved ? "proved" : "limit hit, not proved");
    }

    // 4. Two levels: the press sheets on the parent with the grain kept, then the job on the
    // press sheet (twice where the grain is set: once for each way the press sheets may lie).
    struct TwoLevel {
        const char* name;
        vendaro::SheetSize parent, press;
        vendaro::LayoutInput layout;
        PlanOptions options;
    };
    const TwoLevel twoLevel[] = {
        {"SRA3 90x50 from 700x1000", {700, 1000}, {320, 450}, {0, 90, 50, 4, 4, 1000}, {}},
        {"B2 60x40 from B1, grain upright", {707, 1000}, {500, 707}, {0, 60, 40, 4, 4, 5000},
         {0, 0, 0, GrainRule::Upright}},
        {"SRA3 55x85 gap 2x3 bleed 2 from SRA1, grain turned", {640, 900}, {320, 450},
         {0, 55, 85, 10, 10, 5000}, {2, 3, 2, GrainRule::Turned}},
        {"SRA3 20x21 from B0", {1000, 1414}, {320, 450}, {0, 20, 21, 4, 4, 100000}, {}},
        {"B1 20x23 gap 1x0 from B0, grain upright", {1000, 1414}, {707, 1000},
         {0, 20, 23, 0, 0, 100000}, {1, 0, 0, GrainRule::Upright}},
        // A hard job of the grid on its own (a usable area near 1000 x 1000, copies of about
        // 20 mm nearly coprime), twice over for the two ways round of the grain.
        {"B1 20x21 from B0, grain any", {1000, 1414}, {707, 1000}, {0, 20, 21, 0, 0, 100000}, {}},
        {"1000x1000 21x20 from 1000x2000, grain upright", {1000, 2000}, {1000, 1000},
         {0, 21, 20, 0, 0, 100000}, {0, 0, 0, GrainRule::Upright}},
    };
    std::printf("two-level plans (parent and press sheet), median of %d runs:\n", quick ? 5 : 51);
    double worstTwoLevel = 0;
    for (const TwoLevel& c : twoLevel) {
        const PressSetup setup{{}, c.parent, std::nullopt};
        std::vector<double> both, alone;
        for (int run = 0; run < (quick ? 5 : 51); ++run) {
            Clock::time_point start = Clock::now();
            const auto pressed = PlanForPress(c.press, std::nullopt, c.layout, c.options, setup);
            both.push_back(Seconds(start));
            start = Clock::now();
            const auto single = PlanSheet(c.press, c.layout, c.options);
            alone.push_back(Seconds(start));
            if (!std::holds_alternative<PressPlan>(pressed) ||
                !std::holds_alternative<SheetPlan>(single)) {
                std::printf("  %s: no plan\n", c.name);
                return 1;
            }
        }
        const double median = bench::Median(both), baseline = bench::Median(alone);
        worstTwoLevel = std::max(worstTwoLevel, median);
        std::printf("  %s: %.3f ms, %.1f times the press sheet alone (%.3f ms)\n", c.name,
                    median * 1e3, median / baseline, baseline * 1e3);
    }
    std::printf("  worst %.3f ms (%s 10 ms)\n", worstTwoLevel * 1e3,
                worstTwoLevel < 0.010 ? "under" : "OVER");
    return 0;
}
