/*
 * Turns the planner's lengths into PDF points and numbers into PDF text. SheetFrame holds the
 * sheet's size in points, and Y subtracts from its height to flip the axis.
 */
#include "SheetFrame.h"

#include <array>
#include <charconv>
#include <cmath>

namespace vendaro::impose {

namespace {

constexpr double PointsPerTenth = PointsPerMm / static_cast<double>(plan::TenthsPerMm);

} // namespace

// The second matrix also acts on the first one's shift: a move by 10, then a doubling, gives E =
// 20; the reverse gives 10.
Matrix Then(const Matrix& first, const Matrix& second) {
    return {first.A * second.A + first.B * second.C,
            first.A * second.B + first.B * second.D,
            first.C * second.A + first.D * second.C,
            first.C * second.B + first.D * second.D,
            first.E * second.A + first.F * second.C + second.E,
            first.E * second.B + first.F * second.D + second.F};
}

SheetFrame::SheetFrame(const SheetSize& sheet)
    : width_(sheet.ShortSide * PointsPerMm), height_(sheet.LongSide * PointsPerMm) {}

double SheetFrame::X(plan::Tenths x) const {
    return static_cast<double>(x) * PointsPerTenth;
}

double SheetFrame::Y(plan::Tenths y) const {
    return height_ - static_cast<double>(y) * PointsPerTenth;
}

PdfRect SheetFrame::ToPdf(const plan::SheetRect& rect) const {
    // Y flips, so the edge at y + height becomes Bottom.
    return {X(rect.X), Y(rect.Y + rect.Height), X(rect.X + rect.Width), Y(rect.Y)};
}

std::string PdfNumber(double value) {
    // In ten-thousandths, rounded half away from zero: integer arithmetic from here on, which
    // is quick for the thousands of numbers a sheet of labels takes.
    const long long steps = std::llround(value * 10000);
    // Negated as unsigned, since the lowest long long has no positive counterpart.
    const unsigned long long magnitude =
        steps < 0 ? 0ULL - static_cast<unsigned long long>(steps) : static_cast<unsigned long long>(steps);
    std::array<char, 32> text{};
    char* end = text.data();
    // Tested after rounding, so -0.00001 gives 0, not -0.
    if (steps < 0)
        *end++ = '-';
    end = std::to_chars(end, text.data() + text.size(), magnitude / 10000).ptr;
    unsigned long long fraction = magnitude % 10000;
    if (fraction != 0) {
        *end++ = '.';
        // Starting at 1000 keeps leading zeros: 0.05 leaves 500, which writes 0, then 5, then
        // stops.
        for (unsigned long long digit = 1000; fraction != 0; digit /= 10) {
            *end++ = static_cast<char>('0' + fraction / digit);
            fraction %= digit;
        }
    }
    return std::string(text.data(), end);
}

} // namespace vendaro::impose
