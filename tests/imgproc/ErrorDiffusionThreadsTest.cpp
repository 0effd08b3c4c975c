// Error diffusion on two threads, each row following the one before it on the other thread,
// must give the very bytes of one thread, whether the pixels lie in memory (also with the levels
// written over them) or come from a reader, and a reader that fails must stop both threads.
#include "imaging/ImgError.h"
#include "imgproc/ImgProc.h"
#include "tests/imgproc/PixelImage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

using namespace vrn;
using vrn::test::MemoryRowReader;
using vrn::test::PixelImage;
using vrn::test::SlowRows;

namespace {

PixelImage RandomPicture(std::int32_t w, std::int32_t h, std::mt19937& random)
{
    PixelImage image(w, h);
    for (std::uint8_t& byte : image.bytes)
        byte = static_cast<std::uint8_t>(random());
    return image;
}

// The level rows (without their padding) of a pass whose level rows are `levelRowSize` apart.
std::vector<std::uint8_t> LevelRows(const std::uint8_t* levels, std::size_t levelRowSize, std::int32_t w, std::int32_t h)
{
    std::vector<std::uint8_t> rows;
    for (std::int32_t y = 0; y < h; ++y)
        rows.insert(rows.end(), levels + y * levelRowSize, levels + y * levelRowSize + w);
    return rows;
}

struct Diffused {
    int code;
    std::vector<std::uint8_t> levels;
};

// Levels into a separate level image, on `threads` threads (0: as the function chooses).
Diffused Diffuse(const PixelImage& image, int threads, const PixelRowReader* reader = nullptr)
{
    static const ChannelTables identity = IdentityTables();
    const std::size_t levelRowSize = BitmapRowSize(8, image.width);
    std::vector<std::uint8_t> levels(levelRowSize * image.height, 0xEE);
    LevelPass pass{reader ? nullptr : image.bytes.data(), image.rowSize, levels.data(), levelRowSize,
                   image.width, image.height, &identity, reader};
    const int code = threads == 0 ? ErrorDiffusionRows(pass) : ErrorDiffusionRows(pass, threads);
    return {code, LevelRows(levels.data(), levelRowSize, image.width, image.height)};
}

}  // namespace

// Widths of one pixel to several stretches, ending on and just past a stretch's boundary and
// within the two columns a row waits for beyond it; even and odd row counts. The last picture is
// large enough for the function to choose two threads itself.
TEST(ErrorDiffusionThreads, TwoThreadsGiveTheBytesOfOne)
{
    std::mt19937 random(23);
    const struct { std::int32_t w, h; } sizes[] = {{1, 301}, {2, 160}, {3, 97}, {5, 200}, {62, 45}, {63, 41},
                                                   {64, 40}, {65, 33}, {131, 77}, {700, 401}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.w << "x" << size.h);
        const PixelImage image = RandomPicture(size.w, size.h, random);
        const Diffused one = Diffuse(image, 1);
        ASSERT_EQ(one.code, IMG_OK);
        const Diffused two = Diffuse(image, 2);
        EXPECT_EQ(two.code, IMG_OK);
        EXPECT_EQ(two.levels, one.levels);
        const Diffused chosen = Diffuse(image, 0);
        EXPECT_EQ(chosen.code, IMG_OK);
        EXPECT_EQ(chosen.levels, one.levels);

        // As the pipeline does it: each row's levels over the start of that row.
        PixelImage inPlace = image;
        const ChannelTables identity = IdentityTables();
        const LevelPass pass{inPlace.data(), inPlace.rowSize, inPlace.data(), inPlace.rowSize, size.w, size.h, &identity};
        EXPECT_EQ(ErrorDiffusionRows(pass, 2), IMG_OK);
        EXPECT_EQ(LevelRows(inPlace.data(), inPlace.rowSize, size.w, size.h), one.levels);
    }
}

// Rows read on demand give the levels of rows in memory, also when a read holds its thread up;
// a read failing at the first, last or any row in between, on either thread, ends the pass
// with ERR_FORMAT instead of a hang.
TEST(ErrorDiffusionThreads, RowsFromAReaderAndReadFailures)
{
    std::mt19937 random(29);
    for (const auto& size : {std::pair{5, 60}, std::pair{700, 401}}) {
        const auto [w, h] = size;
        const PixelImage image = RandomPicture(w, h, random);
        const Diffused expected = Diffuse(image, 1);
        const MemoryRowReader rows(image);
        for (const int threads : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << w << "x" << h << " on " << threads << " thread(s)");
            const Diffused fromReader = Diffuse(image, threads, &rows);
            EXPECT_EQ(fromReader.code, IMG_OK);
            EXPECT_EQ(fromReader.levels, expected.levels);
            for (const SlowRows slowRows : {SlowRows{1, 1}, SlowRows{h / 2, 24}}) {
                const MemoryRowReader slow(image, -1, slowRows);
                const Diffused held = Diffuse(image, threads, &slow);
                EXPECT_EQ(held.code, IMG_OK);
                EXPECT_EQ(held.levels, expected.levels) << "slow from row " << slowRows.first;
            }
            for (const std::int32_t failingRow : {0, 1, 2, h / 2, h / 2 + 1, h - 1}) {
                const MemoryRowReader failing(image, failingRow);
                EXPECT_EQ(Diffuse(image, threads, &failing).code, ERR_FORMAT) << "failing at row " << failingRow;
            }
        }
    }
}
