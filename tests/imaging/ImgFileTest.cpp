#include "imaging/ImgFile.h"

#include <gtest/gtest.h>

#include <string>

using namespace vrn;

TEST(ImgFileType, ClassifiesByExtensionIgnoringCase)
{
    const struct { const char* path; int kind; } cases[] = {
        {"logo.QLF", IMG_FILE_LOGO}, {"a/b.bmp", IMG_FILE_BMP}, {"x.Rle", IMG_FILE_RLE},
        {"photo.Jpg", IMG_FILE_JPG}, {"photo.jpeg", IMG_FILE_OTHER}, {"scan.tif", IMG_FILE_OTHER},
        {"no_extension", IMG_FILE_OTHER}, {"dir.d/file", IMG_FILE_OTHER},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImgFileType(c.path), c.kind) << c.path;
}

TEST(ImgSplitList, SplitsAtCommasAndTurnsDollarIntoComma)
{
    std::vector<char*> items;
    char list[] = "BMP,BIN";
    ASSERT_EQ(ImgSplitList(list, items), 2);
    EXPECT_STREQ(items[0], "BMP");
    EXPECT_STREQ(items[1], "BIN");

    char dollar[] = "58mm$80mm";
    ASSERT_EQ(ImgSplitList(dollar, items), 1);
    EXPECT_STREQ(items[0], "58mm,80mm");

    char filter[] = "Bitmap File(*.BMP;*.RLE)~*.BMP;*.RLE~";
    ASSERT_EQ(ImgSplitList(filter, items), 1);
    EXPECT_STREQ(items[0], "Bitmap File(*.BMP;*.RLE)");
    EXPECT_STREQ(filter + std::string(items[0]).size() + 1, "*.BMP;*.RLE");
}
