#pragma once

#include <QByteArray>
#include <QImage>

namespace vendaro::qt {

// Decodes a baseline JPEG picture held in memory with the program's decoder (libjpeg, into
// 24-bit rows; jpeg/RgbDecoder.h). A damaged or truncated picture gives a null image; it
// never ends the process.
QImage DecodeJpeg(const QByteArray& bytes);

} // namespace vendaro::qt
