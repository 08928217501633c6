/*
 * Works out the paper a press run uses up: the sheets with spoilage and makeready, then the
 * parents they are cut from, each rounded up.
 */
#include "PressRun.h"

#include <limits>

namespace vendaro::plan {

namespace {
__extension__ typedef __int128 Wide; // sheets × percent units pass 64 bits
} // namespace

std::optional<std::int64_t> SheetsToPrint(std::int64_t sheetsForRun, const PressLosses& losses) {
    Wide scale = 100; // percent
    for (std::int32_t i = 0; i < losses.Spoilage.Decimals; ++i)
        scale *= 10;
    // Adding scale - 1 rounds up: 1001 sheets at 2.5 % (25 units, scale 1000) give 26024 / 1000 =
    // 26 spoiled.
    const Wide spoiled = (Wide{sheetsForRun} * losses.Spoilage.Units + scale - 1) / scale;
    const Wide total = Wide{sheetsForRun} + spoiled + losses.Makeready;
    if (total > std::numeric_limits<std::int64_t>::max())
        return std::nullopt;
    return static_cast<std::int64_t>(total);
}

std::int64_t ParentSheets(std::int64_t pressSheets, std::int32_t perParent) {
    return pressSheets / perParent + (pressSheets % perParent != 0 ? 1 : 0);
}

} // namespace vendaro::plan
