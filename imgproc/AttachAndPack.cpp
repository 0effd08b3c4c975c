#include "imgproc/ImgProc.h"
#include "imgproc/VectorClones.h"

#include "platform/Endian.h"
#include "platform/RowRanges.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

namespace vrn {
namespace {

constexpr ClassColour kWhite{255, 255, 255};
constexpr std::uint8_t kWhiteIndexOneInk = 1;

int Luminance(const ClassColour& c) { return (38 * c.red + 75 * c.green + 14 * c.blue) >> 7; }

// Colour index per level value (0..15).
using LevelMap = std::array<std::uint8_t, 16>;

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

// The maps of `count` blocks from their thresholds. Thousands of blocks share a handful of
// thresholds, so each threshold's map is worked out once.
void ThresholdLevelMaps(const std::uint8_t* thresholds, std::size_t count, std::int64_t colourCount, LevelMap* maps)
{
    std::array<LevelMap, 256> mapOf;
    std::array<bool, 256> known{};
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t threshold = thresholds[i];
        if (!known[threshold]) {
            ThresholdLevelMap(threshold, colourCount, mapOf[threshold]);
            known[threshold] = true;
        }
        maps[i] = mapOf[threshold];
    }
}

// Level maps of all blocks: one map per block column and block row (a single map for manual
// attachment).
struct BlockMaps {
    BlockGrid grid;
    std::vector<LevelMap> maps;  // row x columns + column, or one
    const LevelMap& of(std::int32_t row, std::int32_t column) const
    {
        return maps.size() == 1 ? maps[0] : maps[static_cast<std::size_t>(row) * grid.columns + column];
    }
};

// With one ink a map only tells white from ink: 1 for a white level, 0 for ink.
LevelMap WhiteMapOf(const LevelMap& map)
{
    LevelMap white{};
    for (int v = 0; v < 16; ++v)
        white[v] = map[v] == kWhiteIndexOneInk ? 1 : 0;
    return white;
}

// `count` levels of one block through its map. A map is sixteen bytes, so a byte shuffle maps
// sixteen levels at once; a level above 15 takes its low four bits, as a lookup always has.
// Where the block is no multiple of sixteen wide, its last sixteen levels are mapped once more
// rather than one by one: `out` is not `levels`, so mapping a level twice gives the same byte.
// Always built into its caller, so that each of the caller's clones has its own.
[[gnu::always_inline]] inline void MapLevels(const LevelMap& map, const std::uint8_t* levels,
                                             std::uint8_t* __restrict out, std::int32_t count)
{
#if defined(__GNUC__) && !defined(__clang__)
    using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
    if (count >= 16) {
        Bytes16 table;
        std::memcpy(&table, map.data(), sizeof table);
        const auto shuffleAt = [&](std::int32_t i) {
            Bytes16 v;
            std::memcpy(&v, levels + i, sizeof v);
            const Bytes16 mapped = __builtin_shuffle(table, v);
            std::memcpy(out + i, &mapped, sizeof mapped);
        };
        for (std::int32_t i = 0; i + 16 <= count; i += 16)
            shuffleAt(i);
        if (count % 16 != 0)
            shuffleAt(count - 16);
        return;
    }
#endif
    for (std::int32_t i = 0; i < count; ++i)
        out[i] = map[levels[i] & 15u];
}

// One level row through the maps of its blocks. The vector clone is picked by an indirect
// call, which, made for every block, cost about as much as the mapping itself.
VRN_VECTOR_CLONES void MapRowLevels(const BlockMaps& blocks, std::int32_t blockRow, const std::uint8_t* levels,
                                    std::uint8_t* __restrict out)
{
    for (std::int32_t column = 0, x = 0; column < blocks.grid.columns; ++column) {
        const std::int32_t blockWidth = blocks.grid.blockWidth(column);
        MapLevels(blocks.of(blockRow, column), levels + x, out + x, blockWidth);
        x += blockWidth;
    }
}

// Eight 0/1 bytes as one byte, the first most significant. Multiplying by 2^0 + 2^9 + ... +
// 2^63 moves byte i's bit to bit 63 - i of the product; no two terms share a bit, so nothing
// carries into the top byte.
std::uint8_t PackEightBits(const std::uint8_t* bits)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t word;
        std::memcpy(&word, bits, sizeof word);
        return static_cast<std::uint8_t>((word * 0x8040201008040201u) >> 56);
    } else {
        unsigned byte = 0;
        for (int i = 0; i < 8; ++i)
            byte = (byte << 1) | bits[i];
        return static_cast<std::uint8_t>(byte);
    }
}

// Packing rows [begin, end) of the level image, each row into the start of its own level row:
// a row is mapped into a buffer of its own before anything is written over it, and the rows
// stay independent of each other.
struct PackJob {
    std::uint8_t* levels;
    std::size_t levelRowSize;
    std::size_t outRowSize;
    std::int32_t width;
    bool oneBit;  // one ink: bit 1 (most significant first) for white, else a byte per index
    const BlockMaps* blocks;  // with one ink, white maps

    std::int32_t blockRowOf(std::int32_t y) const { return std::min(y / kBlockSize, blocks->grid.rows - 1); }

    void bitRow(std::uint8_t* row, const std::uint8_t* white) const
    {
        const std::int32_t bytes = (width + 7) / 8;
        for (std::int32_t i = 0; i < bytes; ++i)
            row[i] = PackEightBits(white + 8 * i);
        std::fill(row + bytes, row + outRowSize, 0);
    }

    // `mapped` holds width + 8 bytes, the last 8 zero: room for whole bytes of bits, the ones
    // past the width 0.
    void run(std::int32_t begin, std::int32_t end, std::vector<std::uint8_t>& mapped) const
    {
        for (std::int32_t y = begin; y < end; ++y) {
            std::uint8_t* row = levels + static_cast<std::size_t>(y) * levelRowSize;
            MapRowLevels(*blocks, blockRowOf(y), row, mapped.data());
            if (oneBit) {
                bitRow(row, mapped.data());
            } else {
                std::memcpy(row, mapped.data(), static_cast<std::size_t>(width));
                std::fill(row + width, row + outRowSize, 0);
            }
        }
    }
};

// Packed rows, each at the start of its level row, moved together into rows `rowSize` apart.
// Packed rows are never wider than level rows, so in row order each one moves to or before
// where it was packed; as wide as the level rows, they are already in place.
void CloseUpPackedRows(std::uint8_t* levels, std::size_t levelRowSize, std::size_t rowSize, std::int32_t height)
{
    for (std::int32_t y = 1; y < height && rowSize != levelRowSize; ++y)
        std::memmove(levels + static_cast<std::size_t>(y) * rowSize, levels + static_cast<std::size_t>(y) * levelRowSize,
                     rowSize);
}

bool BlockMapsOf(const std::uint8_t* levels, std::size_t levelRowSize, std::int32_t width,
                 std::int32_t height, std::int64_t colourCount, const Palette& palette,
                 const std::uint16_t* levelTable, BlockMaps& blocks)
{
    blocks.grid = BlockGridOf(width, height);
    try {
        if (levelTable) {
            blocks.maps.resize(1);
            ManualLevelMap(levelTable, colourCount, palette.swapped, blocks.maps[0]);
            return true;
        }
        const std::vector<std::uint8_t> thresholds = BlockThresholds(levels, levelRowSize, width, height);
        blocks.maps.resize(thresholds.size());
        ThresholdLevelMaps(thresholds.data(), thresholds.size(), colourCount, blocks.maps.data());
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void WriteResultHeader(std::uint8_t* block, std::int32_t width, std::int32_t height,
                       std::int64_t colourCount, const Palette& palette, std::uint32_t offBits,
                       std::uint32_t sizeImage)
{
    std::fill(block, block + offBits, 0);
    WriteHeader(block, width, height, static_cast<std::uint32_t>(colourCount), colourCount == 2 ? 1 : 8,
                offBits, sizeImage);
    WriteColourTable(block, palette, colourCount);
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

bool AttachAndPackInPlace(Bitmap& block, std::size_t levelsOffset, std::size_t levelRowSize,
                          std::int32_t width, std::int32_t height, std::int64_t colourCount,
                          const std::uint32_t* colours, const std::uint16_t* levelTable)
{
    if (width <= 0 || height <= 0 || colourCount < 2 || !colours || !block)
        return false;
    const bool oneBit = colourCount == 2;
    const std::uint64_t rowSize = BitmapRowSize(oneBit ? 1 : 8, width);
    // Sizes in 64 bits: a huge ink count or picture must fail the allocation, not wrap.
    const std::uint64_t offBits = kHeaderSize + 4 * static_cast<std::uint64_t>(colourCount);
    const std::uint64_t sizeImage = rowSize * static_cast<std::uint64_t>(height);
    const std::uint64_t levelBytes = levelsOffset + levelRowSize * static_cast<std::uint64_t>(height);
    if (offBits + sizeImage > ByteBlock::kMaxSize || levelRowSize < BitmapRowSize(8, width) ||
        levelBytes > block.size())
        return false;
    const Palette palette = PaletteOf(colourCount, colours);
    std::uint8_t* levels = block.data() + levelsOffset;
    BlockMaps blocks;
    if (!BlockMapsOf(levels, levelRowSize, width, height, colourCount, palette, levelTable, blocks))
        return false;

    if (oneBit)
        for (LevelMap& map : blocks.maps)
            map = WhiteMapOf(map);
    const PackJob job{levels, levelRowSize, static_cast<std::size_t>(rowSize), width, oneBit, &blocks};
    std::vector<std::uint8_t> mapped[kMaxRowRangeParts];
    try {
        for (auto& row : mapped)
            row.assign(static_cast<std::size_t>(width) + 8, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    ForRowRanges(height, levelRowSize, [&](int part, std::int32_t begin, std::int32_t end) { job.run(begin, end, mapped[part]); });
    CloseUpPackedRows(levels, levelRowSize, static_cast<std::size_t>(rowSize), height);

    // The header goes in front of the packed rows; a block without room for both (a picture a
    // few dots wide, a long colour table) hands its rows to a new one.
    const auto total = static_cast<std::size_t>(offBits + sizeImage);
    if (total > block.size()) {
        Bitmap result = ByteBlock::allocate(total, ByteBlock::Fill::Unset);
        if (!result) {
            block.reset();
            return false;
        }
        std::memcpy(result.data() + offBits, levels, static_cast<std::size_t>(sizeImage));
        block = std::move(result);
    } else if (offBits != levelsOffset) {
        std::memmove(block.data() + offBits, levels, static_cast<std::size_t>(sizeImage));
    }
    WriteResultHeader(block.data(), width, height, colourCount, palette, static_cast<std::uint32_t>(offBits),
                      static_cast<std::uint32_t>(sizeImage));
    block.truncate(total);
    return true;
}

struct BandPacker::State {
    Palette palette;
    BlockMaps band;  // the maps of the block row being packed, on a grid one block row high
    std::vector<std::uint8_t> mapped;
};

BandPacker::BandPacker(std::int32_t width, std::int32_t height, std::int64_t colourCount, const std::uint32_t* colours,
                       const std::uint16_t* levelTable)
    : width_(width), height_(height), colourCount_(colourCount), grid_(BlockGridOf(width, height)),
      automatic_(levelTable == nullptr), rowSize_(BitmapRowSize(colourCount == 2 ? 1 : 8, width)),
      offBits_(kHeaderSize + 4 * static_cast<std::uint64_t>(colourCount)), state_(std::make_unique<State>())
{
    State& state = *state_;
    state.palette = PaletteOf(colourCount, colours);
    state.band.grid = grid_;
    state.band.grid.rows = 1;
    state.band.maps.resize(automatic_ ? static_cast<std::size_t>(grid_.columns) : 1);
    if (!automatic_) {
        ManualLevelMap(levelTable, colourCount, state.palette.swapped, state.band.maps[0]);
        if (colourCount == 2)
            state.band.maps[0] = WhiteMapOf(state.band.maps[0]);
    }
    state.mapped.assign(static_cast<std::size_t>(width) + 8, 0);
}

BandPacker::~BandPacker() = default;

std::vector<std::uint8_t> BandPacker::header() const
{
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(offBits_));
    WriteResultHeader(bytes.data(), width_, height_, colourCount_, state_->palette, static_cast<std::uint32_t>(offBits_),
                      static_cast<std::uint32_t>(rowSize_ * static_cast<std::uint64_t>(height_)));
    return bytes;
}

void BandPacker::pack(std::uint8_t* levels, std::size_t levelRowSize, std::int32_t row, const std::uint8_t* thresholds)
{
    State& state = *state_;
    const bool oneBit = colourCount_ == 2;
    if (automatic_) {
        ThresholdLevelMaps(thresholds, state.band.maps.size(), colourCount_, state.band.maps.data());
        if (oneBit)
            for (LevelMap& map : state.band.maps)
                map = WhiteMapOf(map);
    }
    const std::int32_t rows = grid_.blockHeight(row);
    state.band.grid.lastRowHeight = rows;
    const PackJob job{levels, levelRowSize, static_cast<std::size_t>(rowSize_), width_, oneBit, &state.band};
    job.run(0, rows, state.mapped);
    CloseUpPackedRows(levels, levelRowSize, static_cast<std::size_t>(rowSize_), rows);
}

Bitmap AttachAndPack(std::int32_t width, std::int32_t height, std::int64_t colourCount,
                     const std::uint32_t* colours, const std::uint8_t* levels,
                     const std::uint16_t* levelTable)
{
    if (width <= 0 || height <= 0 || colourCount < 2 || !colours || !levels)
        return {};
    // The levels go where the result's rows will start, so that packing needs no move.
    const std::uint64_t offBits = kHeaderSize + 4 * static_cast<std::uint64_t>(colourCount);
    const std::uint64_t levelRowSize = BitmapRowSize(8, width);
    const std::uint64_t levelBytes = levelRowSize * static_cast<std::uint64_t>(height);
    if (offBits + levelBytes > ByteBlock::kMaxSize)
        return {};
    Bitmap block = ByteBlock::allocate(static_cast<std::size_t>(offBits + levelBytes), ByteBlock::Fill::Unset);
    if (!block)
        return {};
    std::memcpy(block.data() + offBits, levels, static_cast<std::size_t>(levelBytes));
    if (!AttachAndPackInPlace(block, static_cast<std::size_t>(offBits), static_cast<std::size_t>(levelRowSize),
                              width, height, colourCount, colours, levelTable))
        return {};
    return block;
}

}  // namespace vrn
