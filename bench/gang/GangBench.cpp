// The gang run on random lists of print-shop jobs (cards, flyers, postcards, labels), each list
// planned on SRA3, A3 and 700 by 1000 mm, one after another on one core. For each sheet, the
// median, the mean and the worst over the lists of:
//   the gap of the plan's sheets to the proved lower bound, in %;
//   the sheets saved against each job planned alone on its best layout, in %;
//   the sheets saved against the best single layout shared by every job (the planner's plan
//   at a layout cost of a million sheets, where every job fits one layout), in %;
//   with a layout cost, the cost saved against both, in %;
//   the layouts used (and the jobs, for scale);
//   the time of one gang run, and of the runs of 30 jobs alone;
// and how many lists left their bound short of the linear programme's.
//
//   build/release/bench/gang/vendaro_gang_bench [--lists N] [--seed S] [--layout-cost C]

#include "BenchOptions.h"
#include "GangPlan.h"
#include "Statistics.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace vendaro::gang;
using Clock = std::chrono::steady_clock;

struct Product {
    int width, height, fewest, most, bleed;
};
// Business cards, flyers (A6, A5, A4, DL), postcards, labels, with their usual runs.
const Product Cards[] = {{90, 50, 100, 2000, 2}, {85, 55, 100, 2000, 2}};
const Product Flyers[] = {{105, 148, 200, 5000, 2},
                          {148, 210, 200, 5000, 2},
                          {210, 297, 100, 3000, 2},
                          {99, 210, 200, 4000, 2}};
const Product Postcards[] = {{148, 105, 100, 2000, 2}, {150, 100, 100, 2000, 2}};
const Product Labels[] = {{50, 30, 500, 10000, 1}, {70, 40, 300, 6000, 1}, {40, 40, 500, 8000, 1}};

GangJob RandomJob(std::mt19937& random) {
    const auto pick = [&](const auto& products) {
        return products[random() % std::size(products)];
    };
    Product p{};
    switch (random() % 4) {
    case 0:
        p = pick(Cards);
        break;
    case 1:
        p = pick(Flyers);
        break;
    case 2:
        p = pick(Postcards);
        break;
    default:
        p = pick(Labels);
        break;
    }
    // Runs in round numbers, as orders come.
    const int step = p.most > 3000 ? 100 : 50;
    const int quantity =
        p.fewest +
        step * static_cast<int>(random() % static_cast<unsigned>((p.most - p.fewest) / step + 1));
    return {p.width, p.height, quantity, p.bleed, vendaro::plan::GrainRule::Any, 0};
}

struct Sheet {
    const char* name;
    GangSheet usable; // with its margins taken off
};
// SRA3 and 700 x 1000 with 5 mm all round, A3 with the window's margins; a gap of 2 mm.
const Sheet Sheets[] = {{"SRA3 320x450", {310, 440, 2, 2}},
                        {"A3 297x420", {293, 416, 2, 2}},
                        {"700x1000", {690, 990, 2, 2}}};

GangPlan Planned(const GangRequest& request) {
    return std::get<GangPlan>(PlanGang(request));
}

struct Figures {
    std::vector<double> gap, savedAlone, savedShared, costAlone, costShared, layouts, jobs, seconds,
        seconds30;
    int unsettled = 0, shareable = 0;
};

void Row(const char* what, const std::vector<double>& values, bool worstIsMax, const char* unit) {
    if (values.empty()) {
        std::printf("  %-44s %10s %10s %10s\n", what, "-", "-", "-");
        return;
    }
    const double worst = worstIsMax ? *std::max_element(values.begin(), values.end())
                                    : *std::min_element(values.begin(), values.end());
    double mean = 0;
    for (const double value : values)
        mean += value / static_cast<double>(values.size());
    std::printf("  %-44s %9.2f%s %9.2f%s %9.2f%s\n", what, bench::Median(values), unit, mean, unit,
                worst, unit);
}

} // namespace

int main(int argc, char** argv) {
    int lists = 100;
    unsigned seed = 27;
    double layoutCost = 0;
    CLI::App app{"The gang run on random lists of print-shop jobs"};
    app.add_option("--lists", lists, "Random lists of 5 to 30 jobs (each on every sheet)")
        ->check(CLI::Range(1, 100000));
    app.add_option("--seed", seed, "Seed of the lists");
    app.add_option("--layout-cost", layoutCost, "What one more layout costs, in sheets")
        ->check(CLI::NonNegativeNumber);
    if (const auto status = bench::ParseOptions(app, argc, argv))
        return *status;

    std::printf("vendaro_gang_bench: %d lists of 5 to 30 jobs, seed %u, layout cost %g sheets\n",
                lists, seed, layoutCost);
    for (const Sheet& sheet : Sheets) {
        std::mt19937 random(seed);
        Figures f;
        for (int l = 0; l < lists; ++l) {
            GangRequest request;
            request.Sheet = sheet.usable;
            // In millionths of a sheet: a layout cost of 6 decimals is exact.
            request.Cost = {1'000'000, std::llround(layoutCost * 1e6), {}};
            const int jobs = 5 + static_cast<int>(random() % 26);
            for (int j = 0; j < jobs; ++j)
                request.Jobs.push_back(RandomJob(random));

            const Clock::time_point start = Clock::now();
            const GangPlan plan = Planned(request);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

            std::int64_t alone = 0;
            for (const GangJob& job : request.Jobs) {
                GangRequest one = request;
                one.Jobs = {job};
                alone += Planned(one).Sheets;
            }
            GangRequest shared = request;
            shared.Cost = {1, 1'000'000, {}};
            const GangPlan single = Planned(shared);

            const auto saved = [](double before, double after) {
                return 100.0 * (before - after) / before;
            };
            const double cost = static_cast<double>(plan.Cost) / 1e6;
            f.gap.push_back(GapPercent(plan));
            f.savedAlone.push_back(
                saved(static_cast<double>(alone), static_cast<double>(plan.Sheets)));
            f.costAlone.push_back(saved(static_cast<double>(alone) + layoutCost * jobs, cost));
            if (single.Layouts.size() == 1) {
                ++f.shareable;
                f.savedShared.push_back(
                    saved(static_cast<double>(single.Sheets), static_cast<double>(plan.Sheets)));
                f.costShared.push_back(
                    saved(static_cast<double>(single.Sheets) + layoutCost, cost));
            }
            f.layouts.push_back(static_cast<double>(plan.Layouts.size()));
            f.jobs.push_back(jobs);
            f.seconds.push_back(seconds);
            if (jobs == 30)
                f.seconds30.push_back(seconds);
            f.unsettled += plan.BoundSettled ? 0 : 1;
        }
        const std::string title =
            std::string(sheet.name) + ", " + std::to_string(lists) + " lists:";
        std::printf("\n%-46s %10s %10s %10s\n", title.c_str(), "median", "mean", "worst");
        Row("gap to the lower bound", f.gap, true, " %");
        Row("sheets saved against each job alone", f.savedAlone, false, " %");
        Row(("sheets saved against one shared layout (" + std::to_string(f.shareable) + ")")
                .c_str(),
            f.savedShared, false, " %");
        if (layoutCost > 0) {
            Row("cost saved against each job alone", f.costAlone, false, " %");
            Row("cost saved against one shared layout", f.costShared, false, " %");
        }
        Row("layouts used", f.layouts, true, "  ");
        Row("jobs", f.jobs, true, "  ");
        Row("time of a run", f.seconds, true, " s");
        Row(("time of a run of 30 jobs (" + std::to_string(f.seconds30.size()) + ")").c_str(),
            f.seconds30, true, " s");
        std::printf("  %-44s %10d\n", "bounds short of the linear programme's", f.unsettled);
    }
    return 0;
}
