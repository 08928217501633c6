/*
 * Works out costs in whole numbers that stop at CostLimit, and a layout's weight in floating
 * point. A run's sheets gain their spoilage and make-ready, are multiplied by the sheet's cost,
 * and the layout's own cost is added last.
 */
#include "GangCost.h"

#include <algorithm>

namespace vendaro::gang {

namespace {

// More sheets than this, weighed in floating point, no plan prints: 500 jobs of 2^31 copies.
constexpr double Outweighing = 1e13;

CostUnits Times(CostUnits a, CostUnits b) {
    CostUnits product = 0;
    // The overflow is asked first, since a wrapped product could look small enough to pass.
    if (__builtin_mul_overflow(a, b, &product) || product > CostLimit)
        return CostLimit;
    return product;
}

CostUnits PercentScale(const plan::Percent& share) {
    CostUnits scale = 100;
    for (std::int32_t d = 0; d < share.Decimals; ++d)
        scale *= 10;
    return scale;
}

} // namespace

CostUnits AddCost(CostUnits a, CostUnits b) {
    return a > CostLimit - b ? CostLimit : a + b;
}

CostUnits SheetsToPrint(const GangCost& cost, std::int64_t sheets) {
    const plan::Percent& spoilage = cost.Losses.Spoilage;
    const CostUnits scale = PercentScale(spoilage);
    // At 2.5 % (Units 25, Decimals 1, scale 1000) 130 sheets give 3250, which rounds up to 4
    // spoiled sheets.
    const CostUnits spoiled = Times(sheets, spoilage.Units);
    // Rounded up to a whole sheet, as plan::SheetsToPrint rounds one job's.
    const CostUnits whole = spoiled == CostLimit ? CostLimit : (spoiled + scale - 1) / scale;
    return AddCost(AddCost(sheets, whole), cost.Losses.Makeready);
}

CostUnits RunCost(const GangCost& cost, std::int64_t sheets) {
    return AddCost(Times(cost.Sheet, SheetsToPrint(cost, sheets)), cost.Layout);
}

double LayoutWeight(const GangCost& cost) {
    // Free sheets are settled here because the sheet's cost is a divisor below.
    if (cost.Sheet == 0)
        return cost.Layout > 0 ? Outweighing : 0;
    const plan::Percent& spoilage = cost.Losses.Spoilage;
    const double perSheet =
        1 + static_cast<double>(spoilage.Units) / static_cast<double>(PercentScale(spoilage));
    // Layout 200, Sheet 100 and 40 make-ready sheets make 42; at 5 % spoilage the weight is 42 /
    // 1.05 = 40.
    const double perLayout = static_cast<double>(cost.Layout) / static_cast<double>(cost.Sheet) +
                             static_cast<double>(cost.Losses.Makeready);
    return std::min(Outweighing, perLayout / perSheet);
}

bool LayoutsCost(const GangCost& cost) {
    // Spoilage counts because each run rounds it up by itself: at 5 %, one run of 10 sheets spoils
    // 1, two runs of 5 spoil 2.
    return cost.Layout > 0 ||
           (cost.Sheet > 0 && (cost.Losses.Makeready > 0 || cost.Losses.Spoilage.Units > 0));
}

} // namespace vendaro::gang
