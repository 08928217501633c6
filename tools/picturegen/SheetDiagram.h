#pragma once

#include <QImage>

namespace vendaro::picturegen {

// The sheet diagram of the main window (pictures/Image1.jpg): the top-left
// corner of a sheet, the layout on it, and the four dimension arrows over
// which the window puts its margin, width and height boxes. At scale 1 it is
// 290 x 210 pixels; at scale 2 the same drawing at twice the resolution
// (pictures/Image1@2x.jpg), for screens of 200 %.
QImage DrawSheetDiagram(int scale = 1);

} // namespace vendaro::picturegen
