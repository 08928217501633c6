/*
 * Divides the run, multiplies back and subtracts: 250 copies at 100 a sheet give 2 full sheets,
 * 200 and 50.
 */
#include "RunSplit.h"

#include "Int32.h"

namespace vendaro::plan {

std::optional<RunSplit> SplitRun(std::int32_t perSheet, std::int32_t run) {
    if (perSheet == 0)
        return std::nullopt;
    RunSplit split;
    split.FullSheets = int32::Div(run, perSheet);
    split.OnFullSheets = int32::Mul(split.FullSheets, perSheet);
    split.LeftOver = int32::Sub(run, split.OnFullSheets);
    return split;
}

} // namespace vendaro::plan
