// Image objects: preparing, turning, drawing by copy and by AND, copying.
#include "logo/ObImage.h"

#include "LogoTestFiles.h"
#include "ObjectTestSupport.h"
#include "platform/Endian.h"
#include "platform/MessageSink.h"

#include <gtest/gtest.h>

namespace vrn {
namespace {

// A 24-bit picture whose pixels are given top row first as 0xRRGGBB.
Bitmap PictureOf(int w, int h, const std::vector<std::uint32_t>& topDown)
{
    auto bytes = test::PictureBytes(w, h);
    // Each stored row is padded to a multiple of four bytes, so width 2 gives (6 + 3) & ~3 = 8
    // bytes per row and width 3 gives 12.
    const std::uint32_t row = (3 * w + 3) & ~3u;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t rgb = topDown[y * w + x];
            // Pixels begin after the 54 header bytes and rows are stored bottom-up, so top row y =
            // 0 lands in stored row h - 1. Each pixel is written blue, green, red.
            std::uint8_t* p = bytes.data() + 54 + (h - 1 - y) * row + 3 * x;
            p[0] = rgb & 0xFF;
            p[1] = (rgb >> 8) & 0xFF;
            p[2] = (rgb >> 16) & 0xFF;
        }
    return ByteBlock::copyOf(bytes.data(), bytes.size());
}

// Builds only the record; the object has no picture until PrepareImage is called.
CObImage MakeImage(LogoRect rect, std::uint16_t drawMode = 0, std::uint16_t rotation = 0)
{
    ElementRecord record;
    record.type = OBJ_IMAGE;
    record.rect = rect;
    record.drawMode = drawMode;
    record.rotation = rotation;
    return CObImage(record);
}

// Top row red, green; bottom row blue, white.
const std::vector<std::uint32_t> kQuad = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};  // 2 x 2

TEST(ImageObject, PrepareTakesThePictureOnlyWhenItHasNone)
{
    CObImage image = MakeImage({0, 0, 2, 2});
    EXPECT_EQ(image.PrepareImage({}, {0, 0, 2, 2}), 0);
    EXPECT_EQ(image.PrepareImage(PictureOf(2, 2, kQuad), {1, 2, 3, 4}), 1);
    EXPECT_EQ(image.pictureWidth(), 2);
    EXPECT_EQ(image.bitCount(), 24);
    EXPECT_EQ(image.rect(), (LogoRect{1, 2, 3, 4}));
    // A later picture still returns 1, but the object keeps the 2 x 2 picture it already had.
    EXPECT_EQ(image.PrepareImage(PictureOf(3, 3, std::vector<std::uint32_t>(9, 0)), {0, 0, 5, 5}), 1);
    EXPECT_EQ(image.pictureWidth(), 2);  // kept its own
    image.ReleaseData();
    EXPECT_EQ(image.pictureSize(), 0u);
}

TEST(ImageObject, DrawStretchesIntoTheRectangle)
{
    // The background colour (1, 2, 3) marks every pixel the draw leaves untouched.
    test::Canvas canvas(10, 10, qRgb(1, 2, 3));
    CObImage image = MakeImage({2, 2, 6, 6});
    image.PrepareImage(PictureOf(2, 2, kQuad), {2, 2, 6, 6});
    // The 2 x 2 picture fills the 4 x 4 rectangle, so each source pixel covers a 2 x 2 block: red
    // at x, y 2..3, green at x 4..5 on top, blue and white below. The right and bottom edges (6)
    // stay background.
    EXPECT_EQ(image.Draw(canvas.device), 0);
    EXPECT_EQ(canvas.image.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(canvas.image.pixel(3, 3), qRgb(255, 0, 0));
    EXPECT_EQ(canvas.image.pixel(4, 2), qRgb(0, 255, 0));
    EXPECT_EQ(canvas.image.pixel(2, 5), qRgb(0, 0, 255));
    EXPECT_EQ(canvas.image.pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(canvas.image.pixel(6, 6), qRgb(1, 2, 3));
    EXPECT_EQ(canvas.image.pixel(1, 1), qRgb(1, 2, 3));
}

TEST(ImageObject, TransparencyDrawsWithAnd)
{
    // With drawMode 1 each pixel is ANDed with the background: red 0xFF0000 AND (0x0F, 0xF0, 0xFF)
    // leaves (0x0F, 0, 0).
    test::Canvas canvas(4, 4, qRgb(0x0F, 0xF0, 0xFF));
    CObImage image = MakeImage({0, 0, 2, 2}, 1);
    image.PrepareImage(PictureOf(2, 2, kQuad), {0, 0, 2, 2});
    image.Draw(canvas.device);
    EXPECT_EQ(canvas.image.pixel(0, 0), qRgb(0x0F, 0, 0));
    EXPECT_EQ(canvas.image.pixel(1, 1), qRgb(0x0F, 0xF0, 0xFF));  // white keeps the background
}

TEST(ImageObject, RotationTurnsThePictureClockwise)
{
    // 3 x 2: top row R G B, bottom row W W W. Turned by 90 the former top-left is top-right.
    const std::vector<std::uint32_t> pixels = {0xFF0000, 0x00FF00, 0x0000FF,
                                               0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    test::Canvas canvas(5, 5, 0);
    CObImage image = MakeImage({0, 0, 2, 3}, 0, 90);
    image.PrepareImage(PictureOf(3, 2, pixels), {0, 0, 2, 3});
    // Stops before drawing if PrepareImage did not build the turned copy for rotation 90.
    ASSERT_FALSE(image.rotatedPicture().empty());
    image.Draw(canvas.device);
    // Clockwise, source (x, y) goes to (1 - y, x): top-left red to (1, 0), top-right blue to (1,
    // 2), and bottom-left white to (0, 0).
    EXPECT_EQ(canvas.image.pixel(1, 0), qRgb(255, 0, 0));
    EXPECT_EQ(canvas.image.pixel(1, 2), qRgb(0, 0, 255));
    EXPECT_EQ(canvas.image.pixel(0, 0), qRgb(255, 255, 255));
}

TEST(ImageObject, CopyFromDuplicatesThePictureAndLinksTheSource)
{
    // drawMode 1 and rotation 180 are not defaults, so the record comparison and the turned copy
    // test fields a blank copy would not have.
    CObImage source = MakeImage({0, 0, 4, 4}, 1, 180);
    source.PrepareImage(PictureOf(2, 2, kQuad), {0, 0, 4, 4});
    CObImage copy = MakeImage({});
    copy.CopyFrom(source);
    EXPECT_EQ(copy.Link(), &source);
    EXPECT_EQ(copy.rect(), source.rect());
    EXPECT_EQ(copy.record(), source.record());
    ASSERT_EQ(copy.pictureSize(), source.pictureSize());
    // Different buffers show the picture bytes were duplicated, not shared with the source.
    EXPECT_NE(copy.picture().data(), source.picture().data());
    EXPECT_FALSE(copy.rotatedPicture().empty());
}

TEST(ImageObject, PictureDecodingRefusesHeadersThatLie)
{
    auto bytes = test::PictureBytes(2, 2);
    // Offset 10 holds where the pixel data starts. 5000 lies beyond this small picture.
    writeLe32(bytes.data() + 10, 5000);  // pixels past the end
    EXPECT_TRUE(PictureToImage(ByteBlock::copyOf(bytes.data(), bytes.size())).isNull());
    bytes = test::PictureBytes(2, 2);
    // Offset 28 holds bits per pixel.
    writeLe16(bytes.data() + 28, 13);  // no such depth
    EXPECT_TRUE(PictureToImage(ByteBlock::copyOf(bytes.data(), bytes.size())).isNull());
    // 20 bytes is shorter than the 54-byte header.
    EXPECT_TRUE(PictureToImage(ByteBlock::copyOf(bytes.data(), 20)).isNull());
    // The unaltered picture must still decode, so the refusals above come from the bad fields.
    EXPECT_FALSE(PictureToImage(PictureOf(2, 2, kQuad)).isNull());
}

TEST(ImageObject, APictureTooLargeToDrawReportsInsufficientMemory)
{
    // An RLE8 picture can claim a huge size in a few bytes: 100 000 x 100 000 pixels.
    std::vector<std::uint8_t> bytes(54 + 1024 + 2, 0);
    writeLe16(bytes.data(), 0x4D42);
    writeLe32(bytes.data() + 2, static_cast<std::uint32_t>(bytes.size()));
    writeLe32(bytes.data() + 10, 54 + 1024);
    writeLe32(bytes.data() + 14, 40);
    writeLe32(bytes.data() + 18, 100000);
    writeLe32(bytes.data() + 22, 100000);
    writeLe16(bytes.data() + 26, 1);
    writeLe16(bytes.data() + 28, 8);
    writeLe32(bytes.data() + 30, 1);  // RLE8
    bytes[54 + 1024 + 1] = 1;         // end of bitmap
    RecordingMessageSink sink;
    // Routes messages to sink for this scope, so the count below sees only this test's messages.
    ScopedMessageSink scope(sink);
    test::Canvas canvas(4, 4);
    CObImage image = MakeImage({0, 0, 4, 4});
    image.PrepareImage(ByteBlock::copyOf(bytes.data(), bytes.size()), {0, 0, 4, 4});
    // Draw returns 8 and posts exactly one message rather than trying to draw the huge picture.
    EXPECT_EQ(image.Draw(canvas.device), 8);
    ASSERT_EQ(sink.messages().size(), 1u);
    EXPECT_EQ(sink.messages()[0].text, "Insufficient Memory.  Please increase Virtual Memory.");
}

}  // namespace
}  // namespace vrn
