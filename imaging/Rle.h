#pragma once
// Run-length compressed BMP pixels (RLE8 and RLE4). One decoder walks the byte stream; what
// happens to a decoded pixel is up to its sink, so the loader (colours through the colour
// table) and the expansion of compressed pictures (colour indices) share the same rules.

#include "imaging/Bitmap.h"

#include <cstddef>
#include <cstdint>

namespace vrn {

// Receives the pixels a stream paints. `row` counts stored rows from the first one (the
// bottom row of a bottom-up picture). The decoder only hands over pixels inside the picture.
class RlePixelSink {
public:
    virtual void paint(std::uint32_t x, std::uint32_t row, std::uint8_t index) = 0;

protected:
    ~RlePixelSink() = default;
};

// Why decoding stopped. Damaged streams are decoded as far as they go: runs that reach past
// a row or past the picture are clipped, and a stream that ends early simply stops.
enum class RleEnd {
    EndMarker,      // the end-of-bitmap pair 0, 1
    PictureFilled,  // the cursor moved above the last row; nothing more can be painted
    DataExhausted,  // the stream ended without an end-of-bitmap pair (or inside a run)
};

// Decodes `size` bytes of an RLE8 (bitCount 8) or RLE4 (bitCount 4) stream for a picture of
// width x height pixels into `sink`.
RleEnd DecodeRle(const std::uint8_t* stream, std::size_t size, int bitCount, std::uint32_t width,
                 std::uint32_t height, RlePixelSink& sink);

// An RLE8 or RLE4 Bitmap as an uncompressed Bitmap of the same depth: headers and colour
// table (2, 16 or 256 entries when colours used is 0) copied, compression and image size
// cleared, colour indices in padded rows behind the table. Empty when the picture is not
// RLE compressed, its header or colour table is cut short, or memory fails.
Bitmap ExpandRleDib(const Bitmap& rle);

}  // namespace vrn
