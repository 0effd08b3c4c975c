#include "imgproc/ImgProc.h"

#include "platform/Endian.h"

#include <new>
#include <utility>

namespace vrn {
namespace {

constexpr ClassColour kWhite{255, 255, 255};
constexpr std::uint8_t kWhiteIndexOneInk = 1;

int Luminance(const ClassColour& c) { return (38 * c.red + 75 * c.green + 14 * c.blue) >> 7; }

// Colour index per level value (0..15).
using LevelMap = std::uint8_t[16];

struct Palette {
    ClassColour entry[3] = {};
    bool swapped = false;  // the 2nd colour is darker and sits at index 0
};

Palette PaletteOf(std::int64_t colourCount, const std::uint32_t* colours)
{
    Palette palette;
    palette.entry[0] = PaletteColourOf(colours[0]);
    if (colourCount == 2) {
        palette.entry[1] = kWhite;
        return palette;
    }
    palette.entry[1] = PaletteColourOf(colours[1]);
    palette.entry[2] = kWhite;
    if (Luminance(palette.entry[1]) < Luminance(palette.entry[0])) {
        std::swap(palette.entry[0], palette.entry[1]);
        palette.swapped = true;
    }
    return palette;
}

void WriteHeader(std::uint8_t* block, std::int32_t width, std::int32_t height,
                 std::uint32_t colourCount, std::uint16_t bitCount, std::uint32_t offBits,
                 std::uint32_t sizeImage)
{
    writeLe16(block + BF_TYPE, kBitmapMagic);
    writeLe32(block + BF_SIZE, offBits + sizeImage);
    writeLe32(block + BF_OFFBITS, offBits);
    writeLe32(block + BI_SIZE, kInfoHeaderSize);
    writeLe32(block + BI_WIDTH, static_cast<std::uint32_t>(width));
    writeLe32(block + BI_HEIGHT, static_cast<std::uint32_t>(height));
    writeLe16(block + BI_PLANES, 1);
    writeLe16(block + BI_BITCOUNT, bitCount);
    writeLe32(block + BI_COMPRESSION, BI_RGB);
    writeLe32(block + BI_SIZEIMAGE, sizeImage);
    writeLe32(block + BI_CLRUSED, colourCount);
    writeLe32(block + BI_CLRIMPORTANT, colourCount);
}

void WriteColourTable(std::uint8_t* block, const Palette& palette, std::int64_t colourCount)
{
    const int used = colourCount == 2 ? 2 : 3;
    for (int i = 0; i < used; ++i) {
        std::uint8_t* entry = block + BMP_COLOUR_TABLE + 4 * i;
        entry[0] = palette.entry[i].blue;
        entry[1] = palette.entry[i].green;
        entry[2] = palette.entry[i].red;
    }
}

// The result's pixel rows and how to store one colour index.
struct PackedPixels {
    std::uint8_t* pixels;
    std::size_t rowSize;
    bool oneBit;  // one ink: bit 1 for white (index 1), else bit 0; two inks: a byte per index
};

// Writes the colour index of every level in one rectangle of the picture.
void MapRectangle(const std::uint8_t* levels, std::size_t levelRowSize, const PackedPixels& out,
                  std::int32_t x0, std::int32_t y0, std::int32_t width, std::int32_t height,
                  const LevelMap& map)
{
    for (std::int32_t y = y0; y < y0 + height; ++y) {
        const std::uint8_t* level = levels + static_cast<std::size_t>(y) * levelRowSize;
        std::uint8_t* row = out.pixels + static_cast<std::size_t>(y) * out.rowSize;
        if (out.oneBit) {
            for (std::int32_t x = x0; x < x0 + width; ++x) {
                if (map[level[x] & 15] == kWhiteIndexOneInk)
                    row[x >> 3] |= static_cast<std::uint8_t>(0x80u >> (x & 7));
            }
        } else {
            for (std::int32_t x = x0; x < x0 + width; ++x)
                row[x] = map[level[x] & 15];
        }
    }
}

// Manual attachment: level v takes level-table entry v / 2; the high byte serves one ink, the
// low byte two inks, where the table's "1st colour" must keep meaning colours[0] after the
// palette swap.
void ManualLevelMap(const std::uint16_t* levelTable, std::int64_t colourCount, bool swapped,
                    LevelMap& map)
{
    for (int v = 0; v < 16; ++v) {
        const std::uint16_t entry = levelTable[v >> 1];
        if (colourCount == 2) {
            map[v] = static_cast<std::uint8_t>(entry >> 8);
            continue;
        }
        std::uint8_t index = static_cast<std::uint8_t>(entry & 0xFF);
        if (swapped && index < 2)
            index ^= 1;
        map[v] = index;
    }
}

void ThresholdLevelMap(std::uint8_t threshold, std::int64_t colourCount, LevelMap& map)
{
    for (int v = 0; v < 16; ++v)
        map[v] = AutomaticIndex(v, threshold, colourCount);
}

bool AttachByBlocks(const std::uint8_t* levels, std::size_t levelRowSize, std::int32_t width,
                    std::int32_t height, std::int64_t colourCount, const PackedPixels& out)
{
    std::vector<std::uint8_t> thresholds;
    try {
        thresholds = BlockThresholds(levels, width, height);
    } catch (const std::bad_alloc&) {
        return false;
    }
    const BlockGrid grid = BlockGridOf(width, height);
    LevelMap map;
    for (std::int32_t row = 0; row < grid.rows; ++row) {
        for (std::int32_t column = 0; column < grid.columns; ++column) {
            ThresholdLevelMap(thresholds[static_cast<std::size_t>(row) * grid.columns + column],
                              colourCount, map);
            MapRectangle(levels, levelRowSize, out, column * kBlockSize, row * kBlockSize,
                         grid.blockWidth(column), grid.blockHeight(row), map);
        }
    }
    return true;
}

}  // namespace

std::uint8_t AutomaticIndex(int level, int threshold, std::int64_t colourCount)
{
    if (colourCount == 2)
        return level >= threshold ? 1 : 0;
    if (level < 2 * (threshold / 3))
        return 0;
    if (level < threshold + (15 - threshold) / 3)
        return 1;
    return 2;
}

ClassColour PaletteColourOf(std::uint32_t colour)
{
    switch (colour) {
    case 0x000000FF: return {0, 0, 255};
    case 0x0000FF00: return {0, 255, 0};
    case 0x00FF0000: return {255, 0, 0};
    default: return {0, 0, 0};
    }
}

Bitmap AttachAndPack(std::int32_t width, std::int32_t height, std::int64_t colourCount,
                     const std::uint32_t* colours, const std::uint8_t* levels,
                     const std::uint16_t* levelTable)
{
    if (width <= 0 || height <= 0 || colourCount < 2 || !colours || !levels)
        return {};
    const bool oneBit = colourCount == 2;
    const std::uint64_t rowSize = BitmapRowSize(oneBit ? 1 : 8, width);
    // Sizes in 64 bits: a huge ink count or picture must fail the allocation, not wrap.
    const std::uint64_t offBits = kHeaderSize + 4 * static_cast<std::uint64_t>(colourCount);
    const std::uint64_t sizeImage = rowSize * static_cast<std::uint64_t>(height);
    if (offBits + sizeImage > ByteBlock::kMaxSize)
        return {};
    Bitmap result = ByteBlock::allocate(static_cast<std::size_t>(offBits + sizeImage));
    if (!result)
        return {};

    std::uint8_t* block = result.data();
    WriteHeader(block, width, height, static_cast<std::uint32_t>(colourCount), oneBit ? 1 : 8,
                static_cast<std::uint32_t>(offBits), static_cast<std::uint32_t>(sizeImage));
    const Palette palette = PaletteOf(colourCount, colours);
    WriteColourTable(block, palette, colourCount);

    const PackedPixels out{block + offBits, static_cast<std::size_t>(rowSize), oneBit};
    const std::size_t levelRowSize = BitmapRowSize(8, width);
    if (levelTable) {
        LevelMap map;
        ManualLevelMap(levelTable, colourCount, palette.swapped, map);
        MapRectangle(levels, levelRowSize, out, 0, 0, width, height, map);
    } else if (!AttachByBlocks(levels, levelRowSize, width, height, colourCount, out)) {
        return {};
    }
    return result;
}

}  // namespace vrn
