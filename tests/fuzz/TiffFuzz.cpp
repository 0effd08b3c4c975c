// TIFF data as the editor's clipboard route converts it: the size first, then the conversion
// into a zero-filled block of exactly that size.

#include "FuzzSupport.h"

#include "imaging/Bitmap.h"
#include "imaging/Tiff.h"

using namespace vrn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t bfSize = 0;
    const int sized = TiffBitmapSize(data, size, bfSize);
    Bitmap source = Bitmap::copyOf(data, size);
    if (sized != TIFF_OK || !source)
        return 0;
    Bitmap destination = Bitmap::allocate(bfSize);
    if (!destination)
        return 0;
    if (TiffToBmp(source, TIFF_SOURCE_TIFF, destination, TIFF_DESTINATION_BITMAP, nullptr, size) == TIFF_OK) {
        const BitmapHeader h = ReadBitmapHeader(destination);
        fuzz::Require(h.valid && h.fileSize == bfSize, "a converted TIFF is the bitmap its size announced");
    }
    return 0;
}
