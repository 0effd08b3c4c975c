/*
 * Reads the 54-byte file and information headers of a Bitmap into a BitmapHeader, each field
 * little-endian at its BitmapField offset.
 */
#include "imaging/Bitmap.h"

#include "platform/Endian.h"

namespace vrn {

BitmapHeader ReadBitmapHeader(const std::uint8_t* data, std::size_t size)
{
    BitmapHeader h;
    // A null block, one under 54 bytes, or one without the magic yields the default header: valid
    // false and every field zero. Nothing else is checked, so offsets and sizes stay as the file
    // states them.
    if (!data || size < kHeaderSize || readLe16(data + BF_TYPE) != kBitmapMagic)
        return h;
    h.valid = true;
    h.fileSize = readLe32(data + BF_SIZE);
    h.offBits = readLe32(data + BF_OFFBITS);
    h.infoSize = readLe32(data + BI_SIZE);
    h.width = readLe32s(data + BI_WIDTH);
    h.height = readLe32s(data + BI_HEIGHT);
    h.planes = readLe16(data + BI_PLANES);
    h.bitCount = readLe16(data + BI_BITCOUNT);
    h.compression = readLe32(data + BI_COMPRESSION);
    h.sizeImage = readLe32(data + BI_SIZEIMAGE);
    h.xPelsPerMeter = readLe32s(data + BI_XPELS);
    h.yPelsPerMeter = readLe32s(data + BI_YPELS);
    h.clrUsed = readLe32(data + BI_CLRUSED);
    h.clrImportant = readLe32(data + BI_CLRIMPORTANT);
    return h;
}

}  // namespace vrn
