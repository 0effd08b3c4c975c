#include "BmpBuilder.h"
#include "imaging/BmpRowFile.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace vrn;
using namespace vrn::test;

namespace {

// Four rows of 3 pixels (9 bytes and 3 of padding each), byte i of the pixel area being i.
BmpSpec FourRows()
{
    BmpSpec spec;
    spec.width = 3;
    spec.height = 4;
    for (int i = 0; i < 4 * 12; ++i)
        spec.pixels.push_back(static_cast<std::uint8_t>(i));
    return spec;
}

}  // namespace

// Only a file ImgLoad would hand back as stored, at the size asked for, is read row by row;
// everything else is left to ImgLoad.
TEST(BmpRowFile, OpensOnlyStoredTwentyFourBitPicturesOfTheRequestedSize)
{
    const auto with = [](auto change) {
        BmpSpec spec = FourRows();
        change(spec);
        return BuildBmp(spec);
    };
    const Bytes shortOfPixels = [&] {
        Bytes b = BuildBmp(FourRows());
        b.resize(b.size() - 1);
        return b;
    }();
    const struct {
        const char* what;
        std::string name;
        Bytes bytes;
        std::int32_t width, height;
        bool opens;
    } cases[] = {
        {"as stored", "a.bmp", BuildBmp(FourRows()), 3, 4, true},
        {"upper-case extension", "b.BMP", BuildBmp(FourRows()), 3, 4, true},
        {"other width", "c.bmp", BuildBmp(FourRows()), 4, 4, false},
        {"other height", "d.bmp", BuildBmp(FourRows()), 3, 3, false},
        {"top-down", "e.bmp", with([](BmpSpec& s) { s.height = -4; }), 3, 4, false},
        {"8 bits", "f.bmp", with([](BmpSpec& s) { s.bitCount = 8; s.colourTable = GreyTable(256); }), 3, 4, false},
        {"short of pixels", "g.bmp", shortOfPixels, 3, 4, false},
        {"not named as a BMP", "h.jpg", BuildBmp(FourRows()), 3, 4, false},
    };
    for (const auto& c : cases) {
        BmpRowFile file;
        EXPECT_EQ(file.open(WriteScratchFile(c.name, c.bytes).c_str(), c.width, c.height), c.opens) << c.what;
    }
    const std::filesystem::path scratch = std::filesystem::path(WriteScratchFile("present.bmp", BuildBmp(FourRows()))).parent_path();
    BmpRowFile missing;
    EXPECT_FALSE(missing.open((scratch / "missing.bmp").c_str(), 3, 4));
}

TEST(BmpRowFile, ReadsStoredRowsAndFailsOnceTheFileIsCutShort)
{
    const std::string path = WriteScratchFile("rows.bmp", BuildBmp(FourRows()));
    BmpRowFile file;
    ASSERT_TRUE(file.open(path.c_str(), 3, 4));
    ASSERT_EQ(file.rowSize(), 12u);
    std::uint8_t rows[24];
    ASSERT_TRUE(file.read(1, 2, rows));
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(rows[i], 12 + i);
    EXPECT_FALSE(file.read(3, 2, rows));   // past the last row
    EXPECT_FALSE(file.read(-1, 1, rows));
    std::filesystem::resize_file(path, 54 + 30);  // another program cuts the file meanwhile
    EXPECT_TRUE(file.read(1, 1, rows));
    EXPECT_FALSE(file.read(2, 1, rows));
}
