// Geometry and the property protocol of the objects, independent of fonts.
#include "logo/ObElement.h"
#include "logo/ObImage.h"
#include "logo/ObText.h"
#include "logo/ObjectRegistry.h"

#include "LogoTestFiles.h"
#include "ObjectTestSupport.h"

#include <gtest/gtest.h>

#include <array>

namespace vrn {
namespace {

// The background is deliberately not white, so the constructor test can see it replaced by kWhite.
ElementRecord Record(std::uint16_t type, LogoRect rect, std::uint16_t lineWidth = 0)
{
    ElementRecord record;
    record.type = type;
    record.rect = rect;
    record.lineWidth = lineWidth;
    record.backColour = 0x00123456;
    return record;
}

Bitmap Picture(int w, int h)
{
    const auto bytes = test::PictureBytes(w, h);
    // Picture(1, 256) gives 54 + 4 * 256 = 1078 bytes, because each one-pixel row pads to 4 bytes.
    return ByteBlock::copyOf(bytes.data(), bytes.size());
}

TEST(ObjectGeometry, ConstructorTakesTheRecordAndWhitensTheBackground)
{
    const CObElement object(Record(0x1234, {1, 2, 3, 4}));
    EXPECT_EQ(object.type(), 0x1234);
    EXPECT_EQ(object.rect(), (LogoRect{1, 2, 3, 4}));
    EXPECT_EQ(object.record().backColour, kWhite);
    EXPECT_EQ(object.stackPosition(), 0);
    EXPECT_EQ(object.Link(), nullptr);
}

TEST(ObjectGeometry, GetRectModes)
{
    // With a line width of 7, the inflated box grows the normalised one by 3 dots on each side,
    // and the deflated box shrinks it by 3.
    const CObElement object(Record(OBJ_IMAGE, {100, 80, 10, 20}, 7));
    EXPECT_EQ(object.GetRect(RECT_STORED), (LogoRect{100, 80, 10, 20}));
    EXPECT_EQ(object.GetRect(RECT_NORMALIZED), (LogoRect{10, 20, 100, 80}));
    EXPECT_EQ(object.GetRect(RECT_INFLATED), (LogoRect{7, 17, 103, 83}));
    EXPECT_EQ(object.GetRect(RECT_DEFLATED), (LogoRect{13, 23, 97, 77}));
}

TEST(ObjectGeometry, HitTestToleranceIsTenDotsPlusHalfTheLine)
{
    const CObImage image(Record(OBJ_IMAGE, {0, 0, 100, 50}));
    // With line width 0 the tolerance is 10 dots. The right edge stays exclusive, so 100 + 10 =
    // 110 misses while 109 hits, and -11 misses on the left.
    EXPECT_TRUE(image.HitTest(-10, 25));
    EXPECT_TRUE(image.HitTest(109, 25));
    EXPECT_FALSE(image.HitTest(-11, 25));
    EXPECT_FALSE(image.HitTest(110, 25));

    const CObImage thick(Record(OBJ_IMAGE, {0, 0, 100, 50}, 3));  // (3 + 1) / 2 = 2 more
    EXPECT_TRUE(thick.HitTest(-12, 25));
    EXPECT_FALSE(thick.HitTest(-13, 25));
}

TEST(ObjectGeometry, HitTestHandleUsesStoredCornersAndEdgeBands)
{
    // Canvas uses an unscaled mapping, so the handle tolerance of 5 pixels is also 5 dots.
    test::Canvas canvas;  // one pixel per dot: tolerance 5
    struct Case {
        std::int32_t x, y;
        int handle;
    };
    // Stored with right < left and bottom < top: corner 1 is the stored (left, top).
    const CObImage image(Record(OBJ_IMAGE, {100, 80, 10, 20}));
    // Corners and edges come from the stored coordinates, not the normalised ones. (104, 84) is
    // within 5 of the stored top-left (100, 80), and (96, 50) is 4 inside the stored left edge at
    // 100. (50, 78) lies 2 from the stored top at 80, and (50, 50) is far from every edge.
    const Case cases[] = {
        {100, 80, HANDLE_TOP_LEFT},     {104, 84, HANDLE_TOP_LEFT},
        {10, 20, HANDLE_BOTTOM_RIGHT},  {10, 80, HANDLE_TOP_RIGHT},
        {100, 20, HANDLE_BOTTOM_LEFT},  {50, 78, HANDLE_TOP},
        {96, 50, HANDLE_LEFT},          {50, 25, HANDLE_BOTTOM},
        {14, 50, HANDLE_RIGHT},         {50, 50, HANDLE_NONE},
        {-20, 50, HANDLE_NONE},         {105, 50, HANDLE_NONE},  // outside the inflated box
    };
    for (const Case& c : cases)
        EXPECT_EQ(image.HitTestHandle(canvas.device, c.x, c.y), c.handle) << c.x << "," << c.y;

    // At 50 % five pixels are ten dots.
    canvas.device.mapping = DeviceMapping::Zoom(1000, 1000, 50);
    // x = 109 lies 9 dots beyond the stored left edge at 100. That is out of reach at 5 dots, but
    // within reach once 5 pixels cover 10 dots.
    EXPECT_EQ(image.HitTestHandle(canvas.device, 109, 50), HANDLE_LEFT);
}

TEST(ObjectGeometry, RecordSizesAndUnknownCodes)
{
    const CObElement element(Record(0x1234, {}));
    CObImage image(Record(OBJ_IMAGE, {0, 0, 10, 10}));
    ASSERT_EQ(image.PrepareImage(Picture(1, 256), {0, 0, 10, 10}), 1);  // 1 078 bytes
    const CObText text(Record(OBJ_TEXT, {}));

    EXPECT_EQ(element.GetProperty(PROP_RECORD_SIZE), 40);
    // 1122 = 40-byte record + 4-byte length + 1078-byte picture, and PICTURE_WITH_SIZE is 1078 + 4
    // = 1082. The text record is 40 + a 103-byte tail = 143, matching the header lengths used in
    // the record tests.
    EXPECT_EQ(image.GetProperty(PROP_RECORD_SIZE), 1122);
    EXPECT_EQ(image.GetProperty(PROP_PICTURE_SIZE), 1078);
    EXPECT_EQ(image.GetProperty(PROP_PICTURE_WITH_SIZE), 1082);
    EXPECT_EQ(text.GetProperty(PROP_RECORD_SIZE), 143);
    EXPECT_EQ(text.GetProperty(PROP_TAIL_SIZE), 103);
    // -1 answers a property the object's class does not have, as well as an unknown code such as
    // 99.
    EXPECT_EQ(element.GetProperty(PROP_TAIL_SIZE), -1);
    EXPECT_EQ(element.GetProperty(PROP_FONT), -1);
    EXPECT_EQ(image.GetProperty(PROP_TEXT_LENGTH), -1);
    EXPECT_EQ(text.GetProperty(99), -1);
    // Without an output buffer, PROP_RECORD gives -1 while PROP_FONT gives 0, so the two codes
    // differ in how they report a missing buffer.
    EXPECT_EQ(text.GetProperty(PROP_RECORD), -1);  // no buffer
    EXPECT_EQ(text.GetProperty(PROP_FONT), 0);     // no buffer

    std::vector<std::uint8_t> copy(1078);
    // With a buffer, PROP_PICTURE copies the picture and returns its byte count; the copy begins
    // with the BMP signature.
    EXPECT_EQ(image.GetProperty(PROP_PICTURE, copy), 1078);
    EXPECT_EQ(copy[0], 'B');
}

TEST(ObjectGeometry, SetRecordLimitsTheRotationFieldExceptForImages)
{
    ElementRecord changed = Record(OBJ_TEXT, {0, 0, 40, 30});
    changed.rotation = 90;
    std::array<std::uint8_t, kElementRecordSize> bytes{};
    WriteElementRecord(changed, bytes.data());

    CObElement element(Record(0x1234, {0, 0, 40, 30}));
    element.SetProperty(PROP_RECORD, bytes);
    // For non-image objects SetProperty caps the rotation field at half the shorter side: min(40,
    // 30) / 2 = 15, which is below 90. Images keep the 90.
    EXPECT_EQ(element.record().rotation, 15);  // min(90, min(40, 30) / 2)
    CObText text(Record(OBJ_TEXT, {0, 0, 40, 30}));
    text.SetProperty(PROP_RECORD, bytes);
    EXPECT_EQ(text.record().rotation, 15);
    CObImage image(Record(OBJ_IMAGE, {0, 0, 40, 30}));
    image.SetProperty(PROP_RECORD, bytes);
    EXPECT_EQ(image.record().rotation, 90);

    std::array<std::uint8_t, kElementRecordSize> out{};
    // With a buffer, PROP_RECORD writes the 40-byte record and returns its size.
    EXPECT_EQ(image.GetProperty(PROP_RECORD, out), 40);
    EXPECT_EQ(ReadElementRecord(out.data()).rotation, 90);
}

TEST(ObjectGeometry, NumberPropertiesAndRectangle)
{
    CObText text(Record(OBJ_TEXT, {0, 0, 0, 0}));
    text.SetProperty(PROP_STACK_POSITION, 0x12345);
    // Only the low 16 bits of the stack position are kept: 0x12345 reads back as 0x2345.
    EXPECT_EQ(text.GetProperty(PROP_STACK_POSITION), 0x2345);
    text.SetProperty(PROP_FINISHED, 0);
    EXPECT_EQ(text.GetProperty(PROP_FINISHED), 0);
    text.SetProperty(PROP_TYPE, 7);
    EXPECT_EQ(text.GetProperty(PROP_TYPE), 7);

    std::array<std::uint8_t, kLogoRectSize> rect{};
    WriteLogoRect({5, 6, 7, 8}, rect.data());
    // Setting PROP_RECT moves the text box along with the rect, whereas PROP_TEXT_BOX changes only
    // the text box.
    text.SetProperty(PROP_RECT, rect);
    EXPECT_EQ(text.rect(), (LogoRect{5, 6, 7, 8}));
    EXPECT_EQ(text.textBox(), (LogoRect{5, 6, 7, 8}));
    WriteLogoRect({1, 2, 3, 4}, rect.data());
    text.SetProperty(PROP_TEXT_BOX, rect);
    EXPECT_EQ(text.rect(), (LogoRect{5, 6, 7, 8}));
    EXPECT_EQ(text.textBox(), (LogoRect{1, 2, 3, 4}));
}

TEST(ObjectGeometry, MoveAndScale)
{
    CObText text(Record(OBJ_TEXT, {10, 20, 30, 40}));
    text.MoveBy(5, -5);
    // MoveBy shifts the rect and the text box by the same amount.
    EXPECT_EQ(text.rect(), (LogoRect{15, 15, 35, 35}));
    EXPECT_EQ(text.textBox(), (LogoRect{15, 15, 35, 35}));

    CObImage image(Record(OBJ_IMAGE, {10, 21, -31, 40}));
    // Scale(1, 2) multiplies by 1/2 and truncates toward zero: 21 becomes 10 and -31 becomes -15.
    image.Scale(1, 2);
    EXPECT_EQ(image.rect(), (LogoRect{5, 10, -15, 20}));  // truncating

    LogFont font;
    font.height = -25;
    // The constructor raises the top by the magnitude of the font height: 15 - 25 = -10.
    CObText scaled(Record(OBJ_TEXT, {0, 15, 0, 15}), &font);
    ASSERT_EQ(scaled.textBox(), (LogoRect{0, -10, 0, 15}));
    scaled.Scale(1, 2);
    // Halving gives a rect top of -5 and a bottom of 7 (7.5 truncated), while the text box bottom
    // rounds 7.5 to 8. The font height -25 becomes -12.
    EXPECT_EQ(scaled.rect(), (LogoRect{0, -5, 0, 7}));       // truncated
    EXPECT_EQ(scaled.textBox(), (LogoRect{0, -5, 0, 8}));    // rounded
    EXPECT_EQ(scaled.font().height, -12);
}

TEST(ObjectGeometry, OutlineInvertsDotsAndTwiceRestores)
{
    test::Canvas canvas(60, 40, qRgb(10, 200, 30));
    const QImage before = canvas.image;
    const CObImage image(Record(OBJ_IMAGE, {10, 5, 20, 15}));
    // The offset (2, 3) moves the outline from {10, 5, 20, 15} to (12, 8)-(22, 18). Inverting (10,
    // 200, 30) gives (245, 55, 225), so drawing the same outline twice restores the image.
    image.DrawOutline(canvas.device, 2, 3);
    // Outline of (12, 8)-(22, 18) inclusive; inside and outside untouched.
    EXPECT_EQ(canvas.image.pixel(12, 8), qRgb(245, 55, 225));
    EXPECT_EQ(canvas.image.pixel(13, 8), before.pixel(13, 8));
    // The far corner is checked loosely: either (22, 18) or its left neighbour must have changed.
    EXPECT_EQ(canvas.image.pixel(22, 18) != before.pixel(22, 18) ||
                  canvas.image.pixel(21, 18) != before.pixel(21, 18),
              true);
    for (int y = 9; y < 18; ++y)
        for (int x = 13; x < 22; ++x)
            ASSERT_EQ(canvas.image.pixel(x, y), before.pixel(x, y));
    EXPECT_EQ(canvas.image.pixel(23, 8), before.pixel(23, 8));
    EXPECT_NE(canvas.image, before);
    image.DrawOutline(canvas.device, 2, 3);
    EXPECT_EQ(canvas.image, before);
}

TEST(ObjectGeometry, InvalidateAsksForTheInflatedAreaPlusFivePixels)
{
    test::Canvas canvas;
    const CObImage image(Record(OBJ_IMAGE, {10, 20, 30, 40}, 4));
    image.Invalidate(canvas.device);
    ASSERT_EQ(canvas.host.invalidated.size(), 1u);
    // A line width of 4 inflates {10, 20, 30, 40} by 2 to {8, 18, 32, 42}. Five more pixels per
    // side give 3..37 by 13..47, and the inclusive QRect ends one short, at (36, 46).
    EXPECT_EQ(canvas.host.invalidated[0], QRect(QPoint(3, 13), QPoint(36, 46)));
}

TEST(ObjectRegistry, CreatesByClassNameAndType)
{
    // Each registered class name creates an object that reports the same runtime class name; an
    // unregistered name gives null.
    for (const char* name : {"CObElement", "CObText", "CObImage"}) {
        const auto object = CreateObjectByClassName(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_STREQ(object->GetRuntimeClass(), name);
    }
    EXPECT_EQ(CreateObjectByClassName("CObCircle"), nullptr);
    EXPECT_STREQ(ClassNameForType(OBJ_TEXT), "CObText");
    EXPECT_STREQ(ClassNameForType(OBJ_IMAGE), "CObImage");
    // A type code without a class of its own falls back to CObElement.
    EXPECT_STREQ(ClassNameForType(1), "CObElement");
    EXPECT_STREQ(CreateObjectFromRecord(Record(OBJ_IMAGE, {}))->GetRuntimeClass(), "CObImage");
    // A name that is already registered is refused, and the call returns false.
    EXPECT_FALSE(RegisterObjectClass("CObText", [] { return std::unique_ptr<CObElement>(); }));
}

}  // namespace
}  // namespace vrn
