#include "LayoutGeometry.h"

#include <algorithm>
#include <cstdint>

namespace vendaro::app {

namespace {
// value * numerator / denominator, rounded half away from zero, as Win32's MulDiv does.
int MulDivRounded(int value, int numerator, int denominator) {
    const std::int64_t product = std::int64_t{value} * numerator;
    const std::int64_t half = denominator / 2;
    const std::int64_t rounded =
        product >= 0 ? (product + half) / denominator : (product - half) / denominator;
    return static_cast<int>(rounded);
}
} // namespace

Rect AutoSizedLabel(const Rect& stored, int textWidth, int textHeight, AutoSizeAnchor anchor) {
    if (anchor == AutoSizeAnchor::None)
        return stored;
    Rect sized = stored;
    sized.Width = std::max(0, textWidth);
    sized.Height = std::max(stored.Height, textHeight);
    if (anchor == AutoSizeAnchor::Right)
        sized.Left = stored.Right() - sized.Width;
    else if (anchor == AutoSizeAnchor::Center)
        sized.Left = stored.Left + (stored.Width - sized.Width) / 2;
    return sized;
}

Point CentredPosition(int areaWidth, int areaHeight, int outerWidth, int outerHeight) {
    return {std::max(0, (areaWidth - outerWidth) / 2), std::max(0, (areaHeight - outerHeight) / 2)};
}

int ScaledToTextHeight(int value, int textHeight) {
    return MulDivRounded(value, textHeight, DesignTextHeight);
}

Rect ScaledToTextHeight(const Rect& rect, int textHeight) {
    // The edges are scaled, and the size is what lies between them: controls whose edges
    // line up in the layout (a column of captions, the buttons under the group box) still
    // line up, which sizes rounded on their own would spoil by a pixel.
    const int left = ScaledToTextHeight(rect.Left, textHeight);
    const int top = ScaledToTextHeight(rect.Top, textHeight);
    return {left, top, ScaledToTextHeight(rect.Left + rect.Width, textHeight) - left,
            ScaledToTextHeight(rect.Top + rect.Height, textHeight) - top};
}

int CharacterHeight(int points, int dotsPerInch) {
    return MulDivRounded(points, dotsPerInch, 72);
}

} // namespace vendaro::app
