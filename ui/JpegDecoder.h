#pragma once

#include <QByteArray>
#include <QImage>

namespace vendaro::qt {

// Decodes a baseline JPEG picture held in memory with libjpeg, into 24-bit rows.
// A damaged or truncated picture gives a null image; it never ends the process.
QImage DecodeJpeg(const QByteArray& bytes);

} // namespace vendaro::qt
