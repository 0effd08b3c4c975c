// Pictures as the three programs load them: BMP of every depth and compression, RLE files
// and JPEG through the JPEG library, and the expansion of run-length pictures.

#include "FuzzSupport.h"

#include "imaging/Bitmap.h"
#include "imaging/ImgFile.h"
#include "imaging/Rle.h"

#include <algorithm>
#include <cstdlib>

using namespace vrn;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SilenceMessages();
    return 0;
}

namespace {

std::uint16_t readBe16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] << 8 | p[1]); }

// What every loaded picture promises: the working format, whole.
void RequireWorkingFormat(const Bitmap& picture)
{
    const BitmapHeader h = ReadBitmapHeader(picture);
    fuzz::Require(h.valid && h.bitCount == 24 && h.width > 0 && h.height > 0,
                  "a loaded picture is a bottom-up 24-bit bitmap");
    fuzz::Require(h.offBits + BitmapRowSize(24, h.width) * static_cast<std::uint64_t>(h.height) <= picture.size(),
                  "a loaded picture holds all its rows");
}

// Pixels the data declare, as far as a glance at the header tells. A few bytes may rightly
// declare a large picture; decoding one takes seconds under the sanitizers and teaches the
// fuzzer nothing new, so those are left out.
std::uint64_t DeclaredPixels(const std::uint8_t* data, std::size_t size, bool jpeg)
{
    if (!jpeg) {
        const BitmapHeader h = ReadBitmapHeader(data, size);
        return h.valid ? static_cast<std::uint64_t>(std::abs(std::int64_t{h.width}) * std::abs(std::int64_t{h.height})) : 0;
    }
    std::uint64_t largest = 0;
    for (std::size_t i = 0; i + 8 < size; ++i) {
        const std::uint8_t marker = data[i + 1];
        const bool startOfFrame = data[i] == 0xFF && marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 &&
                                  marker != 0xC8 && marker != 0xCC;
        if (startOfFrame)
            largest = std::max<std::uint64_t>(largest, std::uint64_t{readBe16(data + i + 5)} * readBe16(data + i + 7));
    }
    return largest;
}

constexpr std::uint64_t kMaxFuzzedPixels = std::uint64_t{1} << 22;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The loader goes by the extension: JPEG data take the JPEG route, everything else the
    // BMP route that RLE files share.
    const bool jpeg = size >= 2 && data[0] == 0xFF && data[1] == 0xD8;
    if (DeclaredPixels(data, size, jpeg) > kMaxFuzzedPixels)
        return 0;
    const std::string path = fuzz::WriteScratchFile(jpeg ? "source.jpg" : "source.bmp", data, size);
    if (const Bitmap picture = ImgLoad(path.c_str()))
        RequireWorkingFormat(picture);
    if (!jpeg) {
        const Bitmap file = Bitmap::copyOf(data, size);
        const Bitmap expanded = ExpandRleDib(file);
        if (expanded)
            fuzz::Require(ReadBitmapHeader(expanded).valid, "an expanded picture has a bitmap header");
    }
    return 0;
}
