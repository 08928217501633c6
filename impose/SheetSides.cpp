#include "SheetSides.h"

namespace vendaro::impose {

namespace {

// The same rectangle seen from the other side of the paper.
plan::SheetRect Behind(const plan::SheetRect& r, const SheetSize& sheet, TurnEdge edge) {
    if (edge == TurnEdge::Long)
        return {sheet.ShortSide * plan::TenthsPerMm - r.X - r.Width, r.Y, r.Width, r.Height};
    return {r.X, sheet.LongSide * plan::TenthsPerMm - r.Y - r.Height, r.Width, r.Height};
}

} // namespace

std::vector<PlacedCopy> FrontSide(const std::vector<plan::SheetCopy>& copies) {
    std::vector<PlacedCopy> front;
    front.reserve(copies.size());
    for (const plan::SheetCopy& copy : copies)
        front.push_back({copy.Trim, copy.Bleed, copy.Turned ? 1 : 0});
    return front;
}

std::vector<PlacedCopy> BackSide(const std::vector<PlacedCopy>& front, const SheetSize& sheet,
                                 TurnEdge edge) {
    std::vector<PlacedCopy> back;
    back.reserve(front.size());
    for (const PlacedCopy& copy : front) {
        // A mirror over a vertical line reverses a turn; one over a horizontal line reverses
        // it and adds a half turn.
        const int turns = edge == TurnEdge::Long ? (4 - copy.QuarterTurns) % 4
                                                 : (6 - copy.QuarterTurns) % 4;
        back.push_back(
            {Behind(copy.Trim, sheet, edge), Behind(copy.Bleed, sheet, edge), turns});
    }
    return back;
}

} // namespace vendaro::impose
