#include "WindowIcon.h"

#include "ImageResampling.h"
#include "Pictures.h"

#include <cstdint>
#include <map>
#include <vector>

namespace vendaro::win32 {

namespace {

constexpr int StoredSide = 32; // MAINICON's one image

// The stored image with its mask as transparency: 0xAARRGGBB.
app::Pixels StoredImage(HICON icon) {
    ICONINFO info{};
    if (!GetIconInfo(icon, &info))
        return {};
    app::Pixels colour = PixelsOf(info.hbmColor);
    const app::Pixels mask = PixelsOf(info.hbmMask); // white where the picture is transparent
    if (colour.Argb.size() == mask.Argb.size())
        for (std::size_t i = 0; i < colour.Argb.size(); ++i)
            if ((mask.Argb[i] & 0xFFFFFFu) != 0)
                colour.Argb[i] = 0; // transparent, no colour to blend into the edge
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return colour;
}

// An icon of 32-bit pixels with their alpha, and a mask that agrees with it for whatever
// draws icons by their mask.
HICON IconOf(const app::Pixels& pixels) {
    HBITMAP colour = BitmapOf(pixels);
    std::vector<std::uint8_t> bits(static_cast<std::size_t>((pixels.Width + 15) / 16 * 2) *
                                       static_cast<std::size_t>(pixels.Height),
                                   0);
    const std::size_t stride = static_cast<std::size_t>((pixels.Width + 15) / 16 * 2);
    for (int y = 0; y < pixels.Height; ++y)
        for (int x = 0; x < pixels.Width; ++x)
            if ((pixels.At(x, y) >> 24) < 0x80)
                bits[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x / 8)] |=
                    static_cast<std::uint8_t>(0x80 >> (x % 8));
    HBITMAP mask = CreateBitmap(pixels.Width, pixels.Height, 1, 1, bits.data());
    HICON icon = nullptr;
    if (colour && mask) {
        ICONINFO info{TRUE, 0, 0, mask, colour};
        icon = CreateIconIndirect(&info);
    }
    if (colour)
        DeleteObject(colour);
    if (mask)
        DeleteObject(mask);
    return icon;
}

} // namespace

HICON MainIcon(int side) {
    static std::map<int, HICON> made;
    if (const auto found = made.find(side); found != made.end())
        return found->second;
    HINSTANCE instance = GetModuleHandleW(nullptr);
    HICON icon = nullptr;
    if (side == StoredSide || side <= 0) {
        icon = static_cast<HICON>(
            LoadImageW(instance, L"MAINICON", IMAGE_ICON, StoredSide, StoredSide, LR_SHARED));
    } else if (HICON stored = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
                                                            StoredSide, StoredSide, LR_SHARED))) {
        const app::Pixels image = StoredImage(stored);
        if (image.Width == StoredSide)
            icon = IconOf(app::Resampled(image, side, side));
    }
    made.emplace(side, icon);
    return icon;
}

} // namespace vendaro::win32
