/*
 * Tests JPEG import. Pictures are compressed in memory with libjpeg itself, written to scratch
 * files and loaded through ImgLoad, JpegToBmp or JpegToBmpFile. Colour comes back in the 24-bit
 * bottom-up working format, grey first as an 8-bit picture with a 256-entry grey table,
 * progressive and cut-short scans still decode, and each undecodable input ends empty with
 * ERR_TEMP. Pixels are compared within 6 per channel, because JPEG loses some detail even at
 * quality 100.
 */
#include "imaging/ImgError.h"
#include "imaging/ImgFile.h"
#include "imaging/JpegImport.h"

#include "BmpBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
// The JPEG library's header relies on FILE and size_t being declared before it.
#include <jpeglib.h>

using namespace vrn;
using namespace vrn::test;

namespace {

enum class Kind { Colour, Grey, Cmyk };

// Pixel (x, y) of a test picture, y = 0 the top row: the top half red, the bottom half blue
// in colour; a left-to-right ramp in grey.
void samplePixel(Kind kind, int x, int y, int w, int h, JSAMPLE* out)
{
    switch (kind) {
    case Kind::Colour:
        // Samples are in RGB order, so the top half is red and the bottom half blue.
        out[0] = y < h / 2 ? 255 : 0;
        out[1] = 0;
        out[2] = y < h / 2 ? 0 : 255;
        break;
    // For w 6, column 0 is 0 and column 5 is 255; w must be above 1.
    case Kind::Grey: out[0] = static_cast<JSAMPLE>(x * 255 / (w - 1)); break;
    // The values do not matter: a four-channel picture is expected to be refused.
    case Kind::Cmyk: out[0] = out[1] = out[2] = out[3] = 128; break;
    }
}

// Compresses a test picture with the same library.
Bytes encodeJpeg(Kind kind, int w, int h, bool progressive = false)
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    // jpeg_mem_dest allocates the buffer and updates size as it fills; the buffer is freed below
    // with std::free.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = kind == Kind::Colour ? 3 : kind == Kind::Grey ? 1 : 4;
    cinfo.in_color_space = kind == Kind::Colour ? JCS_RGB : kind == Kind::Grey ? JCS_GRAYSCALE : JCS_CMYK;
    jpeg_set_defaults(&cinfo);
    // Quality 100 keeps the loss within the tolerance of near.
    jpeg_set_quality(&cinfo, 100, TRUE);
    if (progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> line(static_cast<std::size_t>(w) * cinfo.input_components);
    while (cinfo.next_scanline < cinfo.image_height) {
        for (int x = 0; x < w; ++x)
            samplePixel(kind, x, static_cast<int>(cinfo.next_scanline), w, h, &line[x * cinfo.input_components]);
        JSAMPROW rows[1] = {line.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    // Copied out before the compressor is destroyed and the buffer freed.
    Bytes out(buffer, buffer + size);
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return out;
}

// Offset of the frame header's height field (behind marker, length and precision).
std::size_t frameSizeOffset(const Bytes& jpeg)
{
    // Looks for a baseline (C0) or progressive (C2) frame marker; +5 skips the marker, its two
    // length bytes and the precision byte, and height then width follow as big-endian 16-bit
    // values.
    for (std::size_t i = 0; i + 8 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2))
            return i + 5;
    return 0;
}

Bytes withFrameSize(Bytes jpeg, int w, int h)
{
    const std::size_t at = frameSizeOffset(jpeg);
    jpeg[at] = static_cast<std::uint8_t>(h >> 8);
    jpeg[at + 1] = static_cast<std::uint8_t>(h);
    jpeg[at + 2] = static_cast<std::uint8_t>(w >> 8);
    jpeg[at + 3] = static_cast<std::uint8_t>(w);
    return jpeg;
}

constexpr int kUntouched = -12345;

Bitmap loadJpeg(const std::string& name, const Bytes& bytes)
{
    ImgSetLastError(kUntouched);
    return ImgLoad(WriteScratchFile(name, bytes).c_str());
}

bool near(const Bgr& a, const Bgr& b)
{
    // The uint8_t fields are promoted to int, so the differences can be negative and abs applies.
    return std::abs(a.b - b.b) <= 6 && std::abs(a.g - b.g) <= 6 && std::abs(a.r - b.r) <= 6;
}

}  // namespace

TEST(JpegImport, ColourPictureLoadsBottomUpInBlueGreenRed)
{
    const Bitmap bmp = loadJpeg("colour.jpg", encodeJpeg(Kind::Colour, 10, 8));
    ASSERT_FALSE(bmp.empty()) << ImgGetLastError();
    const BitmapHeader h = ReadBitmapHeader(bmp);
    EXPECT_EQ(h.bitCount, 24);
    EXPECT_EQ(h.width, 10);
    EXPECT_EQ(h.height, 8);
    EXPECT_EQ(h.offBits, 54u);
    // Width 10 is 30 bytes padded to 32, times 8 rows.
    EXPECT_EQ(bmp.size(), 54u + 32u * 8u);
    EXPECT_EQ(h.fileSize, bmp.size());
    // Row 0 is the bottom row, which was encoded blue.
    EXPECT_PRED2(near, PixelAt(bmp, 3, 0), (Bgr{255, 0, 0})) << "bottom row is blue";
    EXPECT_PRED2(near, PixelAt(bmp, 3, 7), (Bgr{0, 0, 255})) << "top row is red";
    // Byte 30 of the first stored row is padding.
    EXPECT_EQ(bmp.data()[54 + 30], 0) << "row padding";
    EXPECT_EQ(ImgGetLastError(), kUntouched);
}

TEST(JpegImport, GreyPictureBecomesEightBitsWithAGreyTableThenWorkingFormat)
{
    const Bytes jpeg = encodeJpeg(Kind::Grey, 6, 3);
    const Bitmap eight = JpegToBmp(WriteScratchFile("grey.jpg", jpeg).c_str());
    ASSERT_FALSE(eight.empty());
    const BitmapHeader h8 = ReadBitmapHeader(eight);
    EXPECT_EQ(h8.bitCount, 8);
    // 54 header bytes plus a 256-entry table of 4 bytes each is 1078.
    EXPECT_EQ(h8.offBits, 1078u);
    // Six 8-bit pixels are padded to 8 bytes per row.
    EXPECT_EQ(eight.size(), 1078u + 8u * 3u);
    for (unsigned i = 0; i < 256; ++i) {
        const std::uint8_t* entry = eight.data() + 54 + 4 * i;
        ASSERT_TRUE(entry[0] == i && entry[1] == i && entry[2] == i && entry[3] == 0) << i;
    }

    const Bitmap bmp = loadJpeg("grey.JPG", jpeg);
    ASSERT_FALSE(bmp.empty());
    const BitmapHeader h = ReadBitmapHeader(bmp);
    EXPECT_EQ(h.bitCount, 24);
    EXPECT_EQ(h.offBits, 54u);
    EXPECT_EQ(h.clrUsed, 0u);
    EXPECT_PRED2(near, PixelAt(bmp, 0, 1), (Bgr{0, 0, 0}));
    EXPECT_PRED2(near, PixelAt(bmp, 5, 1), (Bgr{255, 255, 255}));
    const Bgr mid = PixelAt(bmp, 3, 2);
    EXPECT_TRUE(mid.b == mid.g && mid.g == mid.r);
}

TEST(JpegImport, ProgressiveDecodesLikeBaseline)
{
    // 17 by 9 is no multiple of 8, so both decodes must handle partial blocks at the edges.
    const Bitmap baseline = loadJpeg("base.jpg", encodeJpeg(Kind::Colour, 17, 9));
    const Bitmap progressive = loadJpeg("prog.jpg", encodeJpeg(Kind::Colour, 17, 9, true));
    ASSERT_FALSE(baseline.empty());
    ASSERT_EQ(progressive.size(), baseline.size());
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 17; ++x)
            ASSERT_PRED2(near, PixelAt(progressive, x, y), PixelAt(baseline, x, y)) << x << "," << y;
}

TEST(JpegImport, ScanCutShortStillDecodes)
{
    const Bytes whole = encodeJpeg(Kind::Colour, 64, 64);
    const Bytes startOfScan{0xFF, 0xDA};
    const auto scan = std::search(whole.begin(), whole.end(), startOfScan.begin(), startOfScan.end());
    ASSERT_NE(scan, whole.end());
    // Keeps the headers and half of the data from the start of scan onward.
    const Bytes cut(whole.begin(), scan + (whole.end() - scan) / 2);
    const Bitmap bmp = loadJpeg("cut.jpg", cut);
    ASSERT_FALSE(bmp.empty()) << ImgGetLastError();
    EXPECT_EQ(ReadBitmapHeader(bmp).height, 64);
    // Row 63 is the top row, which is decoded first, so it is still red though the end of the data
    // is gone.
    EXPECT_PRED2(near, PixelAt(bmp, 1, 63), (Bgr{0, 0, 255})) << "decoded top row";
}

TEST(JpegImport, UndecodablePicturesFailWithTempError)
{
    const Bytes colour = encodeJpeg(Kind::Colour, 8, 8);
    const Bytes text{'n', 'o', 't', ' ', 'a', ' ', 'j', 'p', 'e', 'g'};
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"four-channel CMYK", encodeJpeg(Kind::Cmyk, 8, 8)},
        {"empty frame size in the header", withFrameSize(colour, 0, 0)},
        {"header cut short", Bytes(colour.begin(), colour.begin() + 40)},
        {"not a JPEG at all", text},
        {"empty file", {}},
        {"frame too large for a block", withFrameSize(colour, 60000, 60000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(loadJpeg("bad.jpg", c.bytes).empty());
        // Unlike a BMP, every JPEG failure, the header included, gives ERR_TEMP.
        EXPECT_EQ(ImgGetLastError(), ERR_TEMP);
    }
    ImgSetLastError(kUntouched);
    // A missing .jpg file also gives ERR_TEMP, where a missing .bmp gives ERR_FORMAT.
    EXPECT_TRUE(ImgLoad((WriteScratchFile("x.jpg", {}) + ".gone.jpg").c_str()).empty());
    EXPECT_EQ(ImgGetLastError(), ERR_TEMP);
}

TEST(JpegImport, JpegToBmpFileWritesTheDecodedBmp)
{
    const std::string jpeg = WriteScratchFile("file.jpg", encodeJpeg(Kind::Colour, 5, 4));
    // Writes an empty file only to obtain a scratch path for the output.
    const std::string bmpPath = WriteScratchFile("file-out.bmp", {});
    ASSERT_TRUE(JpegToBmpFile(jpeg.c_str(), bmpPath.c_str()));
    const Bitmap written = ImgReadFile(bmpPath.c_str());
    const Bitmap decoded = JpegToBmp(jpeg.c_str());
    ASSERT_EQ(written.size(), decoded.size());
    EXPECT_TRUE(std::equal(written.data(), written.data() + written.size(), decoded.data()));

    // A folder that does not exist, an empty output path and a source that is no JPEG all return
    // false.
    EXPECT_FALSE(JpegToBmpFile(jpeg.c_str(), (bmpPath + ".missing-dir/out.bmp").c_str()));
    EXPECT_FALSE(JpegToBmpFile(jpeg.c_str(), ""));
    EXPECT_FALSE(JpegToBmpFile(bmpPath.c_str(), (bmpPath + ".2").c_str())) << "a BMP is no JPEG";
}
