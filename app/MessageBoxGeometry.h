#pragma once

// The width rule of the program's message box, for both front ends: a text that fits in half
// the screen's width stays on one line, a longer one wraps there; and the box is wide enough
// for its whole caption, as the classic desktop sizes its message boxes. Pixels.

namespace vendaro::app {

struct MessageBoxMeasures {
    int ScreenWidth = 0;    // of the screen the box shows on
    int TextLineWidth = 0;  // the text laid out on one line, in the box's font
    int CaptionWidth = 0;   // the caption in the bold caption font
    int TitleBarHeight = 0; // the caption bar's height, the side of its icon and buttons
};

struct MessageBoxWidths {
    int WrapWidth = 0;  // the text wraps at this width
    bool Wraps = false; // the text is longer than one line of WrapWidth
    int TextWidth = 0;  // the width the text's column takes at least
    int CaptionFit = 0; // the box's content (inside its margins) is at least this wide

    friend bool operator==(const MessageBoxWidths&, const MessageBoxWidths&) = default;
};

// The caption's room is the caption with about four caption buttons' width beside it for the
// window menu's icon and the close box; never more than the wrap width. A front end whose text
// measuring wraps at WrapWidth by itself (DrawText) needs only WrapWidth and CaptionFit.
MessageBoxWidths MessageBoxWidth(const MessageBoxMeasures& measures);

} // namespace vendaro::app
