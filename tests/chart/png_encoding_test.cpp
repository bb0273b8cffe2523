#include "chart/png_encoding.h"

#include <QImage>

#include <gtest/gtest.h>

namespace pl {
namespace {

// Every pixel differs from its neighbours in each channel, so a swapped channel, a shifted row or
// a lossy step shows.
QImage Pattern(QImage::Format format)
{
    QImage image(37, 11, format);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(
                x, y, qRgb((x * 7 + y) % 256, (y * 23 + x * 3) % 256, (x * y * 5 + 101) % 256));
    return image;
}

TEST(PngEncoding, DecodesToTheSamePixels)
{
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        const QImage original = Pattern(format);
        const QByteArray png = EncodePng(original);
        ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n")) << format;

        QImage decoded;
        ASSERT_TRUE(decoded.loadFromData(png, "PNG")) << format;
        ASSERT_EQ(decoded.size(), original.size());
        for (int y = 0; y < original.height(); ++y)
            for (int x = 0; x < original.width(); ++x)
                ASSERT_EQ(decoded.pixel(x, y), original.pixel(x, y))
                    << format << " at " << x << "," << y;
    }
}

TEST(PngEncoding, NothingForAnEmptyImage)
{
    EXPECT_TRUE(EncodePng(QImage()).isEmpty());
}

} // namespace
} // namespace pl
