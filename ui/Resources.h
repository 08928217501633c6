#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The pictures, glyphs and icon that the program carries, and the window font.

// A JPEG picture from the program's resources, decoded with libjpeg; a null pixmap when
// the picture is missing or damaged.
QPixmap LoadPicture(const QString& path);

// A 32 x 32 button glyph; the colour of its bottom-left pixel is transparent.
QIcon LoadGlyph(const QString& path);

// The application icon.
QIcon AppIcon();

// "MS Sans Serif" 8 pt where its outline file is installed, else the system's sans-serif
// face at the same size.
QFont WindowFont();
