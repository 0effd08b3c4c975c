/*
 * Tests the file helpers in ImgFile.h: classifying a path by its extension, splitting a list in
 * place, and writing whole files. A failed write must be reported, must leave the earlier content
 * readable, and must leave no temporary file behind.
 */
#include "imaging/ImgFile.h"

#include "imaging/ImgError.h"

#include <gtest/gtest.h>

#include "../FileSizeLimit.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace vrn;

TEST(ImgFileType, ClassifiesByExtensionIgnoringCase)
{
    // Only QLF, BMP, RLE and JPG are recognised, in any case; "jpeg" and "tif" count as other, and
    // a dot in a folder name is no extension.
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

    // '$' stands for a comma inside an item, so this list holds one item.
    char dollar[] = "58mm$80mm";
    ASSERT_EQ(ImgSplitList(dollar, items), 1);
    EXPECT_STREQ(items[0], "58mm,80mm");

    // Only one item is counted, yet each '~' is overwritten with a terminator, so the text after
    // the first one reads as its own string.
    char filter[] = "Bitmap File(*.BMP;*.RLE)~*.BMP;*.RLE~";
    ASSERT_EQ(ImgSplitList(filter, items), 1);
    EXPECT_STREQ(items[0], "Bitmap File(*.BMP;*.RLE)");
    EXPECT_STREQ(filter + std::string(items[0]).size() + 1, "*.BMP;*.RLE");
}

namespace {

std::string scratchPath(const std::string& name)
{
    return testing::TempDir() + "imgfile-" + name;
}

std::string fileContent(const std::string& path)
{
    Bitmap block = ImgReadFile(path.c_str());
    return std::string(reinterpret_cast<const char*>(block.data()), block.size());
}

}  // namespace

TEST(ImgWriteFile, WritesAndReplacesWholeFiles)
{
    const std::string path = scratchPath("write.bin");
    ASSERT_EQ(ImgWriteFile(path.c_str(), 5, "hello"), 0);
    ASSERT_EQ(ImgWriteFile(path.c_str(), 3, "abc"), 0);
    EXPECT_EQ(fileContent(path), "abc");
    // An empty path is not reported as an error.
    EXPECT_EQ(ImgWriteFile("", 3, "abc"), 0);
    // A folder that does not exist gives ERR_WRITE.
    EXPECT_EQ(ImgWriteFile((testing::TempDir() + "no/such/folder/x.bmp").c_str(), 3, "abc"), ERR_WRITE);
    std::remove(path.c_str());
}

// A write that cannot complete (here: the file size limit, as with a full disk) must be
// reported, and must not cost the user the file that was there before.
TEST(ImgWriteFile, FailedWriteIsReportedAndKeepsTheOldFile)
{
    // A private folder, so that the entry count below sees only this test's files.
    std::string folder = testing::TempDir() + "imgfile-XXXXXX";
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const std::string path = folder + "/keep.bin";
    ASSERT_EQ(ImgWriteFile(path.c_str(), 3, "old"), 0);

    const std::string big(4096, 'x');
    int result = 0;
    {
        // A 16-byte limit makes the 4096-byte write fail; the braces end it before the file is
        // read back.
        const test::ScopedFileSizeLimit limit(16);
        result = ImgWriteFile(path.c_str(), big.size(), big.data());
    }

    EXPECT_EQ(result, ERR_WRITE);
    EXPECT_EQ(fileContent(path), "old");
    // The only entry is keep.bin; a temporary file left over from the failed write would make it
    // two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1)
        << "no temporary file is left";
    std::filesystem::remove_all(folder);
}
