#pragma once

// A 32-bit canvas in a memory device context on which the front end draws a line of text,
// black on white, to look at what the screen would show: where the text inks, where the pen
// stands after it, how heavy its strokes are.

#include "TextInk.h"
#include "WindowHelpers.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vendaro::win32 {

class TextCanvas {
public:
    // On `dc`, a memory device context the caller holds, with the font selected.
    TextCanvas(HDC dc, int width, int height);
    ~TextCanvas();
    TextCanvas(const TextCanvas&) = delete;
    TextCanvas& operator=(const TextCanvas&) = delete;

    bool Ready() const { return canvas_ != nullptr; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // What `paint` draws on the cleared canvas (text black on white): whether each pixel, row
    // by row, is inked (darker than the middle grey).
    app::InkMask Draw(const std::function<void(HDC)>& paint);
    // The text drawn at the left edge, as a label draws it.
    app::InkMask Draw(const std::wstring& text);

private:
    HDC dc_;
    int width_;
    int height_;
    HBITMAP canvas_ = nullptr;
    std::optional<SelectedObject> selected_;
    const std::uint32_t* pixels_ = nullptr;
};

// The leftmost column where two drawings differ, or where the first inks if `other` is
// empty; -1 for none.
int LeftmostColumn(const app::InkMask& inked, const app::InkMask& other = {});
int RightmostInkedColumn(const app::InkMask& inked);

} // namespace vendaro::win32
