#pragma once
// Turning the pixels of a BMP file image (1, 4, 8, 16, 24 or 32 bits, RLE4, RLE8, bit-field
// masks) into the 24-bit rows of the working format.

#include "imaging/Bitmap.h"

#include <cstddef>
#include <cstdint>

namespace vrn {

// Number of stored rows: the magnitude of biHeight (negative for top-down files).
std::uint32_t BmpRowCount(const BitmapHeader& h);

// Whether the file image holds everything its pixels need: a depth with a compression it
// allows, a positive width and a non-zero height, a colour table for palette depths, the
// three masks for bit fields, a stream start inside the file for RLE, and for uncompressed
// rows every byte up to the last pixel (the padding of the last row may be missing).
bool BmpPixelsConvertible(const std::uint8_t* file, std::size_t size, const BitmapHeader& h);

// Writes the pixels as bottom-up 24-bit rows (blue, green, red) to `target`, which holds
// BitmapRowSize(24, width) x BmpRowCount(h) zero bytes; top-down files are turned over.
// Pixels an RLE stream does not reach, and palette indices beyond the table the file holds,
// stay black. False, with nothing written, when the file fails BmpPixelsConvertible.
bool ConvertBmpPixels(const std::uint8_t* file, std::size_t size, const BitmapHeader& h, std::uint8_t* target);

}  // namespace vrn
