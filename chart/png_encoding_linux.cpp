#include "chart/png_encoding.h"

#include <QImage>

#include <png.h>

namespace pl {

QByteArray EncodePng(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    png_image description{};
    description.version = PNG_IMAGE_VERSION;
    description.width = static_cast<png_uint_32>(rgb.width());
    description.height = static_cast<png_uint_32>(rgb.height());
    description.format = PNG_FORMAT_RGB;
    description.flags = PNG_IMAGE_FLAG_FAST;

    QByteArray bytes(static_cast<qsizetype>(PNG_IMAGE_PNG_SIZE_MAX(description)),
                     Qt::Uninitialized);
    png_alloc_size_t size = static_cast<png_alloc_size_t>(bytes.size());
    const bool written =
        !rgb.isNull() &&
        png_image_write_to_memory(&description, bytes.data(), &size, 0, rgb.constBits(),
                                  static_cast<png_int_32>(rgb.bytesPerLine()), nullptr) != 0;
    png_image_free(&description);
    if (!written)
        return {};
    bytes.truncate(static_cast<qsizetype>(size));
    return bytes;
}

} // namespace pl
