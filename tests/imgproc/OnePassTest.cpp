// The conversion reads each pixel once, with the tone curves and the level stretch folded into
// tables, quantises every row in place (on both cores when the picture is large) and packs the
// result in the picture's own block, or, written to a file with one or two inks, block row by
// block row. Either way it must give the very bytes of the steps run one by one.
#include "imaging/ImgError.h"
#include "imgproc/ImgProc.h"
#include "platform/Endian.h"
#include "tests/imgproc/PixelImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace vrn;
using vrn::test::PixelImage;

namespace {

// Pixels of random values, each channel within its own random range, so that the stretch
// has work to do; one picture in four has a flat blue channel.
PixelImage RandomPicture(std::int32_t w, std::int32_t h, std::mt19937& random)
{
    PixelImage image(w, h);
    int low[3], high[3];
    for (int c = 0; c < 3; ++c) {
        low[c] = std::uniform_int_distribution<int>(0, 120)(random);
        high[c] = std::uniform_int_distribution<int>(low[c], 255)(random);
    }
    if (random() % 4 == 0)
        high[0] = low[0];
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x) {
            std::uint8_t v[3];
            for (int c = 0; c < 3; ++c)
                v[c] = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(low[c], high[c])(random));
            image.set(x, y, {v[0], v[1], v[2]});
        }
    return image;
}

void WriteBmp(const std::string& path, const PixelImage& image)
{
    std::vector<std::uint8_t> file(kHeaderSize + image.bytes.size(), 0);
    writeLe16(&file[BF_TYPE], kBitmapMagic);
    writeLe32(&file[BF_SIZE], static_cast<std::uint32_t>(kHeaderSize + image.bytes.size()));
    writeLe32(&file[BF_OFFBITS], kHeaderSize);
    writeLe32(&file[BI_SIZE], kInfoHeaderSize);
    writeLe32(&file[BI_WIDTH], static_cast<std::uint32_t>(image.width));
    writeLe32(&file[BI_HEIGHT], static_cast<std::uint32_t>(image.height));
    writeLe16(&file[BI_PLANES], 1);
    writeLe16(&file[BI_BITCOUNT], 24);
    writeLe32(&file[BI_SIZEIMAGE], static_cast<std::uint32_t>(image.bytes.size()));
    std::copy(image.bytes.begin(), image.bytes.end(), file.begin() + kHeaderSize);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                                static_cast<std::streamsize>(file.size()));
}

std::vector<std::uint8_t> ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The steps in the order the conversion is defined: tone curves in place, the stretch into a
// work image, quantising into level rows, then attachment and packing.
Bitmap StepByStep(PixelImage image, const ProcessRequest& r)
{
    const std::int32_t w = image.width, h = image.height;
    ApplyToneCurves(r.redLevel, r.greenLevel, r.blueLevel, w, h, image.rowSize, image.data());
    PixelImage work(w, h);
    StretchLevels(image.data(), work.data(), w, h, image.rowSize);
    std::vector<std::uint8_t> levels(BitmapRowSize(8, w) * h);
    switch (r.method) {
    case 0:
        QuantiseGreyLevels(w, h, work.rowSize, work.data());
        std::copy(work.bytes.begin(), work.bytes.begin() + levels.size(), levels.begin());
        break;
    case 1:
        QuantiseOrderedDither(work.data(), levels.data(), h, w, work.rowSize);
        break;
    default:
        EXPECT_TRUE(QuantiseErrorDiffusion(work.data(), levels.data(), h, w, work.rowSize));
        break;
    }
    return AttachAndPack(w, h, r.inkCount + 1, r.colours, levels.data(), r.method == 0 ? r.levelTable : nullptr);
}

TEST(OnePass, GivesTheBytesOfTheStepsOneByOne)
{
    const fs::path dir = fs::temp_directory_path() / ("vrn-onepass-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string source = (dir / "source.bmp").string(), output = (dir / "result.bmp").string();
    std::mt19937 random(11);
    const std::uint32_t colours[2] = {0x000000FF, 0x00000000};  // red, then the darker black
    const std::uint16_t manual[8] = {0x0000, 0x0001, 0x0101, 0x0000, 0x0102, 0x0001, 0x0100, 0x0102};
    // A dot and a tiny picture (packed rows that need a new block), one block, odd widths with
    // partial blocks, and a picture large enough for the second core.
    const struct { std::int32_t w, h; } sizes[] = {{1, 1}, {3, 5}, {41, 90}, {130, 97}, {501, 250}};
    const struct { int red, green, blue; } tones[] = {{3, 3, 3}, {1, 4, 5}, {5, 2, 3}};
    for (const auto& size : sizes) {
        const PixelImage picture = RandomPicture(size.w, size.h, random);
        WriteBmp(source, picture);
        for (int method = 0; method <= 2; ++method)
            for (int inks = 1; inks <= 2; ++inks)
                for (const auto& tone : tones)
                    for (const std::uint16_t* table : {static_cast<const std::uint16_t*>(nullptr), manual}) {
                        if (table && method != 0)
                            continue;  // manual attachment only goes with grey levels
                        ProcessRequest r;
                        r.width = size.w;
                        r.height = size.h;
                        r.inkCount = inks;
                        r.colours = colours;
                        r.method = method;
                        r.redLevel = tone.red;
                        r.greenLevel = tone.green;
                        r.blueLevel = tone.blue;
                        r.depth = inks == 1 ? 2 : 256;
                        r.levelTable = table;
                        SCOPED_TRACE(testing::Message() << size.w << "x" << size.h << " method " << method << ", "
                                                        << inks << " ink(s), tones " << tone.red << tone.green
                                                        << tone.blue << (table ? ", manual" : ""));
                        int code = -1;
                        const Bitmap onePass = ProcessPicture(source.c_str(), r, code);
                        ASSERT_EQ(code, IMG_OK);
                        const Bitmap expected = StepByStep(picture, r);
                        ASSERT_EQ(onePass.size(), expected.size());
                        EXPECT_TRUE(std::equal(onePass.data(), onePass.data() + onePass.size(), expected.data()));
                        ASSERT_EQ(ProcessToFile(source.c_str(), &r, output.c_str()), IMG_OK);
                        EXPECT_EQ(ReadAll(output), std::vector<std::uint8_t>(expected.data(), expected.data() + expected.size()));
                    }
    }
    fs::remove_all(dir);
}

// The stretch range is found before the curves are applied, which holds because no curve ever
// falls.
TEST(ToneCurve, NeverFalls)
{
    for (int level = 1; level <= 5; ++level) {
        const ToneCurve curve = BuildToneCurve(level);
        for (int i = 1; i < 256; ++i)
            ASSERT_LE(curve[i - 1], curve[i]) << "level " << level << " at " << i;
    }
}

}  // namespace
