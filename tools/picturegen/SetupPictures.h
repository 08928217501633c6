#pragma once

#include <QImage>

#include <vector>

namespace vendaro::picturegen {

// The Windows setup's own pictures, for the Modern UI of NSIS. The side picture of the
// welcome and finish pages, 164 x 314, and the header picture of the other pages, 150 x 57,
// are the banner's design (the stripes, the frame and the name's letters) with the
// application icon; written as BMP, as NSIS takes them.
QImage DrawSetupWelcome();
QImage DrawSetupHeader();

// The setup's icon: the application icon's design (the disc and the calculator) at 16, 32,
// 48 and 256 pixels, smallest first. The 32-pixel image is the application icon pixel for
// pixel; the others are drawn anew at their size.
std::vector<QImage> SetupIconImages();

} // namespace vendaro::picturegen
