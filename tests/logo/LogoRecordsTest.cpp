/*
 * Checks the fixed-size little-endian records of a logo file. Each test fills a record or header,
 * writes it into a byte buffer with its Write function and probes single fields at their byte
 * offsets with the Endian helpers. It then reads the whole buffer back and compares the result
 * with the value written. The header, the 40-byte element record and the text tail are covered,
 * along with the 40-byte text limit on both reading and writing and the half-open containment of a
 * normalised rectangle.
 */
#include "logo/LogoRecords.h"

#include "platform/Endian.h"

#include <gtest/gtest.h>

#include <vector>

namespace vrn {
namespace {

TEST(LogoRecords, HeaderFieldsSitAtTheirOffsetsAndRoundTrip)
{
    LogoHeader header;
    header.setMagic();
    header.width = 200;
    header.height = 100;
    header.leftMargin = 1;
    header.topMargin = 2;
    header.rightMargin = 3;
    header.bottomMargin = 4;
    header.textLength = 143;
    header.imageLength = 1122;
    header.gridStyle = 1;
    header.gridColour = 0x00FFFF00;
    header.gridX = 100;
    header.gridY = 50;
    header.reserved = {1, 2, 3, 4, 5, 6};
    // The buffer starts as 0xEE rather than zero, so a byte the writer skipped could not pass as a
    // zero in the final round trip.
    std::vector<std::uint8_t> bytes(kLogoHeaderSize, 0xEE);
    WriteLogoHeader(header, bytes.data());

    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 20), "VARNOQXCOLORLOGOV100");
    EXPECT_EQ(readLe16(&bytes[20]), 200);
    EXPECT_EQ(readLe16(&bytes[22]), 100);
    // Width and height take two bytes each at 20 and 22, so four 32-bit margins fill bytes 24 to
    // 39 and the bottom margin of 4 lands at 36.
    EXPECT_EQ(readLe32(&bytes[36]), 4u);
    EXPECT_EQ(readLe32(&bytes[40]), 143u);
    EXPECT_EQ(readLe32(&bytes[44]), 1122u);
    EXPECT_EQ(readLe16(&bytes[48]), 1);
    EXPECT_EQ(readLe32(&bytes[50]), 0x00FFFF00u);
    EXPECT_EQ(readLe16(&bytes[54]), 100);
    EXPECT_EQ(readLe16(&bytes[56]), 50);
    // The six reserved bytes end the header, so reserved[5] = 6 must sit at byte 63.
    EXPECT_EQ(bytes[63], 6);
    EXPECT_EQ(ReadLogoHeader(bytes.data()), header);
}

TEST(LogoRecords, ElementRecordIsPackedLittleEndian)
{
    ElementRecord record;
    record.type = OBJ_IMAGE;
    record.rect = {-1, 2, 300, 400};
    record.drawMode = 1;
    record.penStyle = 7;
    record.lineWidth = 0x0102;
    record.reserved1 = 0xA1;
    record.reserved2 = 0xA2;
    record.fillPattern = 127;
    record.rotation = 270;
    record.lineColour = 0x11223344;
    record.backColour = kWhite;
    record.textColour = 0x000000FF;
    std::vector<std::uint8_t> bytes(kElementRecordSize, 0);
    WriteElementRecord(record, bytes.data());

    // These bytes pin the whole 40-byte layout, including the negative left edge and both reserved
    // bytes, so any change in field order or width breaks this comparison.
    const std::vector<std::uint8_t> expected = {
        0x18, 0x80, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x00, 0x00, 0x2C, 0x01, 0x00, 0x00,
        0x90, 0x01, 0x00, 0x00, 0x01, 0x00, 0x07, 0x02, 0x01, 0xA1, 0xA2, 0x7F, 0x0E, 0x01,
        0x44, 0x33, 0x22, 0x11, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00};
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(ReadElementRecord(bytes.data()), record);
}

TEST(LogoRecords, TextTailIsZeroFilledWithLengthAndTerminatedText)
{
    LogFont font;
    font.height = -30;
    font.escapement = 900;
    font.weight = 700;
    font.italic = 1;
    font.charSet = kShiftJisCharSet;
    font.setFaceBytes("Arial");
    // Pre-filled with 0xEE so that the loop below can prove the writer zeroes every byte it does
    // not set itself.
    std::vector<std::uint8_t> tail(kTextTailSize, 0xEE);
    WriteTextTail(font, "AB", tail.data());

    // The tail layout probed here: height at 0, escapement at 8, italic at 20, character set at
    // 23, face name from 28, a 16-bit text length at 60 and the text bytes from 62.
    EXPECT_EQ(readLe32s(&tail[0]), -30);
    EXPECT_EQ(readLe32s(&tail[8]), 900);
    EXPECT_EQ(tail[20], 1);
    EXPECT_EQ(tail[23], 128);
    EXPECT_EQ(std::string(tail.begin() + 28, tail.begin() + 33), "Arial");
    EXPECT_EQ(tail[33], 0);
    EXPECT_EQ(readLe16(&tail[60]), 2);
    EXPECT_EQ(tail[62], 'A');
    EXPECT_EQ(tail[63], 'B');
    // Every byte behind the two text bytes, including the terminator slot, must be zero.
    for (std::size_t i = 64; i < kTextTailSize; ++i)
        ASSERT_EQ(tail[i], 0) << i;

    const TextTail read = ReadTextTail(tail.data());
    EXPECT_EQ(read.font, font);
    // On well-formed input both readers agree: terminatedText stops at the first zero byte, while
    // countedText uses the length stored at offset 60.
    EXPECT_EQ(read.terminatedText(), "AB");
    EXPECT_EQ(read.countedText(), "AB");
}

TEST(LogoRecords, TextReadersNeverYieldMoreThanFortyBytes)
{
    std::vector<std::uint8_t> tail(kTextTailSize, 0);
    // A length of 0xFFFF and no zero byte anywhere: both readers must still stop at kMaxTextBytes,
    // not at the stored length or the end of the buffer.
    writeLe16(&tail[60], 0xFFFF);
    std::fill(tail.begin() + 62, tail.end(), 'x');  // no terminator in the whole field
    const TextTail read = ReadTextTail(tail.data());
    EXPECT_EQ(read.terminatedText().size(), kMaxTextBytes);
    EXPECT_EQ(read.countedText().size(), kMaxTextBytes);

    LogFont font;
    std::vector<std::uint8_t> written(kTextTailSize, 0);
    // Fifty bytes go in, but the writer stores a length of 40 and keeps a zero at 62 + 40, right
    // behind the last text byte.
    WriteTextTail(font, std::string(50, 'y'), written.data());
    EXPECT_EQ(readLe16(&written[60]), kMaxTextBytes);
    EXPECT_EQ(written[62 + 40], 0);
}

TEST(LogoRecords, RectangleNormalisesAndContainsWithExclusiveEdges)
{
    // normalized swaps the corners so that left <= right and top <= bottom. contains treats right
    // and bottom as exclusive, so (99, 49) is inside and (100, 10) is not.
    const LogoRect rect = LogoRect{100, 50, 0, 0}.normalized();
    EXPECT_EQ(rect, (LogoRect{0, 0, 100, 50}));
    EXPECT_TRUE(rect.contains(0, 0));
    EXPECT_TRUE(rect.contains(99, 49));
    EXPECT_FALSE(rect.contains(100, 10));
    EXPECT_FALSE(rect.contains(10, 50));
}

}  // namespace
}  // namespace vrn
