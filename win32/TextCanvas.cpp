#include "TextCanvas.h"

#include "Pictures.h"

namespace vendaro::win32 {

TextCanvas::TextCanvas(HDC dc, int width, int height) : dc_(dc), width_(width), height_(height) {
    void* bits = nullptr;
    canvas_ = width > 0 && height > 0 ? CreateCanvas(width, height, &bits) : nullptr;
    pixels_ = static_cast<const std::uint32_t*>(bits);
    if (canvas_) {
        selected_.emplace(dc_, canvas_);
        SetBkMode(dc_, TRANSPARENT);
        SetTextColor(dc_, RGB(0, 0, 0));
    }
}

TextCanvas::~TextCanvas() {
    selected_.reset(); // before the canvas goes
    if (canvas_)
        DeleteObject(canvas_);
}

app::InkMask TextCanvas::Draw(const std::function<void(HDC)>& paint) {
    app::InkMask mask{width_, height_, {}};
    if (!canvas_)
        return mask;
    PatBlt(dc_, 0, 0, width_, height_, WHITENESS);
    paint(dc_);
    GdiFlush();
    mask.Ink.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    for (std::size_t i = 0; i < mask.Ink.size(); ++i)
        mask.Ink[i] = (pixels_[i] & 0xFFu) < 0x80u;
    return mask;
}

app::InkMask TextCanvas::Draw(const std::wstring& text) {
    return Draw([&](HDC dc) { TextOutW(dc, 0, 0, text.c_str(), static_cast<int>(text.size())); });
}

int LeftmostColumn(const app::InkMask& inked, const app::InkMask& other) {
    for (int x = 0; x < inked.Width; ++x)
        for (int y = 0; y < inked.Height; ++y)
            if (other.Ink.empty() ? inked.At(x, y) : inked.At(x, y) != other.At(x, y))
                return x;
    return -1;
}

int RightmostInkedColumn(const app::InkMask& inked) {
    for (int x = inked.Width; x-- > 0;)
        for (int y = 0; y < inked.Height; ++y)
            if (inked.At(x, y))
                return x;
    return -1;
}

} // namespace vendaro::win32
