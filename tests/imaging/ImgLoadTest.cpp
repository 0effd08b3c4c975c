/*
 * Tests ImgLoad on BMP files built field by field: every depth and compression must come back in
 * the working format (24 bits, bottom-up, a 54-byte header, no table), a stored 24-bit file comes
 * back byte for byte, and each refused file gives an empty bitmap with ERR_SOURCE or ERR_FORMAT as
 * the last error. loadFile writes kUntouched into the last error before each load, so a successful
 * case can check that nothing was written there.
 */
#include "imaging/ImgError.h"
#include "imaging/ImgFile.h"

#include "BmpBuilder.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace vrn;
using namespace vrn::test;

namespace {

// Sentinel for the last error: a successful load must leave it in place.
constexpr int kUntouched = -12345;

Bitmap loadFile(const std::string& name, const Bytes& bytes)
{
    ImgSetLastError(kUntouched);
    // Most cases reuse one file name, and each write replaces the file before it is loaded.
    return ImgLoad(WriteScratchFile(name, bytes).c_str());
}

void expectWorkingFormat(const Bitmap& bmp, int w, int h)
{
    const BitmapHeader hd = ReadBitmapHeader(bmp);
    ASSERT_TRUE(hd.valid);
    // For w 3 and h 2 rows are 12 bytes, so sizeImage is 24 and the whole block 78 bytes.
    const std::uint32_t sizeImage = static_cast<std::uint32_t>(BitmapRowSize(24, w) * h);
    EXPECT_EQ(hd.bitCount, 24);
    EXPECT_EQ(hd.compression, BI_RGB);
    EXPECT_EQ(hd.offBits, 54u);
    EXPECT_EQ(hd.infoSize, 40u);
    EXPECT_EQ(hd.planes, 1);
    EXPECT_EQ(hd.width, w);
    EXPECT_EQ(hd.height, h);
    EXPECT_EQ(hd.sizeImage, sizeImage);
    EXPECT_EQ(hd.fileSize, sizeImage + 54);
    EXPECT_EQ(hd.clrUsed, 0u);
    // The block ends where the file size says, with nothing behind it.
    EXPECT_EQ(bmp.size(), sizeImage + 54u);
}

// Pixels of a working-format picture, bottom row first.
std::vector<Bgr> pixelsOf(const Bitmap& bmp)
{
    const BitmapHeader h = ReadBitmapHeader(bmp);
    std::vector<Bgr> out;
    for (int row = 0; row < h.height; ++row)
        for (int x = 0; x < h.width; ++x)
            out.push_back(PixelAt(bmp, x, row));
    return out;
}

constexpr Bgr kBlack{0, 0, 0}, kWhite{255, 255, 255}, kRed{0, 0, 255}, kGreen{0, 255, 0}, kBlue{255, 0, 0};

Bgr grey(std::uint8_t v) { return {v, v, v}; }

// Positional builder for a BmpSpec: table, compression and masks default to none, BI_RGB and none.
BmpSpec spec(std::int32_t w, std::int32_t h, std::uint16_t bits, Bytes pixels, std::vector<std::uint32_t> table = {},
             std::uint32_t compression = BI_RGB, std::vector<std::uint32_t> masks = {})
{
    BmpSpec s;
    s.width = w;
    s.height = h;
    s.bitCount = bits;
    s.pixels = std::move(pixels);
    s.colourTable = std::move(table);
    s.compression = compression;
    s.masks = std::move(masks);
    return s;
}

struct DepthCase {
    const char* name;
    BmpSpec bmp;
    // Kept apart from bmp.height because a top-down source has a negative height while the
    // result's is positive.
    int height;  // of the result, always bottom-up
    std::vector<Bgr> pixels;
};

}  // namespace

TEST(ImgLoad, ConvertsEveryDepthToTheWorkingFormat)
{
    // Bgr form of the table entry 0xFF8000, which the table stores as 0x00RRGGBB.
    const Bgr orange{0x00, 0x80, 0xFF};
    const DepthCase cases[] = {
        {"1 bit, most significant bit first", spec(3, 2, 1, {0xA0, 0, 0, 0, 0x40, 0, 0, 0}, {0xFF8000, 0x0000FF}), 2,
         {kBlue, orange, kBlue, orange, kBlue, orange}},
        {"4 bit, high nibble first", spec(3, 1, 4, {0x12, 0x30, 0, 0}, GreyTable(16)), 1,
         {grey(0x11), grey(0x22), grey(0x33)}},
        {"8 bit through the table", spec(2, 1, 8, {5, 15, 0, 0}, GreyTable(16)), 1, {grey(0x55), grey(0xFF)}},
        {"8 bit index beyond the table present is black", spec(2, 1, 8, {1, 2, 0, 0}, {0x000000, 0xFFFFFF}), 1,
         {kWhite, kBlack}},
        {"16 bit default masks, odd width pads rows to 8 bytes",
         spec(3, 2, 16, {0xFF, 0x7F, 0x00, 0x7C, 0xE0, 0x03, 0, 0, 0x1F, 0x00, 0x00, 0x00, 0x10, 0x42, 0, 0}), 2,
         {kWhite, kRed, kGreen, kBlue, kBlack, {131, 131, 131}}},  // 16 * 255 / 31
        {"16 bit 5-6-5 bit fields scale each channel by 255/maximum",
         spec(3, 1, 16, {0x00, 0xF8, 0xE0, 0x07, 0x41, 0x08, 0, 0}, {}, BI_BITFIELDS, {0xF800, 0x07E0, 0x001F}), 1,
         {kRed, kGreen, {8, 8, 8}}},
        {"16 bit mask 0 gives channel 0",
         spec(1, 1, 16, {0xFF, 0xFF, 0, 0}, {}, BI_BITFIELDS, {0xF800, 0x07E0, 0}), 1, {{0, 255, 255}}},
        {"32 bit default masks", spec(1, 1, 32, {0x33, 0x22, 0x11, 0x99}), 1, {{0x33, 0x22, 0x11}}},
        {"32 bit masks in the upper bytes shift by 24, 16, 8",
         spec(1, 1, 32, {0x00, 0xCC, 0xBB, 0xAA}, {}, BI_BITFIELDS, {0xFF000000, 0x00FF0000, 0x0000FF00}), 1,
         {{0xCC, 0xBB, 0xAA}}},
        {"32 bit wide mask keeps the low 8 bits unscaled",
         spec(1, 1, 32, {0x34, 0x12, 0x00, 0x00}, {}, BI_BITFIELDS, {0, 0xFFFF, 0}), 1, {{0, 0x34, 0}}},
        {"RLE8 through the table, unreached pixels black",
         spec(3, 2, 8, {0x02, 0x01, 0x00, 0x00, 0x00, 0x02, 0x02, 0x00, 0x01, 0x02, 0x00, 0x01}, {0, 0xFFFFFF, 0x0000FF},
              BI_RLE8),
         2, {kWhite, kWhite, kBlack, kBlack, kBlack, kBlue}},
        {"RLE4 through the table", spec(4, 1, 4, {0x04, 0x12, 0x00, 0x01}, {0, 0xFF0000, 0x00FF00}, BI_RLE4), 1,
         {kRed, kGreen, kRed, kGreen}},
        {"RLE8 runs past the row and the picture are clipped",
         spec(2, 1, 8, {0x09, 0x01, 0x00, 0x00, 0x09, 0x02, 0x00, 0x00, 0x09, 0x02}, {0, 0xFFFFFF, 0xFF0000}, BI_RLE8),
         1, {kWhite, kWhite}},
        {"top-down 8 bit is turned over", spec(1, -2, 8, {1, 0, 0, 0, 0, 0, 0, 0}, {0, 0xFFFFFF}), 2, {kBlack, kWhite}},
        {"top-down RLE8 is turned over", spec(1, -2, 8, {0x01, 0x01, 0x00, 0x01}, {0, 0xFFFFFF}, BI_RLE8), 2,
         {kBlack, kWhite}},
        {"top-down 24 bit is converted", spec(1, -2, 24, {1, 2, 3, 0, 4, 5, 6, 0}), 2, {{4, 5, 6}, {1, 2, 3}}},
        {"24 bit without the last row's padding is converted", spec(1, 2, 24, {1, 2, 3, 0, 4, 5, 6}), 2,
         {{1, 2, 3}, {4, 5, 6}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bitmap bmp = loadFile("depth.bmp", BuildBmp(c.bmp));
        ASSERT_FALSE(bmp.empty()) << "error " << ImgGetLastError();
        // c.height rather than c.bmp.height, since top-down cases store a negative height.
        expectWorkingFormat(bmp, c.bmp.width, c.height);
        EXPECT_EQ(pixelsOf(bmp), c.pixels);
        // A successful load must not write the last error.
        EXPECT_EQ(ImgGetLastError(), kUntouched);
    }
}

TEST(ImgLoad, TwentyFourBitFileComesBackByteForByte)
{
    // Three pixels take 9 bytes, padded to 12 per row.
    BmpSpec s = spec(3, 2, 24, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 0, 0});
    // Six zero bytes between the 54-byte header and the pixels, which must survive the load.
    s.offBits = 60;  // a gap behind the header, kept as it is
    Bytes file = BuildBmp(s);
    // Fields that a converted header clears, as the next test shows, must survive here because a
    // stored 24-bit file is returned unconverted.
    writeLe32(&file[BI_XPELS], 2835);
    writeLe16(&file[BF_RESERVED1], 0x1234);
    file.push_back(0xAB);  // trailing bytes stay too
    // The upper-case extension is also accepted.
    const Bitmap bmp = loadFile("same.BMP", file);
    ASSERT_EQ(bmp.size(), file.size());
    EXPECT_EQ(Bytes(bmp.data(), bmp.data() + bmp.size()), file);
}

TEST(ImgLoad, ConvertedHeaderKeepsTheFileHeaderReservedFields)
{
    Bytes file = BuildBmp(spec(1, 1, 8, {1, 0, 0, 0}, {0, 0xFFFFFF}));
    writeLe16(&file[BF_RESERVED1], 0x1234);
    writeLe16(&file[BF_RESERVED2], 0x5678);
    writeLe32(&file[BI_XPELS], 2835);
    // A .rle name holding uncompressed 8-bit data still loads: the header's compression field
    // decides how the pixels are read.
    const Bitmap bmp = loadFile("reserved.rle", file);
    ASSERT_FALSE(bmp.empty());
    EXPECT_EQ(readLe16(bmp.data() + BF_RESERVED1), 0x1234);
    EXPECT_EQ(readLe16(bmp.data() + BF_RESERVED2), 0x5678);
    // The reserved fields are copied into the converted header, while the horizontal resolution
    // comes back 0.
    EXPECT_EQ(readLe32(bmp.data() + BI_XPELS), 0u);
}

namespace {

struct RefusalCase {
    const char* name;
    std::string fileName;
    Bytes bytes;
    int error;
};

// Takes the bytes by value so each case changes its own copy.
Bytes withField32(Bytes b, std::size_t at, std::uint32_t v)
{
    writeLe32(&b[at], v);
    return b;
}

}  // namespace

TEST(ImgLoad, RefusesWithTheReasonInTheLastError)
{
    // Four 8-bit pixels make exactly 4 bytes per row, so there is no padding.
    const Bytes grey8 = BuildBmp(spec(4, 4, 8, Bytes(16, 1), GreyTable(256)));
    const Bytes rle8 = BuildBmp(spec(4, 4, 8, {0x04, 0x01, 0x00, 0x01}, GreyTable(256), BI_RLE8));
    const Bytes plain24 = BuildBmp(spec(2, 2, 24, Bytes(16, 7)));
    Bytes notBm = plain24;
    // Breaks the first byte of the BM magic.
    notBm[0] = 'X';
    // Each extension case carries a valid 24-bit file, so ERR_SOURCE comes from the name alone;
    // each fault in the content gives ERR_FORMAT.
    const RefusalCase cases[] = {
        {".jpeg is not a known extension", "photo.jpeg", plain24, ERR_SOURCE},
        {".tif", "scan.tif", plain24, ERR_SOURCE},
        {"logo file", "logo.QLF", plain24, ERR_SOURCE},
        {"no extension", "picture", plain24, ERR_SOURCE},
        {"empty file", "empty.bmp", {}, ERR_FORMAT},
        {"shorter than the headers", "short.bmp", Bytes(plain24.begin(), plain24.begin() + 40), ERR_FORMAT},
        {"not BM", "magic.bmp", notBm, ERR_FORMAT},
        {"8 bit without a colour table", "notable.bmp", BuildBmp(spec(2, 1, 8, {0, 1, 0, 0})), ERR_FORMAT},
        {"1 bit without a colour table", "notable1.bmp", BuildBmp(spec(2, 1, 1, {0, 0, 0, 0})), ERR_FORMAT},
        {"4 bit without a colour table", "notable4.bmp", BuildBmp(spec(2, 1, 4, {0, 0, 0, 0})), ERR_FORMAT},
        {"unknown depth", "depth2.bmp", withField32(grey8, BI_BITCOUNT, 2), ERR_FORMAT},
        {"8 bit with RLE4", "mixed.bmp", withField32(grey8, BI_COMPRESSION, BI_RLE4), ERR_FORMAT},
        {"16 bit with RLE8", "rle16.bmp", BuildBmp(spec(1, 1, 16, {0, 0, 0, 0}, {}, BI_RLE8)), ERR_FORMAT},
        {"1 bit with bit fields", "bf1.bmp", withField32(BuildBmp(spec(2, 1, 1, {0, 0, 0, 0}, {0, 1})), BI_COMPRESSION, 3),
         ERR_FORMAT},
        {"bit fields cut short", "bf16.bmp", BuildBmp(spec(1, 1, 16, {0, 0, 0, 0}, {}, BI_BITFIELDS, {0xF800})),
         ERR_FORMAT},
        {"truncated pixel rows", "trunc.bmp", Bytes(grey8.begin(), grey8.end() - 5), ERR_FORMAT},
        {"truncated 24 bit rows", "trunc24.bmp", Bytes(plain24.begin(), plain24.end() - 4), ERR_FORMAT},
        {"pixel offset beyond the file", "offset.bmp", withField32(grey8, BF_OFFBITS, 1u << 31), ERR_FORMAT},
        {"RLE offset beyond the file", "offset.rle", withField32(rle8, BF_OFFBITS, 5000), ERR_FORMAT},
        {"width 0", "w0.bmp", withField32(grey8, BI_WIDTH, 0), ERR_FORMAT},
        {"height 0", "h0.bmp", withField32(grey8, BI_HEIGHT, 0), ERR_FORMAT},
        {"negative width", "wneg.bmp", withField32(grey8, BI_WIDTH, static_cast<std::uint32_t>(-4)), ERR_FORMAT},
        {"most negative height", "hmin.bmp", withField32(grey8, BI_HEIGHT, 0x80000000u), ERR_FORMAT},
        {"huge 1 bit picture in a small file", "huge1.bmp",
         withField32(withField32(BuildBmp(spec(1, 1, 1, {0, 0, 0, 0}, {0, 1})), BI_WIDTH, 0x7FFFFFFF), BI_HEIGHT,
                     0x7FFFFFFF),
         ERR_FORMAT},
        {"huge 24 bit picture in a small file", "huge24.bmp", withField32(plain24, BI_HEIGHT, 0x40000000), ERR_FORMAT},
        {"RLE picture beyond any block", "huge.rle", withField32(withField32(rle8, BI_WIDTH, 100000), BI_HEIGHT, 100000),
         ERR_FORMAT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bitmap bmp = loadFile(c.fileName, c.bytes);
        EXPECT_TRUE(bmp.empty());
        EXPECT_EQ(ImgGetLastError(), c.error);
    }
}

TEST(ImgLoad, MissingFileAndMissingPathAreRefused)
{
    ImgSetLastError(kUntouched);
    // A .bmp name with no file behind it is a format error, not a source error.
    EXPECT_TRUE(ImgLoad((WriteScratchFile("x.bmp", {}) + ".gone.bmp").c_str()).empty());
    EXPECT_EQ(ImgGetLastError(), ERR_FORMAT);
    ImgSetLastError(kUntouched);
    // A null path, by contrast, gives ERR_SOURCE.
    EXPECT_TRUE(ImgLoad(nullptr).empty());
    EXPECT_EQ(ImgGetLastError(), ERR_SOURCE);
}
