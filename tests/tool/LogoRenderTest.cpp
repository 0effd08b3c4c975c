/*
 * Tests the logo side of the tool. Logo files are built from text and image records, loaded into a
 * ToolState, and rendered in several forms: plainly as stored, processed into inks, as the printer
 * bitmap, and as panel previews. The fixture prepares the state with 576, the width a fitted print
 * comes out at. load() writes a fresh file each time, so every call replaces the objects from the
 * last one. One image that cannot be decoded must empty every derived picture.
 */
#include "tool/LogoRender.h"
#include "tool/Pipeline.h"
#include "tool/ToolStrings.h"

#include "LogoTestFiles.h"
#include "ToolTestSupport.h"

#include <gtest/gtest.h>

namespace vrn {
namespace {

using test::MakePicture24;
using test::PixelAt;

std::vector<std::uint8_t> toBytes(const Bitmap& bitmap)
{
    // Copies the bitmap's bytes so that they can go into an image record.
    return std::vector<std::uint8_t>(bitmap.data(), bitmap.data() + bitmap.size());
}

// A grey ramp that the library turns into both inks and white.
std::vector<std::uint8_t> rampPicture()
{
    return toBytes(MakePicture24(40, 20, [](int x, int) {
        // x from 0 to 39 maps onto 0..255: x=0 is black, x=39 is white, and x=20 gives 5100/39 =
        // 130.
        const std::uint32_t v = static_cast<std::uint32_t>(x * 255 / 39);
        return (v << 16) | (v << 8) | v;
    }));
}

class LogoRenderTest : public testing::Test {
protected:
    void SetUp() override { test::PrepareState(state_, folder_, 576); }

    // Writes the logo file and makes it the source.
    bool load(const std::vector<std::vector<std::uint8_t>>& records, std::uint16_t width = 200,
              std::uint16_t height = 100)
    {
        // The file header needs the total byte length of the text records and of the image
        // records; a record's first two bytes give its type, and anything that is not OBJ_TEXT is
        // counted as image.
        std::uint32_t textLength = 0, imageLength = 0;
        for (const auto& record : records)
            (readLe16(record.data()) == OBJ_TEXT ? textLength : imageLength) += static_cast<std::uint32_t>(record.size());
        const auto file = test::LogoFileBytes(records, textLength, imageLength, width, height);
        state_.sourcePath = folder_.write("logo.qlf", std::string(file.begin(), file.end()));
        state_.sourceType = 0;
        return LoadLogoObjects(state_);
    }

    test::TempFolder folder_;
    ToolState state_;
};

TEST_F(LogoRenderTest, LoadingGivesImagesTheCurrentSettings)
{
    // Loading copies the current method and monochrome setting into the image object only; the
    // text object keeps method 0.
    state_.params.method = 2;
    state_.monochrome = 1;
    ASSERT_TRUE(load({test::TextRecordBytes("AB"), test::ImageRecordBytes(rampPicture())}));
    ASSERT_EQ(state_.logo.count(), 2);
    EXPECT_TRUE(state_.logo.isText(state_.logo.objects[0]));
    EXPECT_EQ(state_.logo.objects[0].params.method, 0);
    EXPECT_EQ(state_.logo.objects[1].params.method, 2);
    EXPECT_EQ(state_.logo.objects[1].monochrome, 1);
    EXPECT_EQ(state_.logo.objects[1].colourIndex, 0);
}

TEST_F(LogoRenderTest, UnreadableFileShowsMessage28)
{
    RecordingMessageSink sink;
    ScopedMessageSink guard(sink);
    // An empty record list makes a file the loader rejects, shown as one message with the
    // unreadable-file text and the tool's caption.
    EXPECT_FALSE(load({}));
    ASSERT_EQ(sink.messages().size(), 1u);
    EXPECT_EQ(sink.messages()[0].text, ToolString(IDS_UNREADABLE_FILE));
    EXPECT_EQ(sink.messages()[0].caption, "VARNO QX Color LOGO Tool");

    sink.clear();
    EXPECT_FALSE(load({test::TextRecordBytes("AB", {10, 20, 60, 50}, 0x8011)}))
        << "a record of another type is rejected";
    // A failed load leaves no objects behind.
    EXPECT_TRUE(state_.logo.empty());
}

TEST_F(LogoRenderTest, TextOverAProcessedImageKeepsTheImageBetweenItsCharacters)
{
    const auto image = test::ImageRecordBytes(rampPicture(), {0, 0, 200, 100});
    ASSERT_TRUE(load({image}));
    // Rendering the image alone first gives the reference that every pixel of the combined
    // rendering is compared with.
    const Bitmap imageOnly = RenderLogoProcessed(state_, 1.0f, 1.0f);
    ASSERT_FALSE(imageOnly.empty());

    ASSERT_TRUE(load({image, test::TextRecordBytes("HH", {60, 20, 60, 70})}));
    const Bitmap withText = RenderLogoProcessed(state_, 1.0f, 1.0f);
    ASSERT_FALSE(withText.empty());

    // Every pixel is either the image's or the text's black; inside the text's box the
    // image still shows between the strokes.
    int black = 0, other = 0, keptInBox = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            const std::uint32_t below = PixelAt(imageOnly, x, y);
            const std::uint32_t now = PixelAt(withText, x, y);
            // An unchanged pixel counts as kept when it lies in x 62..89, y 40..69 and is not
            // white; any changed pixel must be pure black.
            if (now == below) {
                keptInBox += x >= 62 && x < 90 && y >= 40 && y < 70 && below != 0xFFFFFFu;
            } else if (now == 0x000000u) {
                ++black;
            } else {
                ++other;
            }
        }
    }
    EXPECT_GT(black, 50);
    EXPECT_EQ(other, 0);
    EXPECT_GT(keptInBox, 0);

    // Printed at the paper's width the same logo becomes the 8-bit printer picture.
    state_.fit = 1;
    const Bitmap print = PreparePrintImage(state_);
    const BitmapHeader h = ReadBitmapHeader(print);
    EXPECT_EQ(h.width, 576);
    EXPECT_EQ(h.height, 288);
    EXPECT_EQ(h.bitCount, 8);
}

TEST_F(LogoRenderTest, AFailingImageObjectFailsTheWholeRendering)
{
    std::vector<std::uint8_t> broken = rampPicture();
    // Offset 28 of a BMP file is its bits-per-pixel field, so the file still loads but this image
    // cannot be decoded.
    broken[28] = 7;  // a depth no BMP has
    ASSERT_TRUE(load({test::TextRecordBytes("AB"), test::ImageRecordBytes(broken)}));
    EXPECT_TRUE(RenderLogoProcessed(state_, 1.0f, 1.0f).empty());
    EXPECT_TRUE(PreparePrintImage(state_).empty());
    EXPECT_TRUE(PrepareZoomImage(state_).empty());
    EXPECT_FALSE(PrepareProcessedPreview(state_, PreviewPanels{}));
    EXPECT_TRUE(state_.rightPicture.empty());
}

TEST_F(LogoRenderTest, APictureObjectWithoutPictureDataIsLeftOutAndTheRestRenders)
{
    RecordingMessageSink sink;
    ScopedMessageSink guard(sink);
    // The middle image record has no picture bytes; it is dropped without a message, so objects[1]
    // is the ramp.
    ASSERT_TRUE(load({test::TextRecordBytes("AB"), test::ImageRecordBytes({}, {0, 0, 50, 50}),
                      test::ImageRecordBytes(rampPicture(), {100, 0, 140, 20})}));
    ASSERT_EQ(state_.logo.count(), 2);
    EXPECT_EQ(state_.logo.objects[1].entry.pictureSize, rampPicture().size());
    const Bitmap plain = RenderLogoPlain(state_);
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(PixelAt(plain, 100, 0), 0x000000u) << "the stored picture is drawn";
    EXPECT_FALSE(PreparePrintImage(state_).empty());
    EXPECT_TRUE(sink.messages().empty());
}

TEST_F(LogoRenderTest, WithoutASecondColourEveryInkPixelIsTheFirstColour)
{
    ASSERT_TRUE(load({test::ImageRecordBytes(rampPicture(), {0, 0, 200, 100}), test::TextRecordBytes("HH")}));
    // The text is set to the second colour before that colour is removed; ResetSecondColourObjects
    // moves it back to colour 0, and the image objects then take the new params.
    state_.logo.objects[1].colourIndex = 1;
    state_.colours[1] = kNoColour;
    ApplyInkSetting(state_);
    ResetSecondColourObjects(state_);
    EXPECT_EQ(state_.logo.objects[1].colourIndex, 0);
    for (ToolLogoObject& object : state_.logo.objects)
        if (!state_.logo.isText(object))
            object.params = state_.params;

    const Bitmap print = PreparePrintImage(state_);
    const BitmapHeader h = ReadBitmapHeader(print);
    EXPECT_EQ(h.bitCount, 1);
    EXPECT_EQ(h.width, 200);
    // A 1-bit bitmap has two palette entries, so its offset is 14 + 40 + 2 x 4 = 62, and the width
    // stays 200 without fit.
    EXPECT_EQ(h.offBits, 62u);
}

TEST_F(LogoRenderTest, LogoPreviewScalesToThePaperOrFillsThePanel)
{
    ASSERT_TRUE(load({test::ImageRecordBytes(rampPicture(), {0, 0, 512, 100})}, 512, 100));
    const PreviewPanels panels;  // a = 256
    ASSERT_TRUE(PrepareProcessedPreview(state_, panels));
    // Without fit the preview keeps the paper's scale: 512 x 256 / 576 = 227.5, which rounds down
    // to 227. With fit it fills the 256-pixel panel, while sourceWidth stays 512.
    EXPECT_EQ(ReadBitmapHeader(state_.rightPicture).width, 227) << "512 x 256 / 576, not cut";
    ASSERT_TRUE(PrepareSourcePreview(state_, panels));
    EXPECT_EQ(ReadBitmapHeader(LeftPicture(state_)).width, 227);

    state_.fit = 1;
    ASSERT_TRUE(PrepareProcessedPreview(state_, panels));
    EXPECT_EQ(ReadBitmapHeader(state_.rightPicture).width, 256);
    ASSERT_TRUE(PrepareSourcePreview(state_, panels));
    EXPECT_EQ(ReadBitmapHeader(LeftPicture(state_)).width, 256);
    EXPECT_EQ(state_.sourceWidth, 512);
}

TEST_F(LogoRenderTest, TheSelectedObjectTakesThePanelsSettings)
{
    ASSERT_TRUE(load({test::TextRecordBytes("AB"), test::ImageRecordBytes(rampPicture())}));
    // The panel's choices go into the selected object only: first the text takes textColourIndex;
    // after object 1 is selected, the image takes method, monochrome and monochromeColourIndex.
    PreviewPanels panels;
    panels.textColourIndex = 1;
    ASSERT_TRUE(PrepareProcessedPreview(state_, panels));
    EXPECT_EQ(state_.logo.objects[0].colourIndex, 1);

    state_.logo.selected = 1;
    state_.params.method = 1;
    state_.monochrome = 1;
    panels.monochromeColourIndex = 1;
    ASSERT_TRUE(PrepareProcessedPreview(state_, panels));
    EXPECT_EQ(state_.logo.objects[1].params.method, 1);
    EXPECT_EQ(state_.logo.objects[1].monochrome, 1);
    EXPECT_EQ(state_.logo.objects[1].colourIndex, 1);
}

TEST_F(LogoRenderTest, PlainRenderingDrawsPicturesAsStored)
{
    // Blue at x=0 and green at x=1, stretched over a 20x10 box from (10,10), so each source pixel
    // covers 10 columns; everything outside the box stays white.
    const auto picture = toBytes(MakePicture24(2, 1, [](int x, int) { return x ? 0x00FF00u : 0x0000FFu; }));
    ASSERT_TRUE(load({test::ImageRecordBytes(picture, {10, 10, 30, 20})}, 40, 30));
    const Bitmap plain = RenderLogoPlain(state_);
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(PixelAt(plain, 10, 10), 0x0000FFu);
    EXPECT_EQ(PixelAt(plain, 19, 19), 0x0000FFu);
    EXPECT_EQ(PixelAt(plain, 20, 10), 0x00FF00u);
    EXPECT_EQ(PixelAt(plain, 29, 19), 0x00FF00u);
    EXPECT_EQ(PixelAt(plain, 30, 10), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(plain, 9, 9), 0xFFFFFFu);
}

TEST(DrawImageObjectTest, TransparencyAndsThePictureOntoTheCanvas)
{
    // drawMode 0 copies the magenta picture over the cyan canvas; drawMode 1 ANDs it, and 00FFFF &
    // FF00FF = 0000FF, which is blue.
    QImage canvas(4, 1, QImage::Format_RGB32);
    canvas.fill(qRgb(0, 255, 255));
    const Bitmap red = MakePicture24(1, 1, [](int, int) { return 0xFF00FFu; });
    ElementRecord element;
    element.type = OBJ_IMAGE;
    element.rect = {0, 0, 2, 1};
    ASSERT_TRUE(DrawImageObject(canvas, element, red.data(), red.size(), 1.0f, 1.0f));
    EXPECT_EQ(canvas.pixel(0, 0), qRgb(255, 0, 255));
    element.rect = {2, 0, 4, 1};
    element.drawMode = 1;
    ASSERT_TRUE(DrawImageObject(canvas, element, red.data(), red.size(), 1.0f, 1.0f));
    EXPECT_EQ(canvas.pixel(3, 0), qRgb(0, 0, 255));
    // A size of 20 bytes is shorter than a BMP header, so the draw fails.
    EXPECT_FALSE(DrawImageObject(canvas, element, red.data(), 20, 1.0f, 1.0f));
}

}  // namespace
}  // namespace vrn
