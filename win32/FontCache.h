#pragma once

// The program's fonts at every resolution its windows are laid out for: those of one
// resolution made when first asked for, and kept while the program runs.

#include "Fonts.h"

#include <windows.h>

#include <map>
#include <memory>

namespace vendaro::win32 {

class FontCache {
public:
    WindowFonts& At(int dotsPerInch);
    // The fonts that made a font, if any of them did.
    WindowFonts* Owning(HFONT font) const;

private:
    std::map<int, std::unique_ptr<WindowFonts>> fonts_;
};

} // namespace vendaro::win32
