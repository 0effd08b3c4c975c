// Conversions straight into the result file, block row by block row on both threads (method 2's
// block rows diffused in turn, carrying the errors on): the bytes of the whole-picture way for
// any size and however slowly rows come in, and a read or write that fails part-way leaves
// nothing behind.
#include "imaging/ImgError.h"
#include "imaging/ImgFile.h"
#include "imgproc/ImgProc.h"
#include "imgproc/vrnlogo.h"
#include "platform/ReplacingFile.h"
#include "tests/FileSizeLimit.h"
#include "tests/imgproc/PixelImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace vrn;
using vrn::test::MemoryRowReader;
using vrn::test::PixelImage;
using vrn::test::SlowRows;

namespace {

constexpr std::uint32_t kColours[2] = {0x00000000, 0x000000FF};
constexpr std::uint16_t kLevelTable[8] = {0x0000, 0x0000, 0x0001, 0x0101, 0x0101, 0x0102, 0x0102, 0x0102};

PixelImage RandomPicture(std::int32_t w, std::int32_t h, std::mt19937& random)
{
    PixelImage image(w, h);
    // Runs of one colour as well as noise, so that some blocks have too little spread to be
    // determined and take their thresholds from their neighbours.
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x) {
            const bool flat = (x / 50 + y / 60) % 3 == 0;
            const std::uint32_t v = flat ? 0x406080u : static_cast<std::uint32_t>(random());
            image.set(x, y, {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16)});
        }
    return image;
}

ProcessRequest RequestFor(const PixelImage& image, std::int32_t method, std::int32_t inks, bool manual)
{
    ProcessRequest request;
    request.width = image.width;
    request.height = image.height;
    request.inkCount = inks;
    request.colours = kColours;
    request.method = method;
    request.depth = inks == 1 ? 2 : 256;
    request.levelTable = manual ? kLevelTable : nullptr;
    return request;
}

// The result the way the whole picture is converted in memory: all levels, then attachment.
std::vector<std::uint8_t> WholePictureResult(const PixelImage& image, const ProcessRequest& request)
{
    static const ChannelTables identity = IdentityTables();
    const std::size_t levelRowSize = BitmapRowSize(8, image.width);
    std::vector<std::uint8_t> levels(levelRowSize * image.height);
    const LevelPass pass{image.bytes.data(), image.rowSize, levels.data(), levelRowSize, image.width, image.height, &identity};
    const int code = request.method == 0   ? GreyLevelRows(pass, 0, image.height)
                     : request.method == 1 ? OrderedDitherRows(pass, 0, image.height)
                                           : ErrorDiffusionRows(pass);
    EXPECT_EQ(code, IMG_OK);
    const Bitmap result = AttachAndPack(image.width, image.height, request.inkCount + 1, request.colours, levels.data(),
                                        request.method == 0 ? request.levelTable : nullptr);
    return {result.data(), result.data() + result.size()};
}

std::vector<std::uint8_t> ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class BandedConversion : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/vrn-bands-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
        target = (dir / "result.bmp").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    // The code, and the file's bytes when the conversion went through.
    int Convert(const PixelRowReader& reader, const PixelImage& image, const ProcessRequest& request,
                std::vector<std::uint8_t>& bytes)
    {
        static const ChannelTables identity = IdentityTables();
        ReplacingFile out;
        EXPECT_TRUE(out.open(target, 0666));
        int code = ConvertBandsToFile(reader, image.rowSize, request, identity, out);
        if (code == IMG_OK && !out.commit())
            code = ERR_WRITE;
        bytes = code == IMG_OK ? ReadAll(target) : std::vector<std::uint8_t>();
        return code;
    }

    std::size_t FilesInFolder() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {})); }

    fs::path dir;
    std::string target;
};

}  // namespace

// Sizes below a block, of one block row or column, with a one-row top block row, a picture
// one block wide and tall, and pictures large enough for both threads, some rows slow to come
// (the other thread then runs ahead, up to the rows still held).
TEST_F(BandedConversion, WritesTheBytesOfTheWholePicture)
{
    std::mt19937 random(7);
    const struct { std::int32_t w, h; SlowRows slow; } sizes[] = {
        {1, 1, {}}, {41, 41, {}}, {42, 42, {}}, {43, 85, {}}, {30, 500, {}}, {1000, 43, {}},
        {700, 400, {}}, {700, 400, {100, 3}}, {3500, 90, {0, 40}}, {900, 1300, {800, 50}},
    };
    for (const auto& size : sizes) {
        const PixelImage image = RandomPicture(size.w, size.h, random);
        const MemoryRowReader reader(image, -1, size.slow);
        for (const std::int32_t method : {0, 1, 2})
            for (const std::int32_t inks : {1, 2})
                for (const bool manual : {false, true}) {
                    if (manual && method != 0)
                        continue;
                    const ProcessRequest request = RequestFor(image, method, inks, manual);
                    ASSERT_TRUE(ConvertsBandByBand(request));
                    std::vector<std::uint8_t> written;
                    ASSERT_EQ(Convert(reader, image, request, written), IMG_OK);
                    EXPECT_EQ(written, WholePictureResult(image, request))
                        << size.w << "x" << size.h << ", method " << method << ", " << inks << " ink(s)"
                        << (manual ? ", manual" : "");
                }
    }
}

// A read failing in the first, a middle or the last block row stops both threads (none waits
// for a block row that will not come) and leaves no file.
TEST_F(BandedConversion, FailingReadStopsBothThreadsAndLeavesNoFile)
{
    std::mt19937 random(11);
    const PixelImage image = RandomPicture(900, 1300, random);
    for (const std::int32_t failingRow : {0, 650, 1299})
        for (const std::int32_t method : {0, 1, 2}) {
            const MemoryRowReader reader(image, failingRow, {failingRow - 60, 40});
            std::vector<std::uint8_t> written;
            EXPECT_EQ(Convert(reader, image, RequestFor(image, method, 2, false), written), ERR_FORMAT)
                << "row " << failingRow << ", method " << method;
            EXPECT_EQ(FilesInFolder(), 0u);
        }
}

// Through the library: a write that fails part-way (as on a full disk) is a write error, and
// the file the result was to replace stays as it was.
TEST_F(BandedConversion, FailedWriteLeavesThePreviousResult)
{
    std::mt19937 random(13);
    const PixelImage image = RandomPicture(700, 400, random);
    const std::string source = (dir / "source.bmp").string();
    {
        std::vector<std::uint8_t> file(kHeaderSize);
        ImgInitHeader24(file.data(), image.width, image.height);
        file.insert(file.end(), image.bytes.begin(), image.bytes.end());
        std::ofstream(source, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        std::ofstream(target, std::ios::binary) << "the previous result";
    }
    ImgProcParams3 params{};
    params.width = image.width;
    params.height = image.height;
    params.inkCount = 2;
    params.colours = kColours;
    params.redLevel = params.greenLevel = params.blueLevel = 3;
    params.depth = 256;
    for (const std::int32_t method : {0, 1, 2}) {
        params.method = method;
        const vrn::test::ScopedFileSizeLimit limit(100000);
        EXPECT_EQ(VRNLogoImgProc3(source.c_str(), &params, target.c_str()), VRNLOGO_ERR_WRITE) << method;
        const std::vector<std::uint8_t> kept = ReadAll(target);
        EXPECT_EQ(std::string(kept.begin(), kept.end()), "the previous result");
        EXPECT_EQ(FilesInFolder(), 2u);
    }
}

// Only conversions to one or two inks go block row by block row, and only while the result
// fits a block; everything else takes the whole-picture way, which reports it.
TEST(ConvertsBandByBand, UpToTwoInksWithinABlock)
{
    const struct { std::int32_t method, inks, width, height; bool banded; } cases[] = {
        {0, 1, 3402, 2304, true}, {1, 2, 3402, 2304, true}, {2, 2, 3402, 2304, true}, {2, 3, 3402, 2304, false}, {0, 3, 3402, 2304, false},
        {0, 2, 40000, 26000, true}, {0, 2, 40000, 27000, false}, {1, 1, 100000, 80000, true},
    };
    for (const auto& c : cases) {
        ProcessRequest request;
        request.method = c.method;
        request.inkCount = c.inks;
        request.width = c.width;
        request.height = c.height;
        EXPECT_EQ(ConvertsBandByBand(request), c.banded) << c.method << ", " << c.inks << " inks, " << c.width << "x" << c.height;
    }
}
