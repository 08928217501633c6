#pragma once

#include "PaperFormat.h"
#include "PlanInput.h"
#include "Planner.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace vendaro::plan {

// Press sheets cut from a parent sheet, as the planner lays them out on it: the same exact
// guillotine search, the press sheet as the copy, the parent whole (no margin, no gap).
//
// A press sheet keeps the parent's grain. The job's grain rule is said of the parent as it
// stands (its short side across). With the grain free, press sheets lie either way on the
// parent, as many as fit. With it set, every press sheet of a parent lies the same way round:
// all as the parent stands, where the job keeps its rule, or all turned a quarter, where the
// rule turns with them (upright becomes turned, and turned upright).
struct ParentCut {
    SheetSize Parent;
    std::int32_t PerParent = 0;          // press sheets cut from one parent sheet
    bool Proved = false;                 // no guillotine cut of the parent gives more
    GrainRule Lie = GrainRule::Any;      // how press sheets lie on the parent: either way
                                         // (Any), all as it stands (Upright), or all Turned
    GrainRule JobGrain = GrainRule::Any; // the job's rule on press sheets cut this way
};

// The cuts that keep the grain: one with the grain free, two (as the parent stands, then
// turned) with it set. No plan where either sheet has a side of 0 or below, or the parent
// holds more press sheets than 32 bits count.
std::variant<std::vector<ParentCut>, NoPlan> ParentCuts(const SheetSize& parent,
                                                        const SheetSize& press, GrainRule grain,
                                                        const SearchLimits& limits = {});

} // namespace vendaro::plan
