/*
 * Small lookups over a finished outcome that bridge the list's numbering and the planner's, which
 * differ once a row is left out of the request.
 */
#include "GangOutcome.h"

namespace vendaro::cli {

std::optional<std::string_view> JobMessage(const GangOutcome& o, std::size_t job) {
    if (o.List->Jobs[job].Fault)
        return o.List->Jobs[job].Fault;
    // Only rows without a Fault of their own have an index in InRequest, so the test above must
    // come first.
    return o.Plan.Jobs[*o.InRequest[job]].Fault;
}

std::size_t ListJob(const GangOutcome& o, std::size_t requestJob) {
    // An empty entry equals no number, so rows outside the request are passed over.
    for (std::size_t j = 0; j < o.InRequest.size(); ++j)
        if (o.InRequest[j] == requestJob)
            return j;
    return 0;
}

bool TakesEveryJob(const GangOutcome& o) {
    for (const gang::GangJobAnswer& job : o.Plan.Jobs)
        if (job.Fault)
            return false;
    return true;
}

double CostInSheets(const GangOutcome& o) {
    return static_cast<double>(o.Plan.Cost) / static_cast<double>(o.Request.Cost.Sheet);
}

} // namespace vendaro::cli
