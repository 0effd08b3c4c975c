/*
 * Converts between BMP data and Qt's 32-bit RGB images through 24-bit rows kept bottom-up in blue,
 * green, red byte order. Reading decodes a BMP of any depth the module handles into such rows,
 * then turns them over into the image. Writing fills such rows behind a newly initialised 24-bit
 * header.
 */
#include "imaging/qt/BitmapImage.h"

#include "imaging/BmpConvert.h"
#include "imaging/ImgFile.h"

namespace vrn {

QImage ImageFromBitmap(const std::uint8_t* data, std::size_t size)
{
    const BitmapHeader header = ReadBitmapHeader(data, size);
    // Both checks come before any allocation, so data the module cannot convert gives a null image
    // at once.
    if (!header.valid || !BmpPixelsConvertible(data, size, header))
        return {};
    const std::int32_t width = header.width;
    const auto height = static_cast<std::int32_t>(BmpRowCount(header));
    const std::uint64_t rowSize = BitmapRowSize(24, width);
    Bitmap rows = ByteBlock::allocate(static_cast<std::size_t>(rowSize * static_cast<std::uint64_t>(height)));
    if (!rows || !ConvertBmpPixels(data, size, header, rows.data()))
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (std::int32_t y = 0; y < height; ++y) {
        // The converted rows run bottom-up, so image row 0 takes the last buffer row: with height
        // 3, image rows 0, 1, 2 read buffer rows 2, 1, 0.
        const std::uint8_t* src = rows.data() + static_cast<std::size_t>(rowSize) * static_cast<std::size_t>(height - 1 - y);
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (std::int32_t x = 0; x < width; ++x, src += 3)
            dst[x] = qRgb(src[2], src[1], src[0]);
    }
    return image;
}

Bitmap Bitmap24FromImage(const QImage& source)
{
    if (source.isNull())
        return {};
    // Other formats are converted first, so that each scan line holds one QRgb per pixel, as the
    // loop below reads it.
    const QImage image = source.format() == QImage::Format_RGB32 ? source
                                                                 : source.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();
    const std::uint64_t rowSize = BitmapRowSize(24, width);
    Bitmap bitmap = ByteBlock::allocate(static_cast<std::size_t>(kHeaderSize + rowSize * static_cast<std::uint64_t>(height)));
    if (!bitmap)
        return {};
    ImgInitHeader24(bitmap.data(), width, height);
    for (int y = 0; y < height; ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // Written bottom-up, as a BMP stores its rows: image row y lands at row height - 1 - y
        // behind the header.
        std::uint8_t* dst = bitmap.data() + kHeaderSize + static_cast<std::size_t>(rowSize) * static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x, dst += 3) {
            dst[0] = static_cast<std::uint8_t>(qBlue(src[x]));
            dst[1] = static_cast<std::uint8_t>(qGreen(src[x]));
            dst[2] = static_cast<std::uint8_t>(qRed(src[x]));
        }
    }
    return bitmap;
}

}  // namespace vrn
