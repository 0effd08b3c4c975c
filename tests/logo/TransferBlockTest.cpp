/*
 * Builds a transfer block from a text, an image and an element of unknown type, checks its byte
 * layout at fixed offsets and reads it back into objects, then damages copies of the bytes to show
 * that reading keeps the entries before the damage. Each entry begins with its type: a text entry
 * is 128 bytes plus the text, an image entry 68 bytes plus the picture, and any other entry 68
 * bytes.
 */
#include "logo/TransferBlock.h"

#include "logo/ObImage.h"
#include "logo/ObText.h"

#include "LogoTestFiles.h"
#include "ObjectTestSupport.h"
#include "platform/Endian.h"

#include <gtest/gtest.h>

namespace vrn {
namespace {

class TransferBlock : public ::testing::Test {
protected:
    void SetUp() override { test::EnsureGuiApp(); }
    // Supplies the device that ReplaceText measures the text on.
    test::Canvas canvas;
};

TEST_F(TransferBlock, LayoutAndSizeOfTheBlock)
{
    const LogFont font = test::ArialFont(-30, 450);
    CObText text(test::TextRecord(20, 100, 0x00112233), &font);
    text.ReplaceText(canvas.device, "Hey");
    ElementRecord imageRecord;
    imageRecord.type = OBJ_IMAGE;
    CObImage image(imageRecord);
    const auto picture = test::PictureBytes(1, 1);
    // The rect given here is the one the image entry carries at offset 48 and the one the
    // read-back image reports.
    image.PrepareImage(ByteBlock::copyOf(picture.data(), picture.size()), {1, 2, 3, 4});
    ElementRecord otherRecord;
    otherRecord.type = 0x1234;
    otherRecord.rect = {5, 6, 7, 8};
    // A type the reader has no class for still makes a 68-byte entry, and it comes back with its
    // type and rect.
    CObElement other(otherRecord);

    const CObElement* objects[] = {&text, &image, &other};
    const ByteBlock block = BuildTransferBlock(objects);
    ASSERT_EQ(block.size(), 4 + (128 + 3) + (68 + picture.size()) + 68);
    const std::uint8_t* p = block.data();
    EXPECT_EQ(readLe32(p), 3u);
    // Text entry.
    EXPECT_EQ(readLe32(p + 4), OBJ_TEXT);
    EXPECT_EQ(readLe32(p + 8), 0u);
    EXPECT_EQ(ReadLogoRect(p + 4 + 48), text.textBox());
    EXPECT_EQ(ReadLogFont(p + 4 + 64), font);
    EXPECT_EQ(readLe32(p + 4 + 124), 3u);
    EXPECT_EQ(std::string(p + 4 + 128, p + 4 + 131), "Hey");
    // Image entry right behind it.
    const std::uint8_t* q = p + 4 + 131;
    EXPECT_EQ(readLe32(q), OBJ_IMAGE);
    EXPECT_EQ(ReadLogoRect(q + 48), (LogoRect{1, 2, 3, 4}));
    EXPECT_EQ(readLe32(q + 64), picture.size());
    EXPECT_EQ(readLe16(q + 68), 0x4D42);

    const auto read = ReadTransferBlock({block.data(), block.size()});
    ASSERT_EQ(read.size(), 3u);
    // The casts rely on entries coming back in the order and with the types they were written in.
    const auto& readText = static_cast<const CObText&>(*read[0]);
    EXPECT_EQ(readText.text(), "Hey");
    EXPECT_EQ(readText.font(), font);
    EXPECT_EQ(readText.textBox(), text.textBox());
    EXPECT_EQ(readText.record().textColour, 0x00112233u);
    const auto& readImage = static_cast<const CObImage&>(*read[1]);
    EXPECT_EQ(readImage.pictureSize(), picture.size());
    EXPECT_EQ(readImage.rect(), (LogoRect{1, 2, 3, 4}));
    EXPECT_EQ(read[2]->type(), 0x1234);
    EXPECT_EQ(read[2]->rect(), (LogoRect{5, 6, 7, 8}));
}

TEST_F(TransferBlock, DamagedBlocksStopAtTheDamage)
{
    const LogFont font = test::ArialFont();
    CObText text(test::TextRecord(), &font);
    text.ReplaceText(canvas.device, "AB");
    const CObElement* objects[] = {&text, &text};
    const ByteBlock block = BuildTransferBlock(objects);
    std::vector<std::uint8_t> bytes(block.data(), block.data() + block.size());

    EXPECT_EQ(ReadTransferBlock(bytes).size(), 2u);
    // The second entry's text length points past the end.
    writeLe32(bytes.data() + 4 + 130 + 124, 0x7FFFFFFF);
    EXPECT_EQ(ReadTransferBlock(bytes).size(), 1u);
    // A count far larger than the entries present.
    writeLe32(bytes.data(), 0xFFFFFFFF);
    // Reading stops when the bytes run out, not when the count is reached, so the one whole entry
    // is still returned.
    EXPECT_EQ(ReadTransferBlock(bytes).size(), 1u);
    // Cut inside the first entry.
    EXPECT_TRUE(ReadTransferBlock(std::span(bytes).first(50)).empty());
    EXPECT_TRUE(ReadTransferBlock({}).empty());

    // A text longer than 40 bytes is cut to 40.
    std::vector<std::uint8_t> longText(4 + 128 + 60, 0);
    writeLe32(longText.data(), 1);
    writeLe32(longText.data() + 4, OBJ_TEXT);
    writeLe32(longText.data() + 4 + 124, 60);
    std::fill(longText.begin() + 4 + 128, longText.end(), 'x');
    const auto read = ReadTransferBlock(longText);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(static_cast<const CObText&>(*read[0]).text().size(), kMaxTextBytes);
}

}  // namespace
}  // namespace vrn
