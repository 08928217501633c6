#pragma once

#include <QImage>

namespace vendaro::picturegen {

// The sheet diagram of the main window (pictures/Image1.jpg): the top-left
// corner of a sheet, the layout on it, and the four dimension arrows over
// which the window puts its margin, width and height boxes.
QImage DrawSheetDiagram();

} // namespace vendaro::picturegen
