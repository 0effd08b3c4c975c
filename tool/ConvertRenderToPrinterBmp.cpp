/*
 * Turns a 24-bit rendering into the bitmap the printer takes: one ink gives a 1-bit picture with a
 * two-entry table (ink, white), and a second ink gives an 8-bit picture with three entries (first
 * ink, second ink, white). TableColourOf picks each ink's table entry from a state colour.
 * newPrinterBitmap lays out the headers for the chosen depth. ConvertRenderToPrinterBmp fills in
 * the table and then maps every source pixel to an index, row by row, in the source's own row
 * order.
 */
#include "tool/Pipeline.h"
#include "tool/PrinterBitmap.h"

#include "platform/Endian.h"

namespace vrn {

TableColour TableColourOf(std::uint32_t colour)
{
    // Only these three values get a colour of their own; any other value, kNoColour included,
    // gives an all-zero entry.
    switch (colour) {
    case 0x000000FFu: return {0, 0, 255};
    case 0x0000FF00u: return {0, 255, 0};
    case 0x00FF0000u: return {255, 0, 0};
    default: return {0, 0, 0};
    }
}

namespace {

constexpr TableColour kTableWhite{255, 255, 255};

// Table entries are stored blue, green, red, then a zero byte, 4 bytes each.
void writeTableEntry(std::uint8_t* p, const TableColour& colour)
{
    p[0] = colour.blue;
    p[1] = colour.green;
    p[2] = colour.red;
    p[3] = 0;
}

Bitmap newPrinterBitmap(std::int32_t width, std::int32_t height, int bitCount, int tableEntries)
{
    // The pixels start right after the table: with two entries, offBits is kHeaderSize + 8.
    const std::uint32_t offBits = kHeaderSize + 4u * static_cast<std::uint32_t>(tableEntries);
    const std::uint64_t sizeImage = BitmapRowSize(bitCount, width) * static_cast<std::uint64_t>(height);
    Bitmap bitmap = ByteBlock::allocate(static_cast<std::size_t>(offBits + sizeImage));
    if (!bitmap)
        return {};
    std::uint8_t* p = bitmap.data();
    writeLe16(p + BF_TYPE, kBitmapMagic);
    writeLe32(p + BF_SIZE, static_cast<std::uint32_t>(offBits + sizeImage));
    writeLe32(p + BF_OFFBITS, offBits);
    writeLe32(p + BI_SIZE, kInfoHeaderSize);
    writeLe32(p + BI_WIDTH, static_cast<std::uint32_t>(width));
    writeLe32(p + BI_HEIGHT, static_cast<std::uint32_t>(height));
    writeLe16(p + BI_PLANES, 1);
    writeLe16(p + BI_BITCOUNT, static_cast<std::uint16_t>(bitCount));
    writeLe32(p + BI_COMPRESSION, BI_RGB);
    writeLe32(p + BI_SIZEIMAGE, static_cast<std::uint32_t>(sizeImage));
    writeLe32(p + BI_CLRUSED, static_cast<std::uint32_t>(tableEntries));
    writeLe32(p + BI_CLRIMPORTANT, static_cast<std::uint32_t>(tableEntries));
    return bitmap;
}

}  // namespace

Bitmap ConvertRenderToPrinterBmp(const Bitmap& rendering, const ToolState& state)
{
    const BitmapHeader h = ReadBitmapHeader(rendering);
    // Only positive widths and heights are accepted, so a top-down rendering (negative height) is
    // refused.
    if (!h.valid || h.bitCount != 24 || h.width <= 0 || h.height <= 0)
        return {};
    const std::uint64_t srcRow = BitmapRowSize(24, h.width);
    // Every source row must lie inside the block before the loop reads it, otherwise the result is
    // empty.
    if (h.offBits + srcRow * static_cast<std::uint64_t>(h.height) > rendering.size())
        return {};

    // The depth and table size follow whether a second ink is set; the inks themselves do not
    // change them.
    const bool twoInks = state.colours[1] != kNoColour;
    const TableColour first = TableColourOf(state.colours[0]);
    const TableColour second = TableColourOf(state.colours[1]);
    const int bitCount = twoInks ? 8 : 1;
    Bitmap result = newPrinterBitmap(h.width, h.height, bitCount, twoInks ? 3 : 2);
    if (!result)
        return {};
    std::uint8_t* table = result.data() + BMP_COLOUR_TABLE;
    writeTableEntry(table, first);
    if (twoInks) {
        writeTableEntry(table + 4, second);
        writeTableEntry(table + 8, kTableWhite);
    } else {
        writeTableEntry(table + 4, kTableWhite);
    }

    const std::uint64_t dstRow = BitmapRowSize(bitCount, h.width);
    // Reading back the header's offset gives the same offBits that newPrinterBitmap wrote.
    const std::uint32_t dstOff = readLe32(result.data() + BF_OFFBITS);
    for (std::int32_t y = 0; y < h.height; ++y) {
        const std::uint8_t* src = rendering.data() + h.offBits + srcRow * static_cast<std::uint64_t>(y);
        std::uint8_t* dst = result.data() + dstOff + dstRow * static_cast<std::uint64_t>(y);
        for (std::int32_t x = 0; x < h.width; ++x) {
            // Source bytes are taken in file order, which for a 24-bit bitmap is blue, green, red.
            const TableColour pixel{src[3 * x], src[3 * x + 1], src[3 * x + 2]};
            // Pixels matching the first ink get index 0. Those matching the second get 1.
            // Everything else becomes index 2, white. If both inks are equal, the first wins.
            if (twoInks)
                dst[x] = pixel == first ? 0 : pixel == second ? 1 : 2;
            else if (pixel == kTableWhite)
                dst[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
    }
    // In the 1-bit case only white pixels set a bit, so ink pixels rely on the row bytes starting
    // at zero. For x = 9, the bit goes into byte 1 with mask 0x80 >> 1 = 0x40.
    return result;
}

}  // namespace vrn
