#pragma once

#include <QByteArray>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The pictures, glyphs and icon that the program carries, and the window font.
//
// Each picture and glyph comes at two sizes: NAME.EXT at the program's own size and
// NAME@2x.EXT, drawn at twice the resolution for screens of 200 %. Where the screen's
// device pixel ratio is above 1 the larger one is shown at the same logical size.

namespace vendaro::qt {

// A JPEG picture from the program's resources, decoded with libjpeg, for the screen's
// device pixel ratio (the highest of the program's screens); a null pixmap when the
// picture is missing or damaged.
QPixmap LoadPicture(const QString& path);

// The picture to show at devicePixelRatio, from the bytes of its two JPEG files: the 1x
// one at ratio 1 or below; above 1 the 2x one, with its device pixel ratio set so that its
// logical size is the 1x size (rescaled smoothly from 2x where the ratio is not 2). A 2x
// file that is missing, damaged or not twice the 1x size gives the 1x picture.
QPixmap PictureForScale(const QByteArray& jpeg1x, const QByteArray& jpeg2x, qreal devicePixelRatio);

// A 32 x 32 button glyph, with its 64 x 64 @2x sibling where that is sound; in both the
// colour of the bottom-left pixel is transparent.
QIcon LoadGlyph(const QString& path);

// The same from the bytes of the two BMP files; an empty or damaged 2x file leaves the
// icon with the 32 x 32 picture only.
QIcon GlyphFromBmp(const QByteArray& bmp1x, const QByteArray& bmp2x);

// The application icon, 32 x 32, with its 64 x 64 picture for screens of 200 %.
QIcon AppIcon();

// "MS Sans Serif" 8 pt where its outline file is installed, else the system's sans-serif
// face at the same size.
QFont WindowFont();

} // namespace vendaro::qt
