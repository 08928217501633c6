/*
 * Derives all widths from half the screen: at screen 1000, text 600, caption 200 and bar 20, the
 * text wraps at 500 and CaptionFit is 280.
 */
#include "MessageBoxGeometry.h"

#include <algorithm>

namespace vendaro::app {

MessageBoxWidths MessageBoxWidth(const MessageBoxMeasures& measures) {
    MessageBoxWidths widths;
    widths.WrapWidth = measures.ScreenWidth / 2;
    widths.Wraps = measures.TextLineWidth > widths.WrapWidth;
    widths.TextWidth = std::min(measures.TextLineWidth, widths.WrapWidth);
    widths.CaptionFit =
        std::min(measures.CaptionWidth + 4 * measures.TitleBarHeight, widths.WrapWidth);
    return widths;
}

} // namespace vendaro::app
