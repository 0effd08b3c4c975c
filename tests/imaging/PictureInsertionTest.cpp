// Pictures as an image object takes them in: files by their extension, and packed bitmaps and
// TIFF data from the clipboard.

#include "imaging/PictureInsertion.h"

#include "imaging/Tiff.h"

#include "BmpBuilder.h"
#include "TiffBuilder.h"

#include <gtest/gtest.h>

namespace vrn::test {
namespace {

BmpSpec Spec(std::int32_t width, std::uint16_t bitCount, Bytes pixels, std::vector<std::uint32_t> table = {},
             std::uint32_t compression = BI_RGB, std::vector<std::uint32_t> masks = {}, std::uint32_t clrUsed = 0)
{
    BmpSpec spec;
    spec.width = width;
    spec.bitCount = bitCount;
    spec.pixels = std::move(pixels);
    spec.colourTable = std::move(table);
    spec.compression = compression;
    spec.masks = std::move(masks);
    spec.clrUsed = clrUsed;
    return spec;
}

Bytes BytesOf(const Bitmap& bitmap) { return Bytes(bitmap.data(), bitmap.data() + bitmap.size()); }

// The BMP file without its 14-byte file header, as the clipboard carries a bitmap.
Bytes PackedDib(const Bytes& file) { return Bytes(file.begin() + kFileHeaderSize, file.end()); }

TEST(LoadInsertedPicture, BmpFilesStayAsReadOtherTypesArriveIn24Bits)
{
    // An 8-bit run-length picture: one row of two pixels, colour 1 then end of picture.
    const Bytes rle = BuildBmp(Spec(2, 8, {2, 1, 0, 1}, GreyTable(256), BI_RLE8));
    EXPECT_EQ(BytesOf(LoadInsertedPicture(WriteScratchFile("insert.bmp", rle).c_str())), rle);

    const Bitmap converted = LoadInsertedPicture(WriteScratchFile("insert.rle", rle).c_str());
    const BitmapHeader header = ReadBitmapHeader(converted);
    EXPECT_EQ(header.bitCount, 24);
    EXPECT_EQ(header.compression, BI_RGB);
    EXPECT_EQ(PixelAt(converted, 1, 0), (Bgr{0x11, 0x11, 0x11}));

    EXPECT_FALSE(LoadInsertedPicture(WriteScratchFile("insert.png", rle).c_str()));
    EXPECT_FALSE(LoadInsertedPicture(WriteScratchFile("empty.bmp", {}).c_str()));
}

TEST(DibToBitmap, FileHeaderPointsPastHeaderMasksAndColourTable)
{
    const struct {
        const char* what;
        BmpSpec spec;
        std::uint32_t offBits;
    } cases[] = {
        {"8 bits, colours used 0", Spec(1, 8, {7, 0, 0, 0}, GreyTable(256)), 1078},
        {"8 bits, 16 colours used", Spec(1, 8, {7, 0, 0, 0}, GreyTable(16), BI_RGB, {}, 16), 118},
        {"1 bit", Spec(1, 1, {0x80, 0, 0, 0}, GreyTable(2)), 62},
        {"24 bits", Spec(1, 24, {1, 2, 3, 0}), 54},
        // Deeper pictures have no table unless colours used says so; bit fields add three masks.
        {"16 bits with bit fields", Spec(2, 16, {1, 2, 3, 4}, {}, BI_BITFIELDS, {0xF800, 0x07E0, 0x001F}), 66},
        {"24 bits, 2 colours used", Spec(1, 24, {1, 2, 3, 0}, GreyTable(2), BI_RGB, {}, 2), 62},
        {"32 bits", Spec(1, 32, {1, 2, 3, 0}), 54},
    };
    for (const auto& c : cases) {
        const Bytes file = BuildBmp(c.spec);
        const Bitmap bitmap = DibToBitmap(PackedDib(file));
        const BitmapHeader header = ReadBitmapHeader(bitmap);
        ASSERT_TRUE(header.valid) << c.what;
        EXPECT_EQ(header.offBits, c.offBits) << c.what;
        EXPECT_EQ(header.fileSize, file.size()) << c.what;
        // Apart from the file header the bytes are the clipboard's.
        EXPECT_EQ(BytesOf(bitmap), file) << c.what;
    }
}

TEST(DibToBitmap, RefusesDataShorterThanItsHeadersSay)
{
    const Bytes file = BuildBmp(Spec(1, 8, {7, 0, 0, 0}, GreyTable(256)));
    const Bytes dib = PackedDib(file);
    const Bytes cases[] = {
        {},
        Bytes(dib.begin(), dib.begin() + 30),    // shorter than the information header
        Bytes(dib.begin(), dib.begin() + 1000),  // the colour table is cut
        [&] { Bytes b = dib; b[0] = 20; return b; }(),  // no header of that size exists
    };
    for (const Bytes& data : cases)
        EXPECT_FALSE(DibToBitmap(data)) << data.size();
}

TEST(ConvertClipboardPicture, PackedBitmapsAndTiffBecomeBitmapsOtherFormatsAreRefused)
{
    const Bytes file = BuildBmp(Spec(1, 24, {1, 2, 3, 0}));
    Bitmap picture;
    ASSERT_EQ(ConvertClipboardPicture(PackedDib(file), CLIPBOARD_DIB, picture), CLIPBOARD_PICTURE_OK);
    EXPECT_EQ(BytesOf(picture), file);

    TiffBuilder tiff(false);
    tiff.singleStrip(8, 1, 1, {0xF0});
    ASSERT_EQ(ConvertClipboardPicture(tiff.build(), CLIPBOARD_TIFF, picture), CLIPBOARD_PICTURE_OK);
    const BitmapHeader header = ReadBitmapHeader(picture);
    EXPECT_EQ(header.bitCount, 1);
    EXPECT_EQ(header.width, 8);

    EXPECT_EQ(ConvertClipboardPicture({}, CLIPBOARD_TIFF, picture), TIFF_UNSUPPORTED);
    EXPECT_FALSE(picture);
    EXPECT_EQ(ConvertClipboardPicture(PackedDib(file), CLIPBOARD_BITMAP, picture), CLIPBOARD_PICTURE_UNSUPPORTED_FORMAT);
    EXPECT_FALSE(picture);
}

}  // namespace
}  // namespace vrn::test
