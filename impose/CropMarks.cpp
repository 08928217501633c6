#include "CropMarks.h"

#include <algorithm>
#include <unordered_map>

namespace vendaro::impose {

namespace {

using plan::SheetRect;
using plan::Tenths;

// The copies' bleed boxes in square cells, so that a mark is tested against the few boxes near
// it and not against every copy: a sheet of thousands of labels stays quick.
class BoxIndex {
public:
    explicit BoxIndex(const std::vector<PlacedCopy>& copies) {
        for (const PlacedCopy& copy : copies)
            cell_ = std::max({cell_, copy.Bleed.Width, copy.Bleed.Height});
        for (std::size_t i = 0; i < copies.size(); ++i) {
            const SheetRect& box = copies[i].Bleed;
            boxes_.push_back(box);
            ForCells(static_cast<double>(box.X), static_cast<double>(box.Y),
                     static_cast<double>(box.X + box.Width),
                     static_cast<double>(box.Y + box.Height),
                     [&](std::int64_t key) { cells_[key].push_back(i); });
        }
    }

    // Whether the rectangle (left, top)-(right, bottom) overlaps the inside of any box.
    bool Overlaps(double left, double top, double right, double bottom) const {
        bool found = false;
        ForCells(left, top, right, bottom, [&](std::int64_t key) {
            const auto cell = cells_.find(key);
            if (found || cell == cells_.end())
                return;
            for (const std::size_t i : cell->second) {
                const SheetRect& box = boxes_[i];
                if (left < static_cast<double>(box.X + box.Width) &&
                    right > static_cast<double>(box.X) &&
                    top < static_cast<double>(box.Y + box.Height) &&
                    bottom > static_cast<double>(box.Y)) {
                    found = true;
                    return;
                }
            }
        });
        return found;
    }

private:
    template <typename Visit>
    void ForCells(double left, double top, double right, double bottom, Visit visit) const {
        const auto column = [this](double v) { return static_cast<std::int64_t>(v) / cell_; };
        for (std::int64_t cy = column(std::max(0.0, top)); cy <= column(std::max(0.0, bottom));
             ++cy)
            for (std::int64_t cx = column(std::max(0.0, left));
                 cx <= column(std::max(0.0, right)); ++cx)
                visit(cy * (std::int64_t{1} << 32) + cx);
    }

    Tenths cell_ = 1;
    std::vector<SheetRect> boxes_;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> cells_;
};

} // namespace

MarkStyle MarkStyleFor(Tenths bleed) {
    MarkStyle style;
    style.Offset = std::max(style.Offset, bleed);
    return style;
}

std::vector<Mark> PlaceCropMarks(const std::vector<PlacedCopy>& copies, const SheetSize& sheet,
                         const MarkStyle& style) {
    const BoxIndex boxes(copies);
    const Tenths sheetWidth = sheet.ShortSide * plan::TenthsPerMm;
    const Tenths sheetHeight = sheet.LongSide * plan::TenthsPerMm;
    const double hw = style.HalfWidth;
    const Tenths o = style.Offset;
    const Tenths l = style.Length;

    std::vector<Mark> marks;
    const auto consider = [&](const Mark& mark) {
        const Tenths left = std::min(mark.X1, mark.X2);
        const Tenths right = std::max(mark.X1, mark.X2);
        const Tenths top = std::min(mark.Y1, mark.Y2);
        const Tenths bottom = std::max(mark.Y1, mark.Y2);
        // A line has its width across it and ends square at its two ends.
        const bool horizontal = mark.Y1 == mark.Y2;
        const double dx = horizontal ? 0 : hw;
        const double dy = horizontal ? hw : 0;
        const bool onSheet = static_cast<double>(left) - dx >= 0 && static_cast<double>(top) - dy >= 0 &&
                             static_cast<double>(right) + dx <= static_cast<double>(sheetWidth) &&
                             static_cast<double>(bottom) + dy <= static_cast<double>(sheetHeight);
        if (onSheet && !boxes.Overlaps(static_cast<double>(left) - dx, static_cast<double>(top) - dy,
                                       static_cast<double>(right) + dx,
                                       static_cast<double>(bottom) + dy))
            marks.push_back(mark);
    };
    for (const PlacedCopy& copy : copies) {
        const SheetRect& t = copy.Trim;
        const Tenths x0 = t.X;
        const Tenths x1 = t.X + t.Width;
        const Tenths y0 = t.Y;
        const Tenths y1 = t.Y + t.Height;
        // Each corner: the mark along the horizontal edge, then the one along the vertical.
        consider({x0 - o - l, y0, x0 - o, y0});
        consider({x0, y0 - o - l, x0, y0 - o});
        consider({x1 + o, y0, x1 + o + l, y0});
        consider({x1, y0 - o - l, x1, y0 - o});
        consider({x0 - o - l, y1, x0 - o, y1});
        consider({x0, y1 + o, x0, y1 + o + l});
        consider({x1 + o, y1, x1 + o + l, y1});
        consider({x1, y1 + o, x1, y1 + o + l});
    }
    // Copies side by side share corners' lines: each mark is drawn once.
    std::sort(marks.begin(), marks.end());
    marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
    return marks;
}

} // namespace vendaro::impose
