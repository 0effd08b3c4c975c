// The library through its C interface, as the tool and vrnl call it.
#include "imgproc/vrnlogo.h"
#include "imaging/Bitmap.h"
#include "platform/Endian.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace vrn;

namespace {

// Fields run red, green, blue, but Bmp24 stores them in a pixel in the reverse order, blue first,
// as BMP files do.
struct Rgb {
    std::uint8_t red, green, blue;
};

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty vector.
std::vector<std::uint8_t> ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates first, so a test that rewrites the source replaces all of the earlier content.
void WriteAll(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A 24-bit BMP file; pixel(x, y) with y = 0 the bottom row.
std::vector<std::uint8_t> Bmp24(std::int32_t w, std::int32_t h, const std::function<Rgb(int, int)>& pixel)
{
    // Each row is padded as BitmapRowSize decides; the pixels start at 54, right after the 14-byte
    // file header and the 40-byte info header.
    const std::size_t rowSize = BitmapRowSize(24, w);
    // Zero-filled, so row padding and the header fields not set below (such as compression and
    // colours used) stay 0.
    std::vector<std::uint8_t> file(54 + rowSize * h, 0);
    writeLe16(&file[BF_TYPE], kBitmapMagic);
    writeLe32(&file[BF_SIZE], static_cast<std::uint32_t>(file.size()));
    writeLe32(&file[BF_OFFBITS], 54);
    writeLe32(&file[BI_SIZE], 40);
    writeLe32(&file[BI_WIDTH], static_cast<std::uint32_t>(w));
    // A positive height marks the rows as stored bottom-up, which is why y = 0 is the first stored
    // row.
    writeLe32(&file[BI_HEIGHT], static_cast<std::uint32_t>(h));
    writeLe16(&file[BI_PLANES], 1);
    writeLe16(&file[BI_BITCOUNT], 24);
    writeLe32(&file[BI_SIZEIMAGE], static_cast<std::uint32_t>(rowSize * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgb c = pixel(x, y);
            // Three bytes per pixel from the row start; for example, with w = 12 the row size is
            // 36, so pixel (2, 1) starts at 54 + 36 + 6 = 96.
            std::uint8_t* p = &file[54 + y * rowSize + 3 * x];
            p[0] = c.blue;
            p[1] = c.green;
            p[2] = c.red;
        }
    return file;
}

// A plain function, so that it can be passed where Bmp24 takes a std::function.
Rgb White(int, int) { return {255, 255, 255}; }

// The palettes read back below show the low byte of a colour ending up as the red byte of a
// palette entry, so kRed sets only that byte.
constexpr std::uint32_t kBlack = 0x00000000, kRed = 0x000000FF;

// Gives each test a fresh temporary folder with a 12x6 gradient source and a valid baseline
// request: two inks, method 2, tone level 3 on every channel, depth 256 and automatic attachment;
// each test changes only the fields it is about.
class Library : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array, not a
        // string literal.
        char pattern[] = "/tmp/vrnlogo-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
        source = (dir / "source.bmp").string();
        output = (dir / "out.bmp").string();
        // Red runs 0..220 across and green 0..200 up, with blue fixed at 90, so no two pixels are
        // alike.
        WriteAll(source, Bmp24(12, 6, [](int x, int y) {
                     return Rgb{static_cast<std::uint8_t>(20 * x), static_cast<std::uint8_t>(40 * y), 90};
                 }));
        params.width = 12;
        params.height = 6;
        params.inkCount = 2;
        params.colours = colours;
        params.method = 2;
        params.redLevel = params.greenLevel = params.blueLevel = 3;
        params.depth = 256;
        // params is value-initialised, so the level table starts all zero until a test fills it.
        params.attachMode = 0;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Converts source into output with the current params and returns the library's result code.
    int Run() { return VRNLogoImgProc3(source.c_str(), &params, output.c_str()); }
    // Also keeps the file's bytes in result, which IndexAt reads, so call this after each Run and
    // before IndexAt.
    BitmapHeader OutputHeader()
    {
        result = ReadAll(output);
        return ReadBitmapHeader(result.data(), result.size());
    }
    // Palette index of pixel (x, y) with y = 0 the bottom row: 1-bit rows hold eight pixels per
    // byte, most significant bit first (x = 10 is bit 5 of byte 1), and 8-bit rows hold one byte
    // per pixel.
    int IndexAt(std::int32_t x, std::int32_t y)
    {
        const BitmapHeader h = ReadBitmapHeader(result.data(), result.size());
        const std::uint8_t* row = result.data() + h.offBits + y * BitmapRowSize(h.bitCount, h.width);
        return h.bitCount == 1 ? (row[x / 8] >> (7 - x % 8)) & 1 : row[x];
    }

    fs::path dir;
    std::string source, output;
    std::uint32_t colours[2] = {kBlack, kRed};
    // Value-initialised so that every field a test does not set, the level table included, starts
    // at zero.
    ImgProcParams3 params{};
    std::vector<std::uint8_t> result;
};

}  // namespace

// Each case spoils a single field of a fresh copy of the valid request, so a VRNLOGO_ERR_PARAMS
// can only come from that field; no output file may appear for any of them.
TEST_F(Library, RejectsEachInvalidFieldWithoutWriting)
{
    const struct {
        const char* what;
        std::function<void(ImgProcParams3&)> spoil;
    } cases[] = {
        {"width 0", [](ImgProcParams3& p) { p.width = 0; }},
        {"height -1", [](ImgProcParams3& p) { p.height = -1; }},
        {"ink count 0", [](ImgProcParams3& p) { p.inkCount = 0; }},
        {"no colours", [](ImgProcParams3& p) { p.colours = nullptr; }},
        {"method 3", [](ImgProcParams3& p) { p.method = 3; }},
        {"method -1", [](ImgProcParams3& p) { p.method = -1; }},
        {"red level 0", [](ImgProcParams3& p) { p.redLevel = 0; }},
        {"red level 6", [](ImgProcParams3& p) { p.redLevel = 6; }},
        {"green level 6", [](ImgProcParams3& p) { p.greenLevel = 6; }},
        {"blue level 0", [](ImgProcParams3& p) { p.blueLevel = 0; }},
        {"depth 3", [](ImgProcParams3& p) { p.depth = 3; }},
        {"depth 0", [](ImgProcParams3& p) { p.depth = 0; }},
    };
    const ImgProcParams3 valid = params;
    for (const auto& c : cases) {
        params = valid;
        c.spoil(params);
        EXPECT_EQ(Run(), VRNLOGO_ERR_PARAMS) << c.what;
        EXPECT_FALSE(fs::exists(output)) << c.what;
    }
    // A null request is refused in the same way.
    EXPECT_EQ(VRNLogoImgProc3(source.c_str(), nullptr, output.c_str()), VRNLOGO_ERR_PARAMS);
    EXPECT_FALSE(fs::exists(output));
}

// An empty source name with a bad request still reports VRNLOGO_ERR_SOURCE, and a bad request with
// an empty output name reports VRNLOGO_ERR_PARAMS, so the checks run source, then request, then
// output.
TEST_F(Library, ChecksSourceThenRecordThenOutput)
{
    ImgProcParams3 bad = params;
    bad.method = 3;
    EXPECT_EQ(VRNLogoImgProc3("", &bad, ""), VRNLOGO_ERR_SOURCE);
    EXPECT_EQ(VRNLogoImgProc3(nullptr, &params, output.c_str()), VRNLOGO_ERR_SOURCE);
    EXPECT_EQ(VRNLogoImgProc3(source.c_str(), &bad, ""), VRNLOGO_ERR_PARAMS);
    EXPECT_EQ(VRNLogoImgProc3(source.c_str(), &params, ""), VRNLOGO_ERR_OUTPUT);
    EXPECT_EQ(VRNLogoImgProc3(source.c_str(), &params, nullptr), VRNLOGO_ERR_OUTPUT);
    EXPECT_FALSE(fs::exists(output));
}

// A valid BMP copied under a .gif name is refused as a source, while a missing or damaged .bmp is
// a format error and a missing .jpg reports VRNLOGO_ERR_TEMP.
TEST_F(Library, ReportsUnreadableSources)
{
    const fs::path gif = dir / "picture.gif";
    fs::copy_file(source, gif);
    const fs::path damaged = dir / "damaged.bmp";
    std::vector<std::uint8_t> truncated = ReadAll(source);
    // The full source is 54 + 36 * 6 = 270 bytes, so 100 bytes keep the headers but cut off most
    // of the pixels.
    truncated.resize(100);
    WriteAll(damaged, truncated);
    const struct { std::string path; int code; } cases[] = {
        {gif.string(), VRNLOGO_ERR_SOURCE},
        {(dir / "missing.bmp").string(), VRNLOGO_ERR_FORMAT},
        {damaged.string(), VRNLOGO_ERR_FORMAT},
        {(dir / "missing.jpg").string(), VRNLOGO_ERR_TEMP},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VRNLogoImgProc3(c.path.c_str(), &params, output.c_str()), c.code) << c.path;
        EXPECT_FALSE(fs::exists(output)) << c.path;
    }
}

// One ink gives a 1-bit file with two palette entries: 54 + 8 = 62 bytes before the pixels, and
// each 12-pixel row needs 2 bytes, padded to 4, so 24 bytes of pixels.
TEST_F(Library, OneInkRedResult)
{
    params.inkCount = 1;
    params.depth = 2;
    colours[0] = kRed;
    ASSERT_EQ(Run(), VRNLOGO_OK);
    const BitmapHeader h = OutputHeader();
    ASSERT_TRUE(h.valid);
    EXPECT_EQ(h.offBits, 62u);
    EXPECT_EQ(h.bitCount, 1);
    EXPECT_EQ(h.width, 12);
    EXPECT_EQ(h.height, 6);
    EXPECT_EQ(h.sizeImage, 4u * 6);
    EXPECT_EQ(h.fileSize, result.size());
    EXPECT_EQ(result.size(), 62u + 24);
    const std::vector<std::uint8_t> table(result.begin() + 54, result.begin() + 62);
    // Entry 0 is the ink colour, red here, and entry 1 is white.
    EXPECT_EQ(table, (std::vector<std::uint8_t>{0, 0, 255, 0, 255, 255, 255, 0}));
}

// Two inks give an 8-bit file with three palette entries (54 + 12 = 66); 12-byte rows need no
// padding, so there are 72 bytes of pixels.
TEST_F(Library, TwoInksRedAndBlackWithManualFirstColour)
{
    colours[0] = kRed;
    colours[1] = kBlack;
    params.method = 0;
    params.attachMode = 1;
    for (auto& entry : params.levelTable)
        entry = 0x0000;  // everything in the 1st colour
    ASSERT_EQ(Run(), VRNLOGO_OK);
    const BitmapHeader h = OutputHeader();
    EXPECT_EQ(h.bitCount, 8);
    EXPECT_EQ(h.offBits, 66u);
    EXPECT_EQ(h.clrUsed, 3u);
    EXPECT_EQ(h.sizeImage, 12u * 6);
    const std::vector<std::uint8_t> table(result.begin() + 54, result.begin() + 66);
    // The palette lists black, red and white in that order, so with red as the 1st colour every
    // pixel must hold index 1.
    EXPECT_EQ(table, (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 255, 0, 255, 255, 255, 0}));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(IndexAt(x, y), 1);
}

// The source is all white and the level table sends every level to the 1st colour; only grey
// levels (method 0) follow the table, while ordered dither and diffusion keep white at index 2.
TEST_F(Library, ManualAttachmentOnlyWithGreyLevels)
{
    WriteAll(source, Bmp24(12, 6, White));
    params.attachMode = 1;
    for (auto& entry : params.levelTable)
        entry = 0x0000;
    for (int method : {0, 1, 2}) {
        params.method = method;
        ASSERT_EQ(Run(), VRNLOGO_OK);
        OutputHeader();
        // Manual: the 1st colour. Automatic: white stays white.
        EXPECT_EQ(IndexAt(5, 3), method == 0 ? 0 : 2) << method;
    }
}

// Scaling to the same size would move the first half of the picture by a pixel.
TEST_F(Library, SameSizeSourceIsNotScaled)
{
    // An 8x2 source that is already the requested size, with only column 1 black; any scaling
    // would shift that column.
    WriteAll(source, Bmp24(8, 2, [](int x, int) { return x == 1 ? Rgb{0, 0, 0} : Rgb{255, 255, 255}; }));
    params.width = 8;
    params.height = 2;
    params.inkCount = 1;
    params.depth = 2;
    params.method = 0;
    params.attachMode = 1;
    // Every level goes to white except level 0, the darkest, which stays in the ink colour.
    for (auto& entry : params.levelTable)
        entry = 0x0100;
    params.levelTable[0] = 0x0000;  // only the darkest levels are ink
    ASSERT_EQ(Run(), VRNLOGO_OK);
    OutputHeader();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(IndexAt(x, y), x == 1 ? 0 : 1) << x << "," << y;
}

// Includes a single dot and a picture 3500 wide; the file size follows from the 8-bit rows, for
// example 30x3: 66 + 32 * 3 = 162 bytes.
TEST_F(Library, ScalesToTheRequestedSizeDownToOneDot)
{
    for (auto [w, h] : {std::pair{1, 1}, std::pair{30, 3}, std::pair{3500, 50}}) {
        params.width = w;
        params.height = h;
        ASSERT_EQ(Run(), VRNLOGO_OK) << w << "x" << h;
        const BitmapHeader header = OutputHeader();
        EXPECT_EQ(header.width, w);
        EXPECT_EQ(header.height, h);
        EXPECT_EQ(result.size(), 66 + BitmapRowSize(8, w) * h);
    }
}

// Source and output are the same path, so the source must be fully read before the result replaces
// it.
TEST_F(Library, OutputMayReplaceTheSource)
{
    ASSERT_EQ(VRNLogoImgProc3(source.c_str(), &params, source.c_str()), VRNLOGO_OK);
    result = ReadAll(source);
    const BitmapHeader h = ReadBitmapHeader(result.data(), result.size());
    EXPECT_EQ(h.bitCount, 8);
    EXPECT_EQ(h.width, 12);
}

// A name that cannot be created is VRNLOGO_ERR_WRITE; VRNLOGO_ERR_OUTPUT is reserved for an empty
// or null name, as shown above.
TEST_F(Library, UncreatableOutputIsAWriteError)
{
    const std::string inMissingFolder = (dir / "no-such-folder" / "out.bmp").string();
    EXPECT_EQ(VRNLogoImgProc3(source.c_str(), &params, inMissingFolder.c_str()), VRNLOGO_ERR_WRITE);
}

// The earlier entry points run the same pipeline with one tone level for all channels and
// automatic attachment; ordinal 3 hands the picture back instead of writing it.
TEST_F(Library, EarlierEntryPointsAgreeWithTheThird)
{
    // One tone level on all channels, grey levels and automatic attachment, the settings the
    // earlier entry points are expected to use.
    params.redLevel = params.greenLevel = params.blueLevel = 2;
    params.method = 0;
    ASSERT_EQ(Run(), VRNLOGO_OK);
    const std::vector<std::uint8_t> automatic = ReadAll(output);

    const ImgProcParams old{12, 6, 2, colours, 0, 2, 256};
    const std::string oldOutput = (dir / "old.bmp").string();
    ASSERT_EQ(VRNLogoImgProc(source.c_str(), &old, oldOutput.c_str()), VRNLOGO_OK);
    EXPECT_EQ(ReadAll(oldOutput), automatic);

    unsigned char* picture = VRNLogoImgProc2(source.c_str(), &old);
    ASSERT_NE(picture, nullptr);
    // The returned buffer is a whole BMP file, so its length is read from bfSize; it is then
    // released with VRNLogoFreeResult.
    const std::uint32_t size = readLe32(picture + BF_SIZE);
    EXPECT_EQ(std::vector<std::uint8_t>(picture, picture + size), automatic);
    VRNLogoFreeResult(picture);

    ImgProcParams bad = old;
    // Level 6 is out of range, as redLevel 6 is for the third entry point.
    bad.level = 6;
    EXPECT_EQ(VRNLogoImgProc2(source.c_str(), &bad), nullptr);
    EXPECT_EQ(VRNLogoImgProc2("", &old), nullptr);
    // The second entry point reports every failure as a null pointer instead of a code.
    EXPECT_EQ(VRNLogoImgProc2((dir / "missing.bmp").c_str(), &old), nullptr);
    EXPECT_EQ(VRNLogoImgProc(source.c_str(), &bad, oldOutput.c_str()), VRNLOGO_ERR_PARAMS);
}

// The BMP and the RLE sample hold the same picture, so every route must agree on it.
TEST_F(Library, SamplePicturesOfEveryFormatConvert)
{
    const std::string samples = VRN_SAMPLES_DIR;
    // fromBmp is declared inside the loop, so each ink count and method pairing starts from its
    // own BMP result.
    for (int inks : {1, 2})
        for (int method : {0, 1, 2}) {
            params.width = 384;
            params.height = 128;
            params.inkCount = inks;
            params.depth = inks == 1 ? 2 : 256;
            params.method = method;
            std::vector<std::uint8_t> fromBmp;
            // logo.bmp comes first and sets the reference; logo.rle must match it byte for byte,
            // while logo.jpg is only checked for the header fields above.
            for (const char* name : {"logo.bmp", "logo.rle", "logo.jpg"}) {
                const std::string path = samples + "/" + name;
                ASSERT_EQ(VRNLogoImgProc3(path.c_str(), &params, output.c_str()), VRNLOGO_OK) << name;
                const BitmapHeader h = OutputHeader();
                EXPECT_EQ(h.bitCount, inks == 1 ? 1 : 8) << name;
                EXPECT_EQ(h.width, 384);
                if (fromBmp.empty()) {
                    fromBmp = result;
                } else if (std::string(name) == "logo.rle") {
                    EXPECT_EQ(result, fromBmp) << inks << " inks, method " << method;
                }
            }
        }
}

// What a call writes to the process's standard error stream (file descriptor 2).
class StderrCapture {
public:
    // Flushes stderr before redirecting, so earlier buffered output still goes to the real stream;
    // fd 2 is saved with dup, pointed at the file with dup2, and the extra descriptor is closed.
    explicit StderrCapture(const fs::path& file) : file_(file)
    {
        std::fflush(stderr);
        saved_ = ::dup(2);
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 2);
        ::close(fd);
    }
    ~StderrCapture() { restore(); }
    // Restores stderr before reading, which flushes anything still buffered into the file and puts
    // the stream back before the test reports.
    std::string text()
    {
        restore();
        const std::vector<std::uint8_t> bytes = ReadAll(file_);
        return {bytes.begin(), bytes.end()};
    }

private:
    // Can be called more than once: saved_ is set to -1 after the first restore, so the destructor
    // does nothing after text().
    void restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }
    fs::path file_;
    int saved_ = -1;
};

// The JPEG library warns about damaged data; a library must not write to its caller's
// terminal, and the result code already tells the caller what happened.
TEST_F(Library, DamagedJpegLeavesStandardErrorEmpty)
{
    // Three damaged copies of the sample JPEG: its first half, its first 20 bytes, and the whole
    // file with 64 bytes in the middle overwritten.
    const std::vector<std::uint8_t> jpeg = ReadAll(fs::path(VRN_SAMPLES_DIR) / "logo.jpg");
    ASSERT_GT(jpeg.size(), 1000u);
    std::vector<std::uint8_t> garbled = jpeg;
    for (std::size_t i = jpeg.size() / 2; i < jpeg.size() / 2 + 64; ++i)
        garbled[i] = static_cast<std::uint8_t>(i * 37);
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"cut.jpg", std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + jpeg.size() / 2)},
        {"garbled.jpg", garbled},
        {"header-only.jpg", std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + 20)},
    };
    for (const auto& c : cases) {
        source = (dir / c.name).string();
        WriteAll(source, c.bytes);
        // Made anew for each case; O_TRUNC empties the file, so each case sees only its own
        // output.
        StderrCapture capture(dir / "stderr.txt");
        // The result code is not checked; only what reaches stderr matters here.
        Run();
        EXPECT_EQ(capture.text(), "") << c.name;
    }
}

// Only the C interface leaves the library; its image module, last image error included, is
// its own.
TEST(LibraryExports, OnlyTheCInterfaceIsVisible)
{
    // RTLD_LOCAL keeps the library's symbols out of the global lookup, so dlsym on this handle
    // sees only what the library itself exports.
    void* library = ::dlopen(VRNLOGO_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << ::dlerror();
    for (const char* name : {"VRNLogoImgProc", "VRNLogoImgProc2", "VRNLogoImgProc3", "VRNLogoFreeResult"})
        EXPECT_NE(::dlsym(library, name), nullptr) << name;
    // The C++ symbols of the image module must not resolve from outside.
    for (const char* name : {"_ZN3vrn15ImgGetLastErrorEv", "_ZN3vrn15ImgSetLastErrorEi", "_ZN3vrn7ImgLoadEPKc"})
        EXPECT_EQ(::dlsym(library, name), nullptr) << name;
    ::dlclose(library);
}

// Tone curves per channel, then the level stretch, then grey levels: seen through a manual
// table in which only the entry the grey pixel should reach is white.
TEST_F(Library, ToneCurvesAndStretchRunBeforeQuantising)
{
    // A 3x1 grey source with pixels 0, 128 and 255; only the middle pixel is checked.
    params.width = 3;
    params.height = 1;
    params.inkCount = 1;
    params.depth = 2;
    params.method = 0;
    params.attachMode = 1;
    WriteAll(source, Bmp24(3, 1, [](int x, int) {
                 const std::uint8_t v = x == 0 ? 0 : x == 1 ? 128 : 255;
                 return Rgb{v, v, v};
             }));
    // In each case the table entry is the level halved, rounded down: level 7 to entry 3, 5 to 2,
    // 12 to 6 and 10 to 5.
    const struct { int red, green, blue, entry; } cases[] = {
        {3, 3, 3, 3},  // 128 is level 7
        {5, 5, 5, 2},  // 85: level 5
        {1, 1, 1, 6},  // 194: level 12
        {3, 1, 3, 5},  // only green to 194: level 10
    };
    for (const auto& c : cases) {
        params.redLevel = c.red;
        params.greenLevel = c.green;
        params.blueLevel = c.blue;
        for (auto& entry : params.levelTable)
            entry = 0x0000;
        // Every other entry is 0x0000, so the middle pixel is white (index 1) only if it lands on
        // exactly this entry.
        params.levelTable[c.entry] = 0x0100;
        ASSERT_EQ(Run(), VRNLOGO_OK);
        OutputHeader();
        EXPECT_EQ(IndexAt(1, 0), 1) << c.red << c.green << c.blue;
    }

    // 100 and 150 are stretched to 0 and 255, the darkest and brightest levels.
    WriteAll(source, Bmp24(2, 1, [](int x, int) {
                 const std::uint8_t v = x == 0 ? 100 : 150;
                 return Rgb{v, v, v};
             }));
    params.width = 2;
    params.redLevel = params.greenLevel = params.blueLevel = 3;
    for (auto& entry : params.levelTable)
        entry = 0x0000;
    // Entries 0 and 7 are the only white ones, so both pixels come out white only if the stretch
    // takes 100 to the darkest level and 150 to the brightest.
    params.levelTable[0] = params.levelTable[7] = 0x0100;
    ASSERT_EQ(Run(), VRNLOGO_OK);
    OutputHeader();
    EXPECT_EQ(IndexAt(0, 0), 1);
    EXPECT_EQ(IndexAt(1, 0), 1);
}

// A 24-bit file comes through as read; its pixels start at bfOffBits, scaled or not.
TEST_F(Library, TwentyFourBitSourceWithLargerPixelOffset)
{
    // Eight filler bytes go between the headers and the pixels; bfOffBits moves to 62 and bfSize
    // is fixed, so only the pixel offset differs from the original.
    std::vector<std::uint8_t> shifted = ReadAll(source);
    shifted.insert(shifted.begin() + 54, {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE});
    writeLe32(&shifted[BF_OFFBITS], 62);
    writeLe32(&shifted[BF_SIZE], static_cast<std::uint32_t>(shifted.size()));
    const std::string shiftedPath = (dir / "shifted.bmp").string();
    WriteAll(shiftedPath, shifted);
    // 12x6 is the source's own size and is not scaled, while 7x9 is scaled; the shifted file must
    // give the original's bytes in both.
    for (auto [w, h] : {std::pair{12, 6}, std::pair{7, 9}}) {
        params.width = w;
        params.height = h;
        ASSERT_EQ(Run(), VRNLOGO_OK);
        const std::vector<std::uint8_t> expected = ReadAll(output);
        ASSERT_EQ(VRNLogoImgProc3(shiftedPath.c_str(), &params, output.c_str()), VRNLOGO_OK);
        EXPECT_EQ(ReadAll(output), expected) << w << "x" << h;
    }
}

// A 24-bit picture of the requested size is streamed from its file instead of read whole; the
// same picture stored top-down is loaded whole. Both must give the same bytes, whichever way
// the levels come about: worked out while the ranges are found (tone 3 over full ranges), again
// once the ranges turn out narrower, or only after them. The picture is large enough to be read
// in several chunks by both threads, and no multiple of the block width.
TEST_F(Library, StreamedSourceConvertsAsTheSamePictureLoadedWhole)
{
    const std::int32_t w = 700, h = 400;
    // Builds the pixel function of a picture whose channels stay within low..high: span wraps any
    // value into that range, and the noise mixes x and y so rows and columns differ.
    const auto picture = [](std::uint8_t low, std::uint8_t high) {
        return [low, high](int x, int y) {
            const auto span = [&](unsigned v) { return static_cast<std::uint8_t>(low + v % (high - low + 1)); };
            const unsigned noise = (static_cast<unsigned>(x) * 2654435761u) ^ (static_cast<unsigned>(y) * 40503u);
            return Rgb{span(x + (noise >> 28)), span(3u * y + x / 7), span(noise >> 9)};
        };
    };
    const struct {
        const char* what;
        std::uint8_t low, high;
        std::int32_t red, green, blue;
    } cases[] = {{"full ranges", 0, 255, 3, 3, 3}, {"narrow ranges", 30, 220, 3, 3, 3}, {"tone curves", 0, 255, 1, 4, 5}};
    for (const auto& c : cases) {
        const std::vector<std::uint8_t> bottomUp = Bmp24(w, h, picture(c.low, c.high));
        std::vector<std::uint8_t> topDown = bottomUp;
        const std::size_t rowSize = BitmapRowSize(24, w);
        // The same pixels with the rows in reverse order; the negative height written next marks
        // the file as top-down.
        for (std::int32_t y = 0; y < h; ++y)
            std::copy_n(&bottomUp[54 + y * rowSize], rowSize, &topDown[54 + (h - 1 - y) * rowSize]);
        // The negative height is stored as its two's complement in the unsigned 32-bit field.
        writeLe32(&topDown[BI_HEIGHT], static_cast<std::uint32_t>(-h));
        const std::string streamed = (dir / "bottom-up.bmp").string(), loaded = (dir / "top-down.bmp").string();
        WriteAll(streamed, bottomUp);
        WriteAll(loaded, topDown);
        params.width = w;
        params.height = h;
        params.redLevel = c.red;
        params.greenLevel = c.green;
        params.blueLevel = c.blue;
        for (const std::int32_t inks : {1, 2})
            for (const std::int32_t method : {0, 1, 2}) {
                params.inkCount = inks;
                params.depth = inks == 1 ? 2 : 256;
                params.method = method;
                // The top-down file is loaded whole and sets the expected bytes; the bottom-up
                // file is streamed into the same output and must match them.
                ASSERT_EQ(VRNLogoImgProc3(loaded.c_str(), &params, output.c_str()), VRNLOGO_OK);
                const std::vector<std::uint8_t> expected = ReadAll(output);
                ASSERT_EQ(VRNLogoImgProc3(streamed.c_str(), &params, output.c_str()), VRNLOGO_OK);
                EXPECT_EQ(ReadAll(output), expected) << c.what << ", " << inks << " ink(s), method " << method;
            }
    }
}
