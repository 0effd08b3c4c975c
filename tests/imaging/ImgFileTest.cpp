#include "imaging/ImgFile.h"

#include "imaging/ImgError.h"

#include <gtest/gtest.h>

#include <string>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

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
    EXPECT_EQ(ImgWriteFile("", 3, "abc"), 0);
    EXPECT_EQ(ImgWriteFile((testing::TempDir() + "no/such/folder/x.bmp").c_str(), 3, "abc"), ERR_WRITE);
    std::remove(path.c_str());
}

// A write that cannot complete (here: the file size limit, as with a full disk) must be
// reported, and must not cost the user the file that was there before.
TEST(ImgWriteFile, FailedWriteIsReportedAndKeepsTheOldFile)
{
    const std::string path = scratchPath("keep.bin");
    ASSERT_EQ(ImgWriteFile(path.c_str(), 3, "old"), 0);

    struct sigaction ignore {}, previousAction {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &previousAction);
    struct rlimit previousLimit {};
    ::getrlimit(RLIMIT_FSIZE, &previousLimit);
    struct rlimit small = previousLimit;
    small.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &small);

    const std::string big(4096, 'x');
    const int result = ImgWriteFile(path.c_str(), big.size(), big.data());

    ::setrlimit(RLIMIT_FSIZE, &previousLimit);
    ::sigaction(SIGXFSZ, &previousAction, nullptr);

    EXPECT_EQ(result, ERR_WRITE);
    EXPECT_EQ(fileContent(path), "old");
    std::remove(path.c_str());
}
