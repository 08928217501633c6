#pragma once

// What a gang run is asked: jobs of copies to print together on sheets of one size, each job
// at least its quantity, on the fewest sheets and layouts.

#include "GangCost.h"
#include "PlanInput.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vendaro::gang {

// One job: its copy (Width across when upright, Height down, in mm), how many copies it
// needs, its bleed, the way round its paper's grain lets it lie, and how many copies beyond
// its quantity the customer takes.
struct GangJob {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t Quantity = 0;
    std::int32_t Bleed = 0;
    plan::GrainRule Grain = plan::GrainRule::Any;
    std::int64_t OversAccepted = 0;
};

// The sheet every layout is printed on: its usable area (mm, from its top-left corner, as the
// planner's CopyJob takes it) and the gaps between copies, the same for every job.
struct GangSheet {
    std::int32_t Across = 0;
    std::int32_t Down = 0;
    std::int32_t GapAcross = 0;
    std::int32_t GapDown = 0;
};

// How much work the run may do, in counts that come out the same on every machine. Each
// step that reaches its count stops there with the best it has, and the answer says what was
// left unproved.
struct GangLimits {
    // Steps of the pricing search (one cut of one rectangle tried), over the whole run: about
    // a hundred searches of a 700 by 1000 mm sheet.
    std::uint64_t PricingWork = 30'000'000'000;
    // Master programmes solved in the column generation.
    std::size_t MasterRounds = 400;
    // Simplex iterations of one master programme.
    int SimplexIterations = 20000;
    // Branch-and-bound nodes of one integer programme.
    int IntegerNodes = 500;
    // Tries of layouts by the packing of few-layout plans and by the joining of layouts, over
    // the whole run (a packing a try a job, a joined plan a try for every 1024 runs times
    // jobs).
    std::size_t PackingTries = 300000;
};

struct GangRequest {
    GangSheet Sheet;
    std::vector<GangJob> Jobs;
    // What the sheets and the layouts cost (GangCost.h); by default a sheet is 1 and layouts
    // are free, and of two plans that cost the same the one of fewer sheets, then of fewer
    // layouts, is taken.
    GangCost Cost;
    GangLimits Limits;
};

// The most jobs one gang takes: each is a row of every programme, and a press sheet holds no
// more copies than this many jobs would want on it.
inline constexpr std::size_t MaxGangJobs = 500;

// Why a job cannot go into the gang, in one message of the planner's style; nothing for a job
// that can. A job's copy with its bleed must fit the usable area one way round that its grain
// allows.
std::optional<std::string_view> GangJobFault(const GangSheet& sheet, const GangJob& job);

} // namespace vendaro::gang
