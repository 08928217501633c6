#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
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

// The banner's design at another size: a thin frame, the diagonal lemon and golden stripes
// inside it, and the name's letters stretched so that their ink fills letterBox (in picture
// pixels). `size` is in picture pixels; the image is `scale` times as large.
QImage DrawStripedName(QSize size, const QRectF& letterBox, int scale = 1);

} // namespace vendaro::picturegen
