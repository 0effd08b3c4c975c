/*
 * Checks the NV graphics command builders and reply parsers byte for byte. It covers the fixed
 * commands, the band and define headers with their length fields, the choice of variant by printer
 * name, band heights, the raster registration limit, key parsing, and the key-list and capacity
 * replies. Most tests are tables of cases checked in a loop.
 */
#include "printer/NvCommands.h"
#include "printer/NvGraphics.h"

#include <gtest/gtest.h>

#include <vector>

namespace vrn {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies any container with begin and end into a byte vector, so that EXPECT_EQ can compare it
// with a literal list.
template <typename Array>
Bytes ToBytes(const Array& a)
{
    return Bytes(a.begin(), a.end());
}

TEST(NvCommands, FixedCommandsAreByteExact)
{
    // 0x41 and 0x7E are 'A' and '~', the latter the top of the printable range.
    const NvKey key{0x41, 0x7E};
    // Length fields are little-endian and count the payload plus 10. Column band: 0x0712 = 1800 +
    // 10. Raster band: 0x1920 = 38 * 169 + 10. Raster define: 0x0693 = 1 + 38 * 44 + 10. Column
    // define uses four bytes: 0x01234F = 0x012345 + 10.
    struct Case {
        const char* name;
        Bytes actual;
        Bytes expected;
    } cases[] = {
        {"initialise", ToBytes(MakeInitialiseCommand()), {0x1B, 0x40}},
        {"density 360", ToBytes(MakeDensityCommand(360)), {0x1D, 0x28, 0x4C, 0x04, 0x00, 0x30, 0x31, 0x33, 0x33}},
        {"density 180", ToBytes(MakeDensityCommand(180)), {0x1D, 0x28, 0x4C, 0x04, 0x00, 0x30, 0x31, 0x32, 0x32}},
        {"density 203", ToBytes(MakeDensityCommand(203)), {0x1D, 0x28, 0x4C, 0x04, 0x00, 0x30, 0x31, 0x32, 0x32}},
        {"print buffer", ToBytes(MakePrintBufferCommand()), {0x1D, 0x28, 0x4C, 0x02, 0x00, 0x30, 0x32}},
        {"print NV", ToBytes(MakePrintNvCommand(key)), {0x1D, 0x28, 0x4C, 0x06, 0x00, 0x30, 0x45, 0x41, 0x7E, 0x01, 0x01}},
        {"delete NV", ToBytes(MakeDeleteNvCommand(key)), {0x1D, 0x28, 0x4C, 0x04, 0x00, 0x30, 0x42, 0x41, 0x7E}},
        {"key list", ToBytes(MakeKeyListRequest()), {0x1D, 0x28, 0x4C, 0x04, 0x00, 0x30, 0x40, 0x4B, 0x43}},
        {"capacity", ToBytes(MakeCapacityRequest()), {0x1D, 0x28, 0x4C, 0x02, 0x00, 0x30, 0x33}},
        // Column band of 44 rows, 300 dots wide: y is rounded up to whole bytes (48).
        {"column band", ToBytes(MakeStoreBandHeader(CommandVariant::Column, 0x31, 300, 44, 1800)),
         {0x1D, 0x28, 0x4C, 0x12, 0x07, 0x30, 0x71, 0x30, 0x01, 0x01, 0x31, 0x2C, 0x01, 0x30, 0x00}},
        // Raster band of 169 rows, 300 dots wide: x is rounded up to whole bytes (304).
        {"raster band", ToBytes(MakeStoreBandHeader(CommandVariant::Raster, 0x32, 300, 169, 38 * 169)),
         {0x1D, 0x28, 0x4C, 0x20, 0x19, 0x30, 0x70, 0x30, 0x01, 0x01, 0x32, 0x30, 0x01, 0xA9, 0x00}},
        {"column define", ToBytes(MakeDefineHeader(CommandVariant::Column, key, 2, 300, 44, 0x012345)),
         {0x1D, 0x38, 0x4C, 0x4F, 0x23, 0x01, 0x00, 0x30, 0x44, 0x30, 0x41, 0x7E, 0x02, 0x2C, 0x01, 0x30, 0x00}},
        {"raster define", ToBytes(MakeDefineHeader(CommandVariant::Raster, key, 1, 300, 44, 1 + 38 * 44)),
         {0x1D, 0x38, 0x4C, 0x93, 0x06, 0x00, 0x00, 0x30, 0x43, 0x30, 0x41, 0x7E, 0x01, 0x30, 0x01, 0x2C, 0x00}},
    };
    // The case name is printed with a failing comparison.
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(NvCommands, ColumnVariantOnlyForTheR7000Model)
{
    // The match ignores case but must cover the whole name, so shorter, longer and empty names
    // give Raster.
    EXPECT_EQ(CommandVariantForPrinter("QX-R7000/7100"), CommandVariant::Column);
    EXPECT_EQ(CommandVariantForPrinter("qx-r7000/7100"), CommandVariant::Column);
    EXPECT_EQ(CommandVariantForPrinter("QX-R7000"), CommandVariant::Raster);
    EXPECT_EQ(CommandVariantForPrinter("QX-R7000/71000"), CommandVariant::Raster);
    EXPECT_EQ(CommandVariantForPrinter(""), CommandVariant::Raster);
}

TEST(NvCommands, BandRowsKeepTheVariantLimitAndTheSixteenBitLength)
{
    EXPECT_EQ(BandRowsFor(CommandVariant::Column, 576), 128);
    EXPECT_EQ(BandRowsFor(CommandVariant::Raster, 576), 831);
    // 1152 dots are 144 bytes a row: 831 rows would overflow pL pH, so the band shrinks.
    EXPECT_EQ(BandRowsFor(CommandVariant::Raster, 1152), 455);
    // 144 * 455 + 10 = 65530 fits in 16 bits, while 456 rows would give 65674, which does not.
    EXPECT_LE(144 * 455 + 10, 0xFFFF);
    // For 8192 dots, 56 rows are 57344 bytes; 64 rows would be 65536 plus 10, past 16 bits.
    EXPECT_EQ(BandRowsFor(CommandVariant::Column, 8192), 56);
    // A width of 0 gives 0 rows.
    EXPECT_EQ(BandRowsFor(CommandVariant::Column, 0), 0);
}

TEST(NvCommands, RasterRegistrationLimit)
{
    EXPECT_TRUE(FitsRasterRegistration(8192, 2304));
    // 8185 dots pad to 8192 and fit, while 8193 pad to 8200 and do not.
    EXPECT_TRUE(FitsRasterRegistration(8185, 1));
    EXPECT_FALSE(FitsRasterRegistration(8193, 1));
    EXPECT_FALSE(FitsRasterRegistration(8, 2305));
}

TEST(NvCommands, KeysAreTwoPrintableCharacters)
{
    struct Case {
        std::string text;
        bool valid;
    } cases[] = {{"01", true},   {"  ", true},  {"~~", true},    {"0", false},
                 {"012", false}, {"", false},   {"0\x1F", false}, {"\x7F" "0", false},
                 {"\xA4\xA2", false}};
    // Valid keys are exactly two bytes from 0x20 to 0x7E; space and tilde are the two ends, while
    // 0x1F, 0x7F and high bytes are refused.
    for (const Case& c : cases) {
        NvKey key;
        EXPECT_EQ(ParseNvKey(c.text, key), c.valid) << c.text;
    }
    NvKey key;
    ASSERT_TRUE(ParseNvKey("aB", key));
    EXPECT_EQ(key, (NvKey{'a', 'B'}));
}

TEST(NvReplies, KeyListBlock)
{
    // The block is tag 0x37 0x72, then 0x40 to mark the last block, then key pairs up to a zero
    // byte; the 0x55 after the zero is ignored.
    const std::uint8_t last[] = {0x37, 0x72, 0x40, 0x41, 0x42, 0x43, 0x44, 0x00, 0x55};
    KeyListBlock block;
    ASSERT_TRUE(ParseKeyListBlock(last, sizeof last, block));
    EXPECT_TRUE(block.last);
    EXPECT_EQ(block.keys, (std::vector<NvKey>{{0x41, 0x42}, {0x43, 0x44}}));

    // 0x41 in the third byte says that more blocks follow.
    const std::uint8_t more[] = {0x37, 0x72, 0x41, 0x30, 0x31, 0x32, 0x00};
    ASSERT_TRUE(ParseKeyListBlock(more, sizeof more, block));
    EXPECT_FALSE(block.last);
    EXPECT_EQ(block.keys, (std::vector<NvKey>{{0x30, 0x31}})) << "a lone key byte is no key";

    const std::uint8_t empty[] = {0x37, 0x72, 0x40, 0x00};
    ASSERT_TRUE(ParseKeyListBlock(empty, sizeof empty, block));
    EXPECT_TRUE(block.keys.empty());

    const std::uint8_t tooShort[] = {0x37, 0x72, 0x40};
    const std::uint8_t wrongTag[] = {0x37, 0x31, 0x40, 0x00};
    // A block with no terminating zero, or with the wrong second tag byte, is refused.
    EXPECT_FALSE(ParseKeyListBlock(tooShort, sizeof tooShort, block));
    EXPECT_FALSE(ParseKeyListBlock(wrongTag, sizeof wrongTag, block));
}

TEST(NvReplies, CapacityReply)
{
    // A reply is 0x37 0x31, then one to eight ASCII digits, then a zero byte; nine digits, no
    // digits, a non-digit, the wrong tag or a truncated reply all give -1.
    struct Case {
        Bytes reply;
        std::int64_t expected;
    } cases[] = {
        {{0x37, 0x31, '1', '2', '3', 0x00}, 123},
        {{0x37, 0x31, '9', '9', '9', '9', '9', '9', '9', '9', 0x00}, 99999999},
        {{0x37, 0x31, '1', '9', '9', '9', '9', '9', '9', '9', '9', 0x00}, -1},  // 9 digits
        {{0x37, 0x31, 0x00}, -1},
        {{0x37, 0x31, '1', 'x', 0x00}, -1},
        {{0x37, 0x72, '1', 0x00}, -1},
        {{0x37}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseCapacityReply(c.reply.data(), c.reply.size()), c.expected);
}

}  // namespace
}  // namespace vrn
