/*
 * Checks the run-length decoder at two levels. DecodeRle is run over hand-made streams while a
 * RecordingSink logs each pixel it paints, so each case compares the painted list and the reason
 * decoding stopped. ExpandRleDib is given whole BMP blocks from BuildBmp, and its uncompressed
 * output is read back through ReadBitmapHeader and compared byte for byte. In the painted tuples,
 * row numbers grow with each end of line or upward delta.
 */
#include "imaging/Rle.h"

#include "BmpBuilder.h"
#include "platform/Endian.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace vrn;
using namespace vrn::test;

namespace {

using Painted = std::tuple<std::uint32_t, std::uint32_t, int>;  // x, row, index

// Keeps paints in call order, so a case checks order and repeats as well as positions.
struct RecordingSink final : RlePixelSink {
    std::vector<Painted> painted;
    void paint(std::uint32_t x, std::uint32_t row, std::uint8_t index) override
    {
        painted.emplace_back(x, row, index);
    }
};

// One decoder run: the stream, the picture size it is clipped to, every expected paint in order,
// and the RleEnd that should end it.
struct StreamCase {
    const char* name;
    int bitCount;
    std::uint32_t width, height;
    Bytes stream;
    std::vector<Painted> expected;
    RleEnd end;
};

}  // namespace

TEST(DecodeRle, FollowsTheRunLengthRulesAndClipsDamagedStreams)
{
    // Trace of the delta case: a run of one 7 paints (0,0) and leaves x at 1, the delta moves 2
    // right and 1 up to (3,1), and a run of one 8 paints there. In the "delta past the row" case,
    // x jumps to 255 on a two-pixel row, so the run of 3 paints nothing until end of line resets x
    // to 0 on row 1.
    const StreamCase cases[] = {
        {"rle8 run, end of line, end of bitmap", 8, 4, 2, {0x03, 0x05, 0x00, 0x00, 0x00, 0x01},
         {{0, 0, 5}, {1, 0, 5}, {2, 0, 5}}, RleEnd::EndMarker},
        {"rle4 run alternates high and low nibble", 4, 4, 1, {0x04, 0x12, 0x00, 0x01},
         {{0, 0, 1}, {1, 0, 2}, {2, 0, 1}, {3, 0, 2}}, RleEnd::EndMarker},
        {"rle4 absolute run of 3 consumes 2 bytes", 4, 8, 1, {0x00, 0x03, 0x12, 0x30, 0x02, 0x45, 0x00, 0x01},
         {{0, 0, 1}, {1, 0, 2}, {2, 0, 3}, {3, 0, 4}, {4, 0, 5}}, RleEnd::EndMarker},
        {"rle8 odd absolute run skips a pad byte", 8, 8, 1, {0x00, 0x03, 0x0A, 0x0B, 0x0C, 0x00, 0x01, 0x09, 0x00, 0x01},
         {{0, 0, 10}, {1, 0, 11}, {2, 0, 12}, {3, 0, 9}}, RleEnd::EndMarker},
        {"delta keeps the column and moves up", 8, 8, 4, {0x01, 0x07, 0x00, 0x02, 0x02, 0x01, 0x01, 0x08, 0x00, 0x01},
         {{0, 0, 7}, {3, 1, 8}}, RleEnd::EndMarker},
        {"end of line starts the next row at column 0", 8, 4, 2, {0x02, 0x01, 0x00, 0x00, 0x01, 0x02, 0x00, 0x01},
         {{0, 0, 1}, {1, 0, 1}, {0, 1, 2}}, RleEnd::EndMarker},
        {"encoded run past the row is clipped", 8, 3, 2, {0x05, 0x04, 0x01, 0x06, 0x00, 0x01},
         {{0, 0, 4}, {1, 0, 4}, {2, 0, 4}}, RleEnd::EndMarker},
        {"absolute run past the row is clipped", 8, 2, 1, {0x00, 0x03, 0x01, 0x02, 0x03, 0x00, 0x00, 0x01},
         {{0, 0, 1}, {1, 0, 2}}, RleEnd::EndMarker},
        {"end of line past the last row stops", 8, 2, 1, {0x00, 0x00, 0x01, 0x05, 0x00, 0x01}, {},
         RleEnd::PictureFilled},
        {"delta past the last row stops", 8, 2, 2, {0x00, 0x02, 0x00, 0x09, 0x01, 0x01}, {}, RleEnd::PictureFilled},
        {"delta past the row drops later pixels of that row", 8, 2, 2, {0x00, 0x02, 0xFF, 0x00, 0x01, 0x03, 0x00, 0x00, 0x01, 0x04},
         {{0, 1, 4}}, RleEnd::DataExhausted},
        {"stream without end marker", 8, 4, 1, {0x02, 0x03}, {{0, 0, 3}, {1, 0, 3}}, RleEnd::DataExhausted},
        {"odd trailing byte", 8, 4, 1, {0x01, 0x03, 0x00}, {{0, 0, 3}}, RleEnd::DataExhausted},
        {"delta cut short", 8, 4, 1, {0x00, 0x02, 0x01}, {}, RleEnd::DataExhausted},
        {"rle8 absolute run cut short", 8, 8, 1, {0x00, 0x05, 0x01, 0x02}, {{0, 0, 1}, {1, 0, 2}}, RleEnd::DataExhausted},
        {"rle4 absolute run cut short", 4, 8, 1, {0x00, 0x04, 0x12}, {{0, 0, 1}, {1, 0, 2}}, RleEnd::DataExhausted},
        {"zero-width picture paints nothing", 8, 0, 1, {0x03, 0x05, 0x00, 0x01}, {}, RleEnd::EndMarker},
        {"zero-height picture paints nothing", 8, 4, 0, {0x03, 0x05, 0x00, 0x01}, {}, RleEnd::PictureFilled},
    };
    for (const auto& c : cases) {
        RecordingSink sink;
        const RleEnd end = DecodeRle(c.stream.data(), c.stream.size(), c.bitCount, c.width, c.height, sink);
        EXPECT_EQ(sink.painted, c.expected) << c.name;
        EXPECT_EQ(end, c.end) << c.name;
    }
}

TEST(DecodeRle, EmptyOrMissingStreamPaintsNothing)
{
    RecordingSink sink;
    // A null stream paints nothing and ends as exhausted, even when the size says ten bytes.
    EXPECT_EQ(DecodeRle(nullptr, 10, 8, 4, 4, sink), RleEnd::DataExhausted);
    EXPECT_EQ(DecodeRle(nullptr, 0, 4, 4, 4, sink), RleEnd::DataExhausted);
    EXPECT_TRUE(sink.painted.empty());
}

namespace {

Bitmap toBitmap(const Bytes& bytes) { return ByteBlock::copyOf(bytes.data(), bytes.size()); }

}  // namespace

TEST(ExpandRleDib, Rle8BecomesIndexRowsBehindTheFullTable)
{
    BmpSpec spec;
    spec.width = 3;
    spec.height = 2;
    spec.bitCount = 8;
    spec.compression = BI_RLE8;
    spec.colourTable = GreyTable(256);
    // Trace: two 7s and one 9 fill row 0 of width 3, then end of line; an absolute run of 1 2 3
    // with its pad byte fills row 1, then end of picture. Each 3-byte row is padded to 4 bytes,
    // giving 7 7 9 0 and 1 2 3 0.
    spec.pixels = {0x02, 0x07, 0x01, 0x09, 0x00, 0x00, 0x00, 0x03, 0x01, 0x02, 0x03, 0x00, 0x00, 0x01};
    const Bytes file = BuildBmp(spec);

    const Bitmap out = ExpandRleDib(toBitmap(file));
    ASSERT_EQ(out.size(), 54u + 1024u + 2 * 4);
    const BitmapHeader h = ReadBitmapHeader(out);
    EXPECT_EQ(h.bitCount, 8);
    EXPECT_EQ(h.compression, BI_RGB);
    // With BI_RGB, a sizeImage of 0 means the row size follows from width, height and depth, so
    // the compressed stream length is not carried over.
    EXPECT_EQ(h.sizeImage, 0u);
    EXPECT_EQ(h.offBits, 54u + 1024u);
    EXPECT_EQ(h.fileSize, out.size());
    EXPECT_EQ(h.width, 3);
    EXPECT_EQ(h.height, 2);
    // The 256-entry, 1024-byte table comes through unchanged behind the 54 header bytes.
    EXPECT_TRUE(std::equal(file.begin() + 54, file.begin() + 54 + 1024, out.data() + 54));
    const Bytes rows(out.data() + h.offBits, out.data() + out.size());
    EXPECT_EQ(rows, (Bytes{7, 7, 9, 0, 1, 2, 3, 0}));
}

TEST(ExpandRleDib, Rle4KeepsNibblesAndCopiesOnlyTheColoursUsed)
{
    BmpSpec spec;
    spec.width = 5;
    spec.height = 1;
    spec.bitCount = 4;
    spec.compression = BI_RLE4;
    spec.clrUsed = 3;
    spec.colourTable = {0x000000, 0xFF0000, 0x00FF00};
    // Trace: a run of 3 from 0x12 gives 1 2 1. The absolute run 2 2 3 fills columns 3 and 4, and
    // its third nibble falls past width 5. Packed two per byte with the high nibble first, this
    // gives 0x12 0x12 0x20, padded to 4 bytes.
    spec.pixels = {0x03, 0x12, 0x00, 0x03, 0x22, 0x30, 0x00, 0x01};
    const Bitmap out = ExpandRleDib(toBitmap(BuildBmp(spec)));
    // Only the 3 colours used, 12 bytes, sit between the header and the row, so offBits is 66.
    ASSERT_EQ(out.size(), 54u + 12u + 4u);
    const BitmapHeader h = ReadBitmapHeader(out);
    EXPECT_EQ(h.offBits, 66u);
    EXPECT_EQ(h.compression, BI_RGB);
    EXPECT_EQ(h.clrUsed, 3u);
    const Bytes row(out.data() + 66, out.data() + out.size());
    EXPECT_EQ(row, (Bytes{0x12, 0x12, 0x20, 0x00}));
}

TEST(ExpandRleDib, RefusesWhatItCannotExpandSafely)
{
    BmpSpec rle8;
    rle8.width = 2;
    rle8.height = 1;
    rle8.bitCount = 8;
    rle8.compression = BI_RLE8;
    rle8.colourTable = GreyTable(16);  // colours used 0 asks for 256 entries
    rle8.pixels = {0x02, 0x01, 0x00, 0x01};
    EXPECT_TRUE(ExpandRleDib(toBitmap(BuildBmp(rle8))).empty()) << "table cut short";

    BmpSpec plain = rle8;
    plain.compression = BI_RGB;
    plain.colourTable = GreyTable(256);
    EXPECT_TRUE(ExpandRleDib(toBitmap(BuildBmp(plain))).empty()) << "not compressed";

    BmpSpec huge = rle8;
    huge.colourTable = GreyTable(256);
    // At the largest positive width and height, the expanded rows could not fit any block, so an
    // empty result is expected.
    huge.width = 0x7FFFFFFF;
    huge.height = 0x7FFFFFFF;
    EXPECT_TRUE(ExpandRleDib(toBitmap(BuildBmp(huge))).empty()) << "absurd size";

    EXPECT_TRUE(ExpandRleDib(Bitmap{}).empty());
}

TEST(ExpandRleDib, StreamOffsetBeyondTheBlockLeavesIndexZero)
{
    BmpSpec spec;
    spec.width = 2;
    spec.height = 1;
    spec.bitCount = 8;
    spec.compression = BI_RLE8;
    spec.clrUsed = 2;
    spec.colourTable = {0, 0xFFFFFF};
    spec.pixels = {0x02, 0x01, 0x00, 0x01};
    Bytes file = BuildBmp(spec);
    // Moves the stream offset past the end of this small block. The output keeps its full layout,
    // and its row stays at index 0.
    writeLe32(&file[BF_OFFBITS], 5000);
    const Bitmap out = ExpandRleDib(toBitmap(file));
    ASSERT_EQ(out.size(), 54u + 8u + 4u);
    EXPECT_EQ(Bytes(out.data() + 62, out.data() + 66), (Bytes{0, 0, 0, 0}));
}
