#pragma once

#include <QImage>
#include <QString>

namespace vendaro::picturegen {

// Where the banner's letters come from: Dosis ExtraBold, a heavy sans with
// rounded stroke ends, from Debian's fonts-dosis package. Loaded by path so
// that no fontconfig setting can swap it for another face.
constexpr char BannerFontFile[] = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf";

// The banner of the main window (pictures/Image2.jpg): the program's name over
// yellow diagonal stripes in a thin frame, 265 x 43 pixels at scale 1 and
// twice that at scale 2 (pictures/Image2@2x.jpg). Throws std::runtime_error
// when the font file is missing or unusable.
QImage DrawBanner(int scale = 1);

} // namespace vendaro::picturegen
