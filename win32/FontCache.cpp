#include "FontCache.h"

namespace vendaro::win32 {

WindowFonts& FontCache::At(int dotsPerInch) {
    auto& fonts = fonts_[dotsPerInch];
    if (!fonts)
        fonts = std::make_unique<WindowFonts>(dotsPerInch);
    return *fonts;
}

WindowFonts* FontCache::Owning(HFONT font) const {
    for (const auto& [dpi, fonts] : fonts_)
        if (fonts->Owns(font))
            return fonts.get();
    return nullptr;
}

} // namespace vendaro::win32
