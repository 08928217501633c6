/*
 * Paints owner-drawn controls straight into the device context that a DRAWITEMSTRUCT carries,
 * keeping nothing between calls. Both routines first cover the whole item rectangle, so no trace
 * of an earlier state shows through. Bitmaps are then copied unscaled from a memory context, so
 * they must arrive at their size on the screen, and they stay the caller's to free.
 */
#include "OwnerDraw.h"

#include "WindowHelpers.h"

namespace vendaro::win32 {

void DrawPicture(const DRAWITEMSTRUCT& item, HBITMAP picture) {
    // The control has the picture's size at the layout's resolution.
    FillRect(item.hDC, &item.rcItem,
             reinterpret_cast<HBRUSH>(SendMessageW(GetParent(item.hwndItem), WM_CTLCOLORSTATIC,
                                                   reinterpret_cast<WPARAM>(item.hDC),
                                                   reinterpret_cast<LPARAM>(item.hwndItem))));
    if (!picture)
        return;
    // TfmMain::SetPicture brought it to the control's size, so that each size input sits at
    // its arrow.
    const SIZE size = BitmapSize(picture);
    const MemoryDC source(item.hDC);
    // Declared after the memory context, so it is destroyed first and the bitmap is out of the
    // context before that goes.
    const SelectedObject selected(source, picture);
    BitBlt(item.hDC, item.rcItem.left, item.rcItem.top, size.cx, size.cy, source, 0, 0, SRCCOPY);
}

void DrawGlyphButton(const DRAWITEMSTRUCT& item, const Glyph& glyph, const std::wstring& caption,
                     SIZE captionExtent, int gap) {
    RECT face = item.rcItem;
    const bool pushed = (item.itemState & ODS_SELECTED) != 0;
    DrawFrameControl(item.hDC, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
    {
        const SelectedObject font(item.hDC, FontOf(item.hwndItem));
        const int width = static_cast<int>(item.rcItem.right - item.rcItem.left);
        const int height = static_cast<int>(item.rcItem.bottom - item.rcItem.top);
        const int glyphWidth = glyph.onFace ? glyph.width : 0;
        const int glyphGap = glyph.onFace ? gap : 0;
        const int shift = pushed ? 1 : 0;
        // Half the space left over goes before the glyph: a 100 pixel face with an 18 pixel glyph,
        // a gap of 4 and a 40 pixel caption starts at 19 and puts the caption at 41, or at 20 and
        // 42 while pushed.
        const int left = static_cast<int>(item.rcItem.left) +
                         (width - glyphWidth - glyphGap - static_cast<int>(captionExtent.cx)) / 2 +
                         shift;
        const int top = static_cast<int>(item.rcItem.top) + shift;
        if (glyph.onFace) {
            const MemoryDC source(item.hDC);
            const SelectedObject selected(source, glyph.onFace);
            BitBlt(item.hDC, left, top + (height - glyph.height) / 2, glyph.width, glyph.height,
                   source, 0, 0, SRCCOPY);
        }
        SetBkMode(item.hDC, TRANSPARENT);
        SetTextColor(item.hDC, GetSysColor(COLOR_BTNTEXT));
        TextOutW(item.hDC, left + glyphWidth + glyphGap,
                 top + (height - static_cast<int>(captionExtent.cy)) / 2, caption.c_str(),
                 static_cast<int>(caption.size()));
    }
    // DrawFocusRect inverts pixels, so it has to follow the freshly painted face; a second call on
    // the same rectangle would erase it.
    if (item.itemState & ODS_FOCUS) {
        RECT focus = item.rcItem;
        InflateRect(&focus, -4, -4);
        DrawFocusRect(item.hDC, &focus);
    }
}

} // namespace vendaro::win32
