#pragma once

#include <QImage>
#include <QString>

namespace vendaro::picturegen {

// Where the banner's letters come from: Dosis ExtraBold, a heavy sans with
// rounded stroke ends, from Debian's fonts-dosis package. Loaded by path so
// that no fontconfig setting can swap it for another face.
constexpr char BannerFontFile[] = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf";

// The banner of the About box (pictures/Image2.jpg): the program's name over
// yellow diagonal stripes in a thin frame. Throws std::runtime_error when the
// font file is missing or unusable.
QImage DrawBanner();

} // namespace vendaro::picturegen
