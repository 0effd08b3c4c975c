// Positional writes: a replacement filled in pieces, in any order, becomes the whole file; a
// piece that cannot be written makes the replacement fail and leaves the target alone.
#include "platform/ReplacingFile.h"
#include "tests/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Reads the whole file as raw bytes; if the file cannot be opened, the iterators meet at once and
// the result is empty.
std::string Content(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Lends the string's bytes as unsigned bytes for writeAt; the string must stay alive for as long
// as the pointer is used.
const std::uint8_t* Bytes(const std::string& text) { return reinterpret_cast<const std::uint8_t*>(text.data()); }

}  // namespace

TEST(ReplacingFile, PiecesWrittenInAnyOrderMakeTheFile)
{
    std::string folder = testing::TempDir() + "replacing-XXXXXX";
    // mkdtemp fills in the X characters through data(), so folder holds the real directory name
    // afterwards.
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const std::string path = folder + "/target.bin";
    std::ofstream(path) << "old";

    vrn::ReplacingFile file;
    ASSERT_TRUE(file.open(path, 0644));
    // The second half is written first, at offset 6; "hello " covers bytes 0 to 5 and "world"
    // covers 6 to 10, so together they make exactly 11 bytes.
    EXPECT_TRUE(file.writeAt(Bytes("world"), 5, 6));
    EXPECT_TRUE(file.writeAt(Bytes("hello "), 6, 0));
    // Until commit, the target still holds its old content.
    EXPECT_EQ(Content(path), "old");
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(Content(path), "hello world");

    const std::string big(4096, 'x');
    // The same object is opened again for a second, independent replacement of the same target.
    ASSERT_TRUE(file.open(path, 0644));
    EXPECT_TRUE(file.writeAt(Bytes("head"), 4, 0));
    {
        const vrn::test::ScopedFileSizeLimit limit(1024);
        // A limit of 1024 bytes makes the write at offset 2048 impossible, so this piece fails.
        EXPECT_FALSE(file.writeAt(Bytes(big), big.size(), 2048));
    }
    // The failure stays recorded on the object, even though the earlier piece was written.
    EXPECT_TRUE(file.failed());
    // commit refuses a replacement that had a failed piece, so the first replacement's content
    // survives.
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(Content(path), "hello world");
    // The only entry left in the folder is target.bin itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1)
        << "no temporary file is left";
    std::filesystem::remove_all(folder);
}
