#pragma once
// The processing library's steps, in the order the pipeline runs them: tone curves, level
// stretch, quantisation into a level image (one byte 0..15 per pixel, 0 darkest), colour
// attachment with packing into the printer's 1-bit or 8-bit picture.
//
// Pixel areas are 24-bit rows (blue, green, red), stored bottom row first; `rowSize` is the
// padded size of one stored row. A level image is written over the start of the pixel area
// it came from, with rows of BitmapRowSize(8, width) bytes.

#include "imaging/Bitmap.h"
#include "imaging/ImgError.h"
#include "imaging/PixelRowReader.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <type_traits>
#include <vector>

namespace vrn {

// ---- Channel tables -------------------------------------------------------------------

// What the blue, green and red byte of a pixel become, one table per channel. The pipeline
// folds the tone curves and the level stretch into one set, so that the quantisers read each
// source pixel once instead of rewriting the picture twice before them.
struct ChannelTables {
    std::uint8_t blue[256], green[256], red[256];
};

ChannelTables IdentityTables();
// True when the tables change no value (tone level 3 on a picture whose channels already
// span 0..255): the quantisers then work on the bytes themselves.
bool IsIdentity(const ChannelTables& tables);

// Every pixel's channels through the tables; `target` may be `source` (in place).
void MapChannels(const ChannelTables& tables, const std::uint8_t* source, std::uint8_t* target,
                 std::int32_t width, std::int32_t height, std::size_t rowSize);

// ---- Tone curves ----------------------------------------------------------------------

using ToneCurve = std::array<std::uint8_t, 256>;

// Level 1..5 selects gamma 0.40, 0.70, 1.00, 1.30, 1.60; any other value is treated as 3.
// Every curve is non-decreasing, which lets the level stretch find its range before the
// curves are applied.
ToneCurve BuildToneCurve(int level);

void ApplyToneCurves(int redLevel, int greenLevel, int blueLevel, std::int32_t width,
                     std::int32_t height, std::size_t rowSize, std::uint8_t* pixels);

// ---- Level stretch --------------------------------------------------------------------

struct ChannelRange {
    std::uint8_t minimum = 255, maximum = 0;
};
struct ChannelRanges {
    ChannelRange blue, green, red;
};

// Smallest and largest value of each channel over the picture (both cores on large ones).
ChannelRanges FindChannelRanges(const std::uint8_t* pixels, std::int32_t width, std::int32_t height,
                                std::size_t rowSize);
// The same over rows read by `reader` (or in memory at `pixels` without one); the result code
// of ForPixelChunks.
int FindChannelRanges(const std::uint8_t* pixels, const PixelRowReader* reader, std::int32_t width,
                      std::int32_t height, std::size_t rowSize, ChannelRanges& ranges);

// Rows read through another reader, with the channel ranges of every row it has read so far,
// so that a pass can find the ranges while it works on the rows. Several threads may read.
class RangeTakingReader final : public PixelRowReader {
public:
    RangeTakingReader(const PixelRowReader& source, std::int32_t width, std::size_t rowSize);
    bool read(std::int32_t y, std::int32_t count, std::uint8_t* buffer) const override;
    ChannelRanges ranges() const;

private:
    const PixelRowReader& source_;
    std::int32_t width_;
    std::size_t rowSize_;
    mutable std::mutex mutex_;
    mutable ChannelRanges ranges_;
    mutable std::atomic<bool> full_{false};
};

// The stretch of one channel whose values span `range`, as a table over 0..255.
void BuildStretchTable(const ChannelRange& range, std::uint8_t (&table)[256]);

// Spreads each channel over 0..255 and writes the result into `target` (same layout).
void StretchLevels(const std::uint8_t* source, std::uint8_t* target, std::int32_t width,
                   std::int32_t height, std::size_t rowSize);

// ---- Quantisation into a level image --------------------------------------------------

// The 16 class colours; a class number doubles as the pixel's brightness level (0 darkest).
// Blue and green take two values, red four, and every combination exists.
struct ClassColour {
    std::uint8_t blue, green, red;
};
inline constexpr std::array<ClassColour, 16> kClassPalette = {{
    {0, 0, 0},     {255, 0, 0},     {0, 0, 85},     {255, 0, 85},
    {0, 255, 0},   {0, 0, 170},     {255, 255, 0},  {255, 0, 170},
    {0, 255, 85},  {0, 0, 255},     {255, 255, 85}, {255, 0, 255},
    {0, 255, 170}, {255, 255, 170}, {0, 255, 255},  {255, 255, 255},
}};

// Class number of a reduced colour: [blue 0/1][green 0/1][red 0..3 for 0, 85, 170, 255].
struct ReducedClassTable {
    std::uint8_t classOf[2][2][4] = {};
    constexpr ReducedClassTable()
    {
        for (int k = 0; k < 16; ++k)
            classOf[kClassPalette[k].blue / 255][kClassPalette[k].green / 255]
                   [kClassPalette[k].red / 85] = static_cast<std::uint8_t>(k);
    }
};
inline constexpr ReducedClassTable kReducedClasses{};

// One quantising pass: 24-bit rows read through channel tables, level rows written. The two
// areas may be the same memory when the level rows are no wider apart than the pixel rows:
// level x of a row lies at or before the bytes of pixel x, so each pixel is read before its
// bytes are reused.
//
// With a `reader` the pixel rows are read on demand (a large source file streamed instead of
// held whole), and `pixels` is not used.
struct LevelPass {
    const std::uint8_t* pixels;
    std::size_t pixelRowSize;
    std::uint8_t* levels;
    std::size_t levelRowSize;
    std::int32_t width, height;
    const ChannelTables* tables;
    const PixelRowReader* reader = nullptr;
    // The picture row of the pass's row 0, for a pass over a band of the picture: the ordered
    // dither's matrix follows the picture's rows.
    std::int32_t firstRow = 0;
};

// Rows [y, y + count) of the pass's pixels: where they lie in memory, or read into `buffer`
// (count x pixelRowSize bytes) when the pass has a reader. Null when reading fails.
inline const std::uint8_t* PassPixelRows(const LevelPass& pass, std::int32_t y, std::int32_t count,
                                         std::uint8_t* buffer)
{
    if (!pass.reader)
        return pass.pixels + static_cast<std::size_t>(y) * pass.pixelRowSize;
    return pass.reader->read(y, count, buffer) ? buffer : nullptr;
}

// How much of a streamed source a pass reads at once: a few dozen rows, well within the
// second-level cache.
constexpr std::size_t kReadChunkBytes = std::size_t{256} << 10;

// The calling thread's buffer for reading rows, at least `bytes` long, or null when memory
// fails. A pass reads many pieces of its rows; each thread keeps its buffer for the next ones,
// so that the pieces do not fetch fresh memory over and over.
std::uint8_t* ReadChunkBuffer(std::size_t bytes);

// Rows [begin, end) of pixel rows `rowSize` bytes apart, chunk by chunk: visit(y, count, rows)
// with `rows` pointing at row y. Rows in memory come as one chunk; a reader's rows are read
// into a buffer of about kReadChunkBytes. A visit that returns a bool stops the reading with
// false. IMG_OK, ERR_MEMORY without a buffer, or ERR_FORMAT when reading fails.
template <typename Visit>
int ForPixelChunks(const std::uint8_t* pixels, const PixelRowReader* reader, std::size_t rowSize,
                   std::int32_t begin, std::int32_t end, Visit visit)
{
    const auto goOn = [&](std::int32_t y, std::int32_t count, const std::uint8_t* rows) {
        if constexpr (std::is_void_v<decltype(visit(y, count, rows))>) {
            visit(y, count, rows);
            return true;
        } else {
            return static_cast<bool>(visit(y, count, rows));
        }
    };
    if (begin >= end)
        return IMG_OK;
    if (!reader) {
        goOn(begin, end - begin, pixels + static_cast<std::size_t>(begin) * rowSize);
        return IMG_OK;
    }
    const auto chunkRows = static_cast<std::int32_t>(rowSize >= kReadChunkBytes ? 1 : kReadChunkBytes / rowSize);
    std::uint8_t* buffer = ReadChunkBuffer(static_cast<std::size_t>(chunkRows) * rowSize);
    if (!buffer)
        return ERR_MEMORY;
    for (std::int32_t y = begin; y < end; y += chunkRows) {
        const std::int32_t count = end - y < chunkRows ? end - y : chunkRows;
        if (!reader->read(y, count, buffer))
            return ERR_FORMAT;
        if (!goOn(y, count, buffer))
            break;
    }
    return IMG_OK;
}

// Methods 0 and 1 work out the levels of a stretch of this many pixels into a local buffer and
// then copy them over the row's start. The stretch's levels lie before its pixels' bytes, so
// every pixel is read before anything is written over it, and because the buffer cannot
// overlap the pixels the compiler may vectorise the loop instead of guarding it against the
// in-place writes. A multiple of 4, so that every stretch starts at dither phase 0.
constexpr std::int32_t kLevelStretch = 64;

// Rows [begin, end) of `pass`, row by row: levelsOfRow(row, pixels, levels) writes the levels
// of one row over the start of its level row (which may be its own pixel row); `row` is its row
// in the picture (the pass's firstRow on). The result code of ForPixelChunks.
template <typename RowLevels>
int QuantiseRows(const LevelPass& pass, std::int32_t begin, std::int32_t end, RowLevels levelsOfRow)
{
    return ForPixelChunks(pass.pixels, pass.reader, pass.pixelRowSize, begin, end,
                          [&](std::int32_t first, std::int32_t count, const std::uint8_t* rows) {
        for (std::int32_t y = first; y < first + count; ++y)
            levelsOfRow(pass.firstRow + y, rows + static_cast<std::size_t>(y - first) * pass.pixelRowSize,
                        pass.levels + static_cast<std::size_t>(y) * pass.levelRowSize);
    });
}

// The levels of row y's `width` pixels, stretch by stretch: levelsOf(y, pixels, levels, count)
// writes the levels of `count` pixels into the local buffer `levels`. Always built into its
// caller, so that a vector clone calling it runs it as that clone.
template <typename StretchLevels>
[[gnu::always_inline]] inline void LevelRowByStretch(std::int32_t y, const std::uint8_t* p, std::uint8_t* level,
                                                     std::int32_t width, StretchLevels& levelsOf)
{
    std::uint8_t stretch[kLevelStretch];
    for (std::int32_t x = 0; x < width; x += kLevelStretch) {
        const std::int32_t n = width - x < kLevelStretch ? width - x : kLevelStretch;
        levelsOf(y, p + 3 * static_cast<std::size_t>(x), stretch, n);
        std::memcpy(level + x, stretch, static_cast<std::size_t>(n));
    }
}

// Rows [begin, end) of `pass`, stretch by stretch (see LevelRowByStretch).
template <typename StretchLevels>
int QuantiseByStretch(const LevelPass& pass, std::int32_t begin, std::int32_t end, StretchLevels levelsOf)
{
    return QuantiseRows(pass, begin, end, [&](std::int32_t y, const std::uint8_t* p, std::uint8_t* level) {
        LevelRowByStretch(y, p, level, pass.width, levelsOf);
    });
}

// Methods 0 and 1 for rows [begin, end); each row stands on its own. The result code of
// ForPixelChunks.
int GreyLevelRows(const LevelPass& pass, std::int32_t begin, std::int32_t end);
int OrderedDitherRows(const LevelPass& pass, std::int32_t begin, std::int32_t end);
// Method 2 over the whole picture: IMG_OK, ERR_MEMORY when its error rows cannot be had, or
// ERR_FORMAT when the pass's reader fails. Each row depends on the one before, so a wide
// picture runs on two threads, which take the rows in turn, each row a little behind the one
// before it; the reader is then called from both threads at once, each with a buffer of its
// own.
int ErrorDiffusionRows(const LevelPass& pass);
// The same on `threads` threads (1 or 2) whatever the picture's size, for comparing the two;
// it takes one when a second cannot be had or the level rows would overwrite another row's
// pixels.
int ErrorDiffusionRows(const LevelPass& pass, int threads);

// Method 2 over a picture handed over a band of rows at a time, in order from row 0, each
// band's pass counting its rows from 0 and holding its pixels in memory: the errors carried
// from one band into the next stay here between the calls, so the bands together get the
// levels of the whole picture. Every band but the last must have a multiple of
// kDiffusionBandRows rows. One call at a time, on the calling thread.
class ErrorDiffusionBands {
public:
    static constexpr std::int32_t kDiffusionBandRows = 6;

    explicit ErrorDiffusionBands(std::int32_t width);  // throws std::bad_alloc
    ~ErrorDiffusionBands();
    ErrorDiffusionBands(const ErrorDiffusionBands&) = delete;
    ErrorDiffusionBands& operator=(const ErrorDiffusionBands&) = delete;

    // IMG_OK, or ERR_PARAMS for a pass of another width or with a reader.
    int next(const LevelPass& pass);

private:
    std::int32_t width_;
    std::unique_ptr<std::int16_t[]> errorRows_;
};

// The steps one by one, with the level image in rows of BitmapRowSize(8, width) bytes.
// Method 0, in place.
void QuantiseGreyLevels(std::int32_t width, std::int32_t height, std::size_t rowSize,
                        std::uint8_t* pixels);

// Method 1. `target` may not overlap `source`.
void QuantiseOrderedDither(const std::uint8_t* source, std::uint8_t* target, std::int32_t height,
                           std::int32_t width, std::size_t rowSize);

// Method 2. `target` may not overlap `source`. False when the error planes cannot be had.
bool QuantiseErrorDiffusion(const std::uint8_t* source, std::uint8_t* target,
                            std::int32_t height, std::int32_t width, std::size_t rowSize);

// ---- Colour attachment and packing ----------------------------------------------------

// Colour-table entry (blue, green, red) of a COLORREF the library knows; anything else is
// black.
ClassColour PaletteColourOf(std::uint32_t colour);

// Result picture for `colourCount` colours (ink count + 1, white last). With a level table
// (manual attachment) every level picks its colour from the table, otherwise from block
// thresholds. Empty when memory fails.
Bitmap AttachAndPack(std::int32_t width, std::int32_t height, std::int64_t colourCount,
                     const std::uint32_t* colours, const std::uint8_t* levels,
                     const std::uint16_t* levelTable);

// The same, turning `block`, whose level image starts at `levelsOffset` with rows
// `levelRowSize` bytes apart (at least BitmapRowSize(8, width)), into the result picture
// itself; a block too small for the result is replaced by a new one. False, with the block
// untouched or freed, when memory fails.
bool AttachAndPackInPlace(Bitmap& block, std::size_t levelsOffset, std::size_t levelRowSize,
                          std::int32_t width, std::int32_t height, std::int64_t colourCount,
                          const std::uint32_t* colours, const std::uint16_t* levelTable);

// Blocks of 42 x 42 pixels for automatic attachment; a picture narrower or lower than one
// block is a single block. Block row 0 is the bottom of the picture (the first stored rows),
// so the short last block row is the top one.
constexpr std::int32_t kBlockSize = 42;
struct BlockGrid {
    std::int32_t columns = 0, rows = 0;
    std::int32_t lastColumnWidth = 0, lastRowHeight = 0;
    std::int32_t blockWidth(std::int32_t column) const { return column == columns - 1 ? lastColumnWidth : kBlockSize; }
    std::int32_t blockHeight(std::int32_t row) const { return row == rows - 1 ? lastRowHeight : kBlockSize; }
};
BlockGrid BlockGridOf(std::int32_t width, std::int32_t height);

// Brightness class (1..10, or kUndetermined) of one block of a level image.
constexpr std::uint8_t kUndetermined = 255;
std::uint8_t AnalyseBlock(const std::uint8_t* levels, std::size_t levelRowSize, std::int32_t x0,
                          std::int32_t y0, std::int32_t blockWidth, std::int32_t blockHeight);

// Colour index of level `level` in a block with threshold `threshold`: with one ink (two
// colours) 1 white from the threshold up, else 0 ink; with two inks 0 the darker ink,
// 1 the lighter ink, 2 white.
std::uint8_t AutomaticIndex(int level, int threshold, std::int64_t colourCount);

// Threshold 1..10 of every block, row by row from the bottom (index row x columns + column);
// a level v is white with one ink when v >= threshold. The tables are small (one entry per
// block); running out of memory for them throws std::bad_alloc.
std::vector<std::uint8_t> BlockThresholds(const std::uint8_t* levels, std::int32_t width,
                                          std::int32_t height);
// The same for level rows `levelRowSize` bytes apart.
std::vector<std::uint8_t> BlockThresholds(const std::uint8_t* levels, std::size_t levelRowSize,
                                          std::int32_t width, std::int32_t height);

// The same one block row at a time, for a picture worked band by band.
// Analyses of the blocks of block row `row` into `analysis` (grid.columns entries); `levels`
// is the first level row of that block row.
void AnalyseBlockRow(const std::uint8_t* levels, std::size_t levelRowSize, const BlockGrid& grid, std::int32_t row,
                     std::uint8_t* analysis);
// Thresholds of one block row after the other, from the bottom, each from the analyses of the
// block rows below it, itself and above it (null where there is none). Only construction
// allocates (and may throw std::bad_alloc).
class BlockRowThresholds {
public:
    explicit BlockRowThresholds(std::int32_t columns);
    const std::vector<std::uint8_t>& next(const std::uint8_t* below, const std::uint8_t* current,
                                          const std::uint8_t* above);

private:
    std::vector<std::uint8_t> undetermined_, below_, thresholds_;
    std::vector<std::int32_t> nearestRight_;
};

// The result picture block row by block row, for a conversion that holds only a few block rows
// of levels at a time: the header on its own, then each block row's level rows packed in place.
// The picture must be one that AttachAndPack can make (offBits() + rowSize() x height within a
// block). Construction may throw std::bad_alloc.
class BandPacker {
public:
    // Automatic attachment when `levelTable` is null.
    BandPacker(std::int32_t width, std::int32_t height, std::int64_t colourCount, const std::uint32_t* colours,
               const std::uint16_t* levelTable);
    ~BandPacker();
    BandPacker(const BandPacker&) = delete;
    BandPacker& operator=(const BandPacker&) = delete;

    const BlockGrid& grid() const { return grid_; }
    // Whether each block row needs its thresholds (automatic attachment).
    bool automatic() const { return automatic_; }
    std::uint64_t offBits() const { return offBits_; }
    std::uint64_t rowSize() const { return rowSize_; }
    // File header, information header and colour table: offBits() bytes.
    std::vector<std::uint8_t> header() const;
    // The level rows of block row `row` at `levels`, `levelRowSize` apart, packed into rows of
    // rowSize() bytes one after the other from `levels`. `thresholds` holds the block row's
    // grid().columns thresholds (not read without automatic()). One call at a time.
    void pack(std::uint8_t* levels, std::size_t levelRowSize, std::int32_t row, const std::uint8_t* thresholds);

private:
    struct State;
    std::int32_t width_, height_;
    std::int64_t colourCount_;
    BlockGrid grid_;
    bool automatic_;
    std::uint64_t rowSize_, offBits_;
    std::unique_ptr<State> state_;
};

// ---- The whole conversion -------------------------------------------------------------

class ReplacingFile;

// One conversion request, whichever entry point it came through.
struct ProcessRequest {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t inkCount = 0;
    const std::uint32_t* colours = nullptr;
    std::int32_t method = 0;
    std::int32_t redLevel = 3, greenLevel = 3, blueLevel = 3;
    std::int32_t depth = 0;
    const std::uint16_t* levelTable = nullptr;  // manual attachment; null = automatic
};

// Range checks of the record, without touching the last image error: 0 or ERR_PARAMS.
int ValidateRequest(const ProcessRequest& request);

// Loads, converts and packs `source`. On failure the result is empty and `code` holds the
// reason (also left in the last image error).
Bitmap ProcessPicture(const char* source, const ProcessRequest& request, int& code);

// Whether ConvertBandsToFile takes the request: one or two inks, and a result no larger than a
// block.
bool ConvertsBandByBand(const ProcessRequest& request);
// Such a request's result from rows read through `reader` (`pixelRowSize` apart, the request's
// size) straight into `out`, block row by block row: each block row's levels are worked out,
// analysed, packed and written while the next ones are read, on both cores, so that neither the
// level image nor the result is ever held whole. Method 2's block rows are diffused one after
// the other, in turn on either core, the other core reading and packing meanwhile. The bytes
// are those ProcessPicture gives with the same tables. IMG_OK, ERR_FORMAT when reading fails,
// ERR_MEMORY, or ERR_WRITE.
int ConvertBandsToFile(const PixelRowReader& reader, std::size_t pixelRowSize, const ProcessRequest& request,
                       const ChannelTables& tables, ReplacingFile& out);

// The complete call of the file-writing entry points: validation in order, conversion,
// writing `output`. Returns the result code.
int ProcessToFile(const char* source, const ProcessRequest* request, const char* output);

}  // namespace vrn
