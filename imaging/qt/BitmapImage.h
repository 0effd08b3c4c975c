#pragma once
// Between Bitmaps and Qt images (QImage, 32-bit RGB): the tool renders on them, and pictures
// that other programs offer arrive as them.

#include "imaging/Bitmap.h"

#include <QImage>

namespace vrn {

// Any BMP file image the image module can read (1 to 32 bits, RLE) as an image; a null image
// when the data is not a convertible BMP.
QImage ImageFromBitmap(const std::uint8_t* data, std::size_t size);
inline QImage ImageFromBitmap(const Bitmap& bitmap) { return ImageFromBitmap(bitmap.data(), bitmap.size()); }

// The image as a working-format (24-bit) Bitmap; empty on failure.
Bitmap Bitmap24FromImage(const QImage& image);

}  // namespace vrn
