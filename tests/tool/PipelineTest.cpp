/*
 * Tests the picture side of the tool on a 1000x300 gradient BMP. A source preview fits or cuts the
 * picture to a 256-pixel panel, and a processed preview is derived from it. The print image is
 * produced in the printer's palette format, and the ink rates are reported on it.
 * PrepareSourcePreview runs before PrepareProcessedPreview, which uses the temporary files the
 * source step leaves. A source that cannot be read must make every later step fail with the
 * unreadable-file message. Smaller helpers are checked on hand-made pictures of a few pixels.
 */
#include "tool/Pipeline.h"
#include "tool/PrinterBitmap.h"
#include "tool/ToolStrings.h"

#include "ToolTestSupport.h"

#include <QImage>
#include <gtest/gtest.h>

namespace vrn {
namespace {

using test::MakePicture24;
using test::PixelAt;

// Red rises with x and green with y, reaching 255 at x=999 and y=299; blue stays at 0x40.
std::uint32_t gradient(int x, int y) { return static_cast<std::uint32_t>(((x * 255 / 999) << 16) | ((y * 255 / 299) << 8) | 0x40); }

BitmapHeader headerOf(const Bitmap& bitmap) { return ReadBitmapHeader(bitmap); }

class PicturePipelineTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::PrepareState(state_, folder_, 576);
        state_.sourcePath = folder_.file("picture.bmp");
        test::WriteBitmap(state_.sourcePath, MakePicture24(1000, 300, gradient));
        state_.sourceType = 1;
    }

    test::TempFolder folder_;
    ToolState state_;
    PreviewPanels panels_;  // 258-pixel panels: a = 256
};

TEST_F(PicturePipelineTest, PreviewsFitAndCutThePictureToThePanel)
{
    ASSERT_TRUE(PrepareSourcePreview(state_, panels_));
    EXPECT_EQ(state_.sourceWidth, 1000);
    EXPECT_EQ(state_.sourceHeight, 300);
    // Fit scales to the panel: 300 x 256 / 1000 = 76.8, so 76 rows. Cut keeps the paper's scale of
    // 256/576: 1000 becomes 444 columns, cut to 256, and 300 becomes 133 rows.
    EXPECT_EQ(state_.fitWidth, 256);
    EXPECT_EQ(state_.fitHeight, 76);
    EXPECT_EQ(state_.cutWidth, 256) << "444 columns cut to the panel";
    EXPECT_EQ(state_.cutHeight, 133);
    EXPECT_EQ(&LeftPicture(state_), &state_.cutPicture);

    // The cut picture is also written to cutPath and must read back at the same size.
    const Bitmap onDisk = ImgReadFile(state_.cutPath.c_str());
    ASSERT_EQ(onDisk.size(), state_.cutPicture.size());
    EXPECT_EQ(headerOf(onDisk).width, 256);

    ASSERT_TRUE(PrepareProcessedPreview(state_, panels_));
    EXPECT_EQ(headerOf(state_.rightPicture).width, 256);
    EXPECT_EQ(headerOf(state_.rightPicture).height, 133);
    // The processed preview is 24-bit, unlike the 8-bit print image.
    EXPECT_EQ(headerOf(state_.rightPicture).bitCount, 24);

    // Fit only switches pictures; the processed preview then follows the fit size.
    state_.fit = 1;
    EXPECT_EQ(&LeftPicture(state_), &state_.fitPicture);
    ASSERT_TRUE(PrepareProcessedPreview(state_, panels_));
    EXPECT_EQ(headerOf(state_.rightPicture).width, 256);
    EXPECT_EQ(headerOf(state_.rightPicture).height, 76);
}

TEST_F(PicturePipelineTest, PrintImageIsTheLibrarysPictureAtMostThePrintableWidth)
{
    struct Case {
        int fit;
        int width;
        int height;
    };
    // Fit scales 1000 to 576, so 300 x 0.576 = 172.8 gives 172 rows; without fit, 576 columns are
    // cut at the full height of 300. Three palette entries means black, red and white.
    for (const Case c : {Case{1, 576, 172}, Case{0, 576, 300}}) {
        SCOPED_TRACE(c.fit);
        state_.fit = c.fit;
        const Bitmap print = PreparePrintImage(state_);
        const BitmapHeader h = headerOf(print);
        ASSERT_TRUE(h.valid);
        EXPECT_EQ(h.width, c.width);
        EXPECT_EQ(h.height, c.height);
        EXPECT_EQ(h.bitCount, 8);
        EXPECT_EQ(h.clrUsed, 3u);
        EXPECT_EQ(state_.params.width, c.width);
    }
    // Dropping the second colour turns the print into a 1-bit picture.
    state_.colours[1] = kNoColour;
    ApplyInkSetting(state_);
    EXPECT_EQ(headerOf(PreparePrintImage(state_)).bitCount, 1);
}

TEST_F(PicturePipelineTest, UnreadableSourceLeavesEveryPictureOutAndIsNotCalledAMemoryShortage)
{
    // A good source first, so that its temporary files are there.
    ASSERT_TRUE(PrepareSourcePreview(state_, panels_));
    ASSERT_TRUE(PrepareProcessedPreview(state_, panels_));
    const Bitmap good = ImgReadFile(state_.sourcePath.c_str());
    const Bitmap jpeg = ImgReadFile(VRN_SOURCE_DIR "/data/samples/logo.jpg");
    ASSERT_FALSE(jpeg.empty());
    const struct {
        const char* name;
        Bitmap content;
    } cases[] = {
        {"cut.bmp", Bitmap::copyOf(good.data(), 300)},
        {"jpeg-data.bmp", Bitmap::copyOf(jpeg.data(), jpeg.size())},
        {"bmp-data.jpg", Bitmap::copyOf(good.data(), good.size())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state_.sourcePath = folder_.file(c.name);
        // ImgFileType is called before the file is written, so the type follows the name and not
        // the content.
        state_.sourceType = ImgFileType(state_.sourcePath.c_str());
        test::WriteBitmap(state_.sourcePath, c.content);
        EXPECT_FALSE(PrepareSourcePreview(state_, panels_));
        EXPECT_EQ(PreparationFailureMessage(), IDS_UNREADABLE_FILE);
        EXPECT_TRUE(LeftPicture(state_).empty());
        EXPECT_FALSE(PrepareProcessedPreview(state_, panels_)) << "the previous source's files are not used";
        EXPECT_TRUE(state_.rightPicture.empty());
        EXPECT_TRUE(PreparePrintImage(state_).empty());
        EXPECT_EQ(PreparationFailureMessage(), IDS_UNREADABLE_FILE);
        EXPECT_TRUE(PrepareZoomImage(state_).empty());
        EXPECT_EQ(PreparationFailureMessage(), IDS_UNREADABLE_FILE);
    }
}

TEST(FitAndCropTest, KeepsTheSourceWhenNothingChanges)
{
    test::TempFolder folder;
    const Bitmap source = MakePicture24(10, 4, [](int x, int) { return static_cast<std::uint32_t>(x * 20); });
    int width = 0, height = 0;
    const Bitmap same = FitAndCrop(10, 10, source, folder.file("o.bmp"), width, height);
    ASSERT_EQ(same.size(), source.size());
    EXPECT_EQ(0, std::memcmp(same.data(), source.data(), source.size()));
    const Bitmap cut = FitAndCrop(10, 3, source, folder.file("o.bmp"), width, height);
    // The source already fits in 10, so the same bytes come back; narrowing to 3 crops without
    // scaling, so pixel (2,3) keeps 2 x 20 = 40 and the header's size field is rewritten.
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 4);
    EXPECT_EQ(readLe32(cut.data() + BF_SIZE), cut.size());
    EXPECT_EQ(PixelAt(cut, 2, 3), 40u);
    EXPECT_TRUE(FitAndCrop(0, 3, source, folder.file("o.bmp"), width, height).empty());
    // A 10x4 source has 30-byte rows padded to 32, so the full file is 54 + 128 = 182 bytes; 60
    // bytes leave only 6 of pixel data.
    EXPECT_TRUE(FitAndCrop(5, 5, Bitmap::copyOf(source.data(), 60), folder.file("o.bmp"), width, height).empty())
        << "rows missing from the block";
}

TEST(ConvertRenderToPrinterBmpTest, MatchesInkColoursExactly)
{
    test::TempFolder folder;
    ToolState state;
    test::PrepareState(state, folder, 576);
    // Black, red, white, grey, almost red.
    const std::uint32_t row[] = {0x000000, 0xFF0000, 0xFFFFFF, 0x808080, 0xFE0000};
    const Bitmap rendering = MakePicture24(5, 2, [&](int x, int) { return row[x]; });

    // Only exact ink colours match: grey and FE0000 both become white, index 2.
    const Bitmap two = ConvertRenderToPrinterBmp(rendering, state);
    BitmapHeader h = headerOf(two);
    EXPECT_EQ(h.bitCount, 8);
    // offBits is 14 + 40 + 3 x 4 = 66; each row of 5 one-byte pixels pads to 8 bytes, and 2 rows
    // make 16.
    EXPECT_EQ(h.offBits, 66u);
    EXPECT_EQ(h.clrUsed, 3u);
    EXPECT_EQ(h.clrImportant, 3u);
    EXPECT_EQ(h.fileSize, two.size());
    EXPECT_EQ(h.sizeImage, 16u);
    const std::uint8_t table[] = {0, 0, 0, 0, 0, 0, 255, 0, 255, 255, 255, 0};
    // The palette starts at offset 54 as blue, green, red and a zero byte: black, red, white.
    EXPECT_EQ(0, std::memcmp(two.data() + 54, table, sizeof table));
    const std::uint8_t indices[] = {0, 1, 2, 2, 2};
    EXPECT_EQ(0, std::memcmp(two.data() + 66, indices, 5));

    state.colours[1] = kNoColour;
    const Bitmap one = ConvertRenderToPrinterBmp(rendering, state);
    h = headerOf(one);
    EXPECT_EQ(h.bitCount, 1);
    EXPECT_EQ(h.offBits, 62u);
    EXPECT_EQ(h.clrUsed, 2u);
    EXPECT_EQ(h.sizeImage, 8u);
    // Each row of 5 bits pads to 4 bytes, so 2 rows make 8; 0x20 sets the third bit from the top,
    // which is pixel 2, the white one.
    EXPECT_EQ(one.data()[62], 0x20) << "only the white pixel is bit 1";
}

TEST(MeasurePrintImageTest, ReportsSizeAndInkRates)
{
    const std::uint32_t blackRed[2] = {0x00000000, 0x000000FF};
    test::TempFolder folder;
    ToolState state;
    test::PrepareState(state, folder, 576);

    // 9 x 1 white, 1-bit: the padding bits of the row are 0 but no ink.
    state.colours[1] = kNoColour;
    const Bitmap white = ConvertRenderToPrinterBmp(MakePicture24(9, 1, [](int, int) { return 0xFFFFFFu; }), state);
    // The second argument acts as dots per inch: 9 / 180 x 25.4 = 1.27 mm, and 1 dot is 0.14 mm;
    // padding bits are not counted as ink.
    EXPECT_EQ(MeasurePrintImage(white, 180, blackRed),
              "Size:1.27x0.14mm(9x1dot), Ink rate:1st=0.00% 2nd=0.00%");

    // 4 x 2: black, black, red, white in each row, 8-bit.
    state.colours[1] = 0x000000FF;
    const std::uint32_t row[] = {0x000000, 0x000000, 0xFF0000, 0xFFFFFF};
    const Bitmap eight = ConvertRenderToPrinterBmp(MakePicture24(4, 2, [&](int x, int) { return row[x]; }), state);
    // At 360, 4 dots are 0.28 mm; of the 8 pixels, 4 black give 50% and 2 red give 25%.
    EXPECT_EQ(MeasurePrintImage(eight, 360, blackRed),
              "Size:0.28x0.14mm(4x2dot), Ink rate:1st=50.00% 2nd=25.00%");

    // A 24-bit picture counts the two colours exactly.
    const Bitmap rgb = MakePicture24(4, 1, [&](int x, int) { return row[x]; });
    EXPECT_EQ(MeasurePrintImage(rgb, 180, blackRed),
              "Size:0.56x0.14mm(4x1dot), Ink rate:1st=50.00% 2nd=25.00%");

    // Damaged: the header promises rows the block does not hold.
    const Bitmap cut = Bitmap::copyOf(eight.data(), 70);
    // 70 bytes hold the 66-byte header and only one 4-byte row of the two promised; the size still
    // comes from the header, but no ink is counted.
    EXPECT_EQ(MeasurePrintImage(cut, 360, blackRed),
              "Size:0.28x0.14mm(4x2dot), Ink rate:1st=0.00% 2nd=0.00%");
}

// The ink rates count the ink the printer puts on paper: the library's picture of a source that
// is black on its left half and white on its right, with two inks and with Monochrome in
// either colour (whose one-ink picture names that colour in its table).
TEST_F(PicturePipelineTest, InkRatesCountTheInkActuallyUsed)
{
    test::WriteBitmap(state_.sourcePath, MakePicture24(8, 2, [](int x, int) { return x < 4 ? 0x000000u : 0xFFFFFFu; }));
    const std::uint32_t blackRed[2] = {0x00000000, 0x000000FF};
    const struct {
        int monochrome;
        int monochromeColour;
        const char* rates;
    } cases[] = {
        {0, 0, "1st=50.00% 2nd=0.00%"},
        {1, 0, "1st=50.00% 2nd=0.00%"},
        {1, 1, "1st=0.00% 2nd=50.00%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.monochrome) + "/" + std::to_string(c.monochromeColour));
        state_.monochrome = c.monochrome;
        ApplyInkSetting(state_, c.monochromeColour);
        const Bitmap print = PreparePrintImage(state_);
        ASSERT_TRUE(headerOf(print).valid);
        // 8 dots at 180 are 1.13 mm and 2 dots are 0.28 mm; Monochrome in colour 1 moves all the
        // ink to the second rate.
        EXPECT_EQ(MeasurePrintImage(print, 180, blackRed),
                  std::string("Size:1.13x0.28mm(8x2dot), Ink rate:") + c.rates);
    }
}

TEST(PaintPreviewPanelTest, PaintsWhiteInsideTheFrameAndThePictureUnscaled)
{
    QImage panel(6, 5, QImage::Format_RGB32);
    panel.fill(Qt::blue);
    const Bitmap picture = MakePicture24(10, 2, [](int, int) { return 0xFF0000u; });
    // The 6x5 panel keeps a one-pixel frame, leaving x 1..4, y 1..3 inside. The 10x2 picture fills
    // the first two inner rows from (1,1), clipped at x=4, and the third inner row is white. A
    // null picture paints only the inside white.
    PaintPreviewPanel(panel, &picture);
    EXPECT_EQ(panel.pixel(0, 0), qRgb(0, 0, 255)) << "the frame is left alone";
    EXPECT_EQ(panel.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(panel.pixel(4, 2), qRgb(255, 0, 0));
    EXPECT_EQ(panel.pixel(1, 3), qRgb(255, 255, 255));
    EXPECT_EQ(panel.pixel(5, 2), qRgb(0, 0, 255)) << "clipped to the inset area";
    PaintPreviewPanel(panel, nullptr);
    EXPECT_EQ(panel.pixel(1, 1), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace vrn
