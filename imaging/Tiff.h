#pragma once
// Uncompressed baseline TIFF (first directory only) to Bitmap. 1-bit pictures stay 1-bit with
// a black-and-white colour table; 4-bit and 8-bit palette pictures and RGB become 24-bit.
// The editor's clipboard route asks for the result size first, allocates a zero-filled
// destination of that size and then converts into it; the same routine passes data that is
// already a bitmap through unchanged.
//
// Everything taken from the TIFF (offsets, counts, sizes, dimensions) is checked against the
// data before it is used: data that does not fit is refused with TIFF_UNSUPPORTED and nothing
// is read or written outside the blocks.

#include "imaging/Bitmap.h"

#include <cstddef>
#include <cstdint>

namespace vrn {

enum TiffResult : int {
    TIFF_OK = 0,
    TIFF_UNSUPPORTED = 1,   // not a TIFF we read, damaged data, or a destination too small
    TIFF_UNREADABLE = 3,    // the file named by the path cannot be read
    TIFF_BAD_PAIR = 4,      // no conversion from this source kind to this destination kind
};

// What the source block holds, and what the destination is to receive.
enum TiffSourceKind : int { TIFF_SOURCE_BITMAP = 1, TIFF_SOURCE_TIFF = 2 };
enum TiffDestinationKind : int { TIFF_DESTINATION_BITMAP = 2 };

// bfSize of the Bitmap that TiffToBmp makes from `size` bytes of TIFF data at `data`, known
// from the header and directory alone. TIFF_OK with `bfSize` set, or TIFF_UNSUPPORTED.
int TiffBitmapSize(const std::uint8_t* data, std::size_t size, std::uint32_t& bfSize);

// Converts the source into `destination`, which the caller has allocated zero-filled and at
// least as large as the result (TiffBitmapSize, or the byte count for a plain copy); bytes
// behind the result are left alone.
//  - With a `path`, the whole file is read into `source` first (TIFF_UNREADABLE when that
//    fails) and its size counts; otherwise the first `byteCount` bytes of `source` do.
//  - TIFF_SOURCE_BITMAP -> TIFF_DESTINATION_BITMAP copies those bytes unchanged.
//  - TIFF_SOURCE_TIFF -> TIFF_DESTINATION_BITMAP converts the TIFF.
//  - Any other pair gives TIFF_BAD_PAIR.
int TiffToBmp(Bitmap& source, int sourceKind, Bitmap& destination, int destinationKind,
              const char* path, std::size_t byteCount);

}  // namespace vrn
