/*
 * Exercises the code that turns a palette bitmap into printer bands: checking and flipping its
 * rows, packing the pixels of one palette index as bits in row order or in column order, and
 * picking which palette entries serve as the first and second ink. Pictures come from
 * MakePrinterPicture and are flipped top-down first, so that row 0 of the plane source is the top
 * row. The pack helpers prefill their buffers with 0xAA, so any byte a packer fails to write shows
 * up in the comparisons. Colour selection also sizes the band buffer, which the cases check.
 */
#include "printer/NvCommands.h"
#include "printer/PrinterPlanes.h"

#include "PrinterTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace vrn {
namespace {

using namespace vrn::test;
using Bytes = std::vector<std::uint8_t>;

// Records a test failure when MakePlaneSource rejects the bitmap, but still returns the source, so
// the test goes on.
PlaneSource SourceOf(const Bitmap& bitmap)
{
    PlaneSource source;
    EXPECT_TRUE(MakePlaneSource(bitmap, source));
    return source;
}

Bytes PackRasterBand(const PlaneSource& source, int plane, int r0, int n)
{
    // The band size comes from PackedBandSize for the raster layout, and the 0xAA fill marks any
    // byte the packer leaves untouched.
    Bytes out(static_cast<std::size_t>(PackedBandSize(CommandVariant::Raster, source.width, n)), 0xAA);
    PackRaster(source, plane, r0, n, out.data());
    return out;
}

Bytes PackColumnBand(const PlaneSource& source, int plane, int r0, int n)
{
    Bytes out(static_cast<std::size_t>(PackedBandSize(CommandVariant::Column, source.width, n)), 0xAA);
    PackColumns(source, plane, r0, n, out.data());
    return out;
}

// Ink in the top row and the left column of a 9 x 10 picture, flipped top-down.
Bitmap TopAndLeftEdge(int bitCount, int ink)
{
    // ink is the index on the top row and the left column, and 1 - ink is the index everywhere
    // else; FlipRows then turns the bottom-up rows into top-down order.
    Bitmap bitmap = MakePrinterPicture(9, 10, bitCount, {kBlackRgb, kWhiteRgb},
                                       [ink](int x, int y) { return (x == 0 || y == 0) ? ink : 1 - ink; });
    EXPECT_TRUE(FlipRows(bitmap));
    return bitmap;
}

TEST(PrinterPlanes, FlipRowsPutsTheTopRowFirst)
{
    // Each pixel's index equals its row counted from the top, so after the flip the first byte of
    // row r must be r.
    Bitmap bitmap = MakePrinterPicture(3, 5, 8, {kBlackRgb}, [](int, int y) { return y; });
    ASSERT_TRUE(FlipRows(bitmap));
    const PlaneSource source = SourceOf(bitmap);
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(source.pixels[row * source.stride], row);
}

TEST(PrinterPlanes, RejectsPicturesWhoseRowsDoNotFit)
{
    Bitmap bitmap = MakePrinterPicture(9, 10, 1, {kBlackRgb, kWhiteRgb}, [](int, int) { return 0; });
    // A height of 11 needs more pixel data than the 10-row picture holds, so it is refused; a
    // height of 0 and a bare 20-byte block are refused as well.
    writeLe32(bitmap.data() + BI_HEIGHT, 11);
    PlaneSource source;
    EXPECT_FALSE(MakePlaneSource(bitmap, source));
    EXPECT_FALSE(FlipRows(bitmap));
    writeLe32(bitmap.data() + BI_HEIGHT, 0);
    EXPECT_FALSE(MakePlaneSource(bitmap, source));
    Bitmap tiny = ByteBlock::allocate(20);
    EXPECT_FALSE(MakePlaneSource(tiny, source));
}

TEST(PrinterPlanes, PacksRowsAndColumnsMostSignificantBitFirst)
{
    for (int bitCount : {1, 8}) {
        SCOPED_TRACE(bitCount);
        const Bitmap bitmap = TopAndLeftEdge(bitCount, 1);
        const PlaneSource source = SourceOf(bitmap);
        // Raster rows of 9 pixels take 2 bytes each: the top row is 9 ink bits, 0xFF 0x80, and
        // every other row has only its left pixel, 0x80 0x00.
        Bytes raster = {0xFF, 0x80};
        for (int row = 1; row < 10; ++row)
            raster.insert(raster.end(), {0x80, 0x00});
        EXPECT_EQ(PackRasterBand(source, 1, 0, 10), raster);
        // Columns of 10 pixels take 2 bytes each: the left column is all ink, 0xFF 0xC0, and the
        // other 8 columns have only their top pixel, 0x80 0x00.
        Bytes columns = {0xFF, 0xC0};
        for (int column = 1; column < 9; ++column)
            columns.insert(columns.end(), {0x80, 0x00});
        EXPECT_EQ(PackColumnBand(source, 1, 0, 10), columns);

        // A band further down starts its own bytes at its first row.
        EXPECT_EQ(PackRasterBand(source, 1, 8, 2), (Bytes{0x80, 0x00, 0x80, 0x00}));
        // For rows 8 and 9 in column order, the left column's two ink bits give 0xC0 and each of
        // the other 8 columns gives one 0 byte, which makes 9 bytes in all.
        EXPECT_EQ(PackColumnBand(source, 1, 8, 2), (Bytes{0xC0, 0, 0, 0, 0, 0, 0, 0, 0}));
    }
}

TEST(PrinterPlanes, OneBitPlaneZeroTakesTheClearBits)
{
    // Same picture, ink stored as 0 bits: plane 0 packs exactly what plane 1 packed above.
    const Bitmap inkAsOne = TopAndLeftEdge(1, 1);
    const Bitmap inkAsZero = TopAndLeftEdge(1, 0);
    EXPECT_EQ(PackRasterBand(SourceOf(inkAsZero), 0, 0, 10), PackRasterBand(SourceOf(inkAsOne), 1, 0, 10));
    // A 1-bit picture only has indices 0 and 1, so 10 rows of 2 bytes pack as 20 zero bytes.
    EXPECT_EQ(PackRasterBand(SourceOf(inkAsZero), 2, 0, 10), Bytes(20, 0)) << "no pixel for index 2";
}

TEST(PrinterPlanes, OtherDepthsPackBlank)
{
    Bitmap bitmap = MakePrinterPicture(8, 2, 1, {kBlackRgb, kWhiteRgb}, [](int, int) { return 1; });
    // Only the bit count is changed, so each row keeps its 1-bit size; a 4-bit picture packs as
    // blank bytes, which is one byte per row for these 8-pixel rows.
    writeLe16(bitmap.data() + BI_BITCOUNT, 4);  // 4-bit rows of 8 pixels are 4 bytes, like 1-bit
    EXPECT_EQ(PackRasterBand(SourceOf(bitmap), 1, 0, 2), Bytes(2, 0));
}

TEST(PrinterPlanes, SelectColourPlanes)
{
    const Bitmap oneBitBlackFirst = MakePrinterPicture(8, 1, 1, {kBlackRgb, kWhiteRgb}, [](int, int) { return 0; });
    const Bitmap oneBitWhiteFirst = MakePrinterPicture(8, 1, 1, {kWhiteRgb, kBlackRgb}, [](int, int) { return 0; });
    const Bitmap twoInks = MakePrinterPicture(8, 1, 8, {kBlackRgb, kRedRgb, kWhiteRgb}, [](int, int) { return 0; });
    // plane1 and plane2 are the palette indices where each ink was found. The buffer holds 100
    // bytes per plane, and it is 200 only when a second plane is found and twoPlanes is set, as
    // the two-ink one-band case shows.
    struct Case {
        const char* name;
        const Bitmap& picture;
        PlaneColours colours;
        bool twoPlanes;
        bool ok;
        int plane1, plane2;
        std::uint8_t code;
        std::size_t bufferSize;
    } cases[] = {
        {"black at 0", oneBitBlackFirst, {false, false, kNoColour, kBlackRgb, kNoColour}, true, true, 0, kNoPlane, 0x31, 100},
        {"black at 1", oneBitWhiteFirst, {false, false, kNoColour, kBlackRgb, kNoColour}, true, true, 1, kNoPlane, 0x31, 100},
        {"two inks", twoInks, {false, false, kNoColour, kBlackRgb, kRedRgb}, true, true, 0, 1, 0x31, 200},
        {"two inks, one band", twoInks, {false, false, kNoColour, kBlackRgb, kRedRgb}, false, true, 0, 1, 0x31, 100},
        {"monochrome 2nd", twoInks, {true, false, kRedRgb, kBlackRgb, kRedRgb}, true, true, 1, kNoPlane, 0x32, 100},
        {"monochrome 1st", twoInks, {true, false, kBlackRgb, kBlackRgb, kRedRgb}, true, true, 0, kNoPlane, 0x31, 100},
        {"monochrome logo", twoInks, {true, true, kRedRgb, kBlackRgb, kRedRgb}, true, true, 0, 1, 0x31, 200},
        {"2nd missing", oneBitBlackFirst, {false, false, kNoColour, kBlackRgb, kRedRgb}, true, false, 0, 0, 0, 0},
        {"1st missing", twoInks, {false, false, kNoColour, 0x00FF00, kNoColour}, true, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaneSelection selection;
        // A requested colour that is missing from the palette fails the selection: red in the
        // black-and-white picture, and 0x00FF00 in the two-ink picture.
        ASSERT_EQ(SelectColourPlanes(c.colours, SourceOf(c.picture), 100, c.twoPlanes, selection), c.ok);
        if (!c.ok)
            continue;
        EXPECT_EQ(selection.plane1, c.plane1);
        EXPECT_EQ(selection.plane2, c.plane2);
        EXPECT_EQ(selection.colourCode1, c.code);
        EXPECT_EQ(selection.buffer.size(), c.bufferSize);
    }
}

TEST(PrinterPlanes, PaletteSearchStaysInsideTheBlock)
{
    // A used-colour count far beyond the two entries present must not make the search read
    // the pixel rows as palette entries.
    // Rows of 00 00 FF 00 would read as a red entry right behind the two real ones.
    Bitmap bitmap = MakePrinterPicture(8, 4, 8, {kBlackRgb, kWhiteRgb}, [](int x, int) { return x % 4 == 2 ? 255 : 0; });
    // BI_CLRUSED claims 200 entries while only two are stored, and paletteCount must drop to the
    // two entries that are really there.
    writeLe32(bitmap.data() + BI_CLRUSED, 200);
    const PlaneSource source = SourceOf(bitmap);
    EXPECT_EQ(source.paletteCount, 2);
    PlaneSelection selection;
    EXPECT_FALSE(SelectColourPlanes({false, false, kNoColour, kRedRgb, kNoColour}, source, 10, false, selection));
}

}  // namespace
}  // namespace vrn
