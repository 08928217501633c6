#include "SheetFrame.h"

#include <array>
#include <charconv>

namespace vendaro::impose {

namespace {

constexpr double PointsPerTenth = PointsPerMm / static_cast<double>(plan::TenthsPerMm);

} // namespace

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
    return {X(rect.X), Y(rect.Y + rect.Height), X(rect.X + rect.Width), Y(rect.Y)};
}

std::string PdfNumber(double value) {
    std::array<char, 64> text{};
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 4);
    std::string number(text.data(), result.ptr);
    if (number.find('.') != std::string::npos) {
        while (number.back() == '0')
            number.pop_back();
        if (number.back() == '.')
            number.pop_back();
    }
    if (number == "-0")
        number = "0";
    return number;
}

} // namespace vendaro::impose
