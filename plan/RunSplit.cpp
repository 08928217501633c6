/*
 * Hands the run to SplitTiraj, which takes the run first, and puts its three figures under the
 * planner's names.
 */
#include "RunSplit.h"

#include "CalcLayout.h"

namespace vendaro::plan {

std::optional<RunSplit> SplitRun(std::int32_t perSheet, std::int32_t run) {
    const std::optional<TirajSplit> split = SplitTiraj(run, perSheet);
    if (!split)
        return std::nullopt;
    return RunSplit{split->MakedPages, split->PiecesOnPages, split->Ostatok};
}

} // namespace vendaro::plan
