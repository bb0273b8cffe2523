#include "chart/png_encoding.h"

#include <QBuffer>
#include <QImage>

namespace pl {

// Qt Gui's own PNG writer (its bundled libpng): quality 80 is zlib level 1, fast and about as
// small as a thorough level on a chart of flat colours.
QByteArray EncodePng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull() || !buffer.open(QIODevice::WriteOnly) || !rgb.save(&buffer, "PNG", 80))
        return {};
    return bytes;
}

} // namespace pl
