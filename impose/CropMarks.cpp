#include "CropMarks.h"

#include <algorithm>
#include <cmath>

namespace vendaro::impose {

namespace {

using plan::SheetRect;
using plan::Tenths;

// The copies' bleed boxes in a grid of square cells over the sheet, so that a mark is tested
// against the few boxes near it and not against every copy: a sheet of thousands of labels
// stays quick. Whatever lies beyond the sheet counts to the cells at its edge.
class BoxIndex {
public:
    BoxIndex(const std::vector<PlacedCopy>& copies, Tenths width, Tenths height) {
        for (const PlacedCopy& copy : copies)
            cell_ = std::max({cell_, copy.Bleed.Width, copy.Bleed.Height});
        columns_ = static_cast<std::size_t>(std::max<Tenths>(0, width) / cell_ + 1);
        rows_ = static_cast<std::size_t>(std::max<Tenths>(0, height) / cell_ + 1);
        // Every cell's boxes side by side in one list: counted first, then put in place.
        starts_.assign(columns_ * rows_ + 1, 0);
        for (const PlacedCopy& copy : copies)
            ForBox(copy.Bleed, [&](std::size_t cell) { ++starts_[cell + 1]; });
        for (std::size_t cell = 1; cell < starts_.size(); ++cell)
            starts_[cell] += starts_[cell - 1];
        std::vector<std::size_t> next(starts_.begin(), starts_.end() - 1);
        boxes_.resize(starts_.back());
        for (const PlacedCopy& copy : copies)
            ForBox(copy.Bleed, [&](std::size_t cell) { boxes_[next[cell]++] = copy.Bleed; });
    }

    // Whether the rectangle (left, top)-(right, bottom) overlaps the inside of any box.
    bool Overlaps(double left, double top, double right, double bottom) const {
        bool found = false;
        ForCells(left, top, right, bottom, [&](std::size_t cell) {
            for (std::size_t i = starts_[cell]; i < starts_[cell + 1]; ++i) {
                const SheetRect& box = boxes_[i];
                found = found || (left < static_cast<double>(box.X + box.Width) &&
                                  right > static_cast<double>(box.X) &&
                                  top < static_cast<double>(box.Y + box.Height) &&
                                  bottom > static_cast<double>(box.Y));
            }
        });
        return found;
    }

private:
    template <typename Visit>
    void ForBox(const SheetRect& box, Visit visit) const {
        ForCells(static_cast<double>(box.X), static_cast<double>(box.Y),
                 static_cast<double>(box.X + box.Width), static_cast<double>(box.Y + box.Height),
                 visit);
    }

    template <typename Visit>
    void ForCells(double left, double top, double right, double bottom, Visit visit) const {
        const auto index = [this](double v, std::size_t count) {
            const double cell = std::floor(v / static_cast<double>(cell_));
            return static_cast<std::size_t>(
                std::clamp(cell, 0.0, static_cast<double>(count - 1)));
        };
        const std::size_t lastRow = index(bottom, rows_);
        const std::size_t lastColumn = index(right, columns_);
        for (std::size_t row = index(top, rows_); row <= lastRow; ++row)
            for (std::size_t column = index(left, columns_); column <= lastColumn; ++column)
                visit(row * columns_ + column);
    }

    Tenths cell_ = 1;
    std::size_t columns_ = 1;
    std::size_t rows_ = 1;
    std::vector<std::size_t> starts_; // cell i's boxes: boxes_[starts_[i]] to boxes_[starts_[i + 1]]
    std::vector<SheetRect> boxes_;
};

} // namespace

MarkStyle MarkStyleFor(Tenths bleed) {
    MarkStyle style;
    style.Offset = std::max(style.Offset, bleed);
    return style;
}

std::vector<Mark> PlaceCropMarks(const std::vector<PlacedCopy>& copies, const SheetSize& sheet,
                         const MarkStyle& style) {
    const Tenths sheetWidth = sheet.ShortSide * plan::TenthsPerMm;
    const Tenths sheetHeight = sheet.LongSide * plan::TenthsPerMm;
    const BoxIndex boxes(copies, sheetWidth, sheetHeight);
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
