// A painted chart as the bytes of a PNG file.
#pragma once

#include <QByteArray>

class QImage;

namespace pl {

// Lossless, 8-bit RGB, written for speed (no per-row filter search, a light zlib level): on a
// chart of flat colours that is about as small as a thorough encoding, in a fraction of the time.
// Empty when the image cannot be encoded.
QByteArray EncodePng(const QImage& image);

} // namespace pl
