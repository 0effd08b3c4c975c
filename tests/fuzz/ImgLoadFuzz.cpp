// Pictures as the three programs load them: BMP of every depth and compression, RLE files
// and JPEG through the JPEG library, and the expansion of run-length pictures.

#include "FuzzSupport.h"

#include "imaging/Bitmap.h"
#include "imaging/ImgFile.h"
#include "imaging/Rle.h"

using namespace vrn;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SilenceMessages();
    return 0;
}

namespace {

// What every loaded picture promises: the working format, whole.
void RequireWorkingFormat(const Bitmap& picture)
{
    const BitmapHeader h = ReadBitmapHeader(picture);
    fuzz::Require(h.valid && h.bitCount == 24 && h.width > 0 && h.height > 0,
                  "a loaded picture is a bottom-up 24-bit bitmap");
    fuzz::Require(h.offBits + BitmapRowSize(24, h.width) * static_cast<std::uint64_t>(h.height) <= picture.size(),
                  "a loaded picture holds all its rows");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The loader goes by the extension: JPEG data take the JPEG route, everything else the
    // BMP route that RLE files share.
    const bool jpeg = size >= 2 && data[0] == 0xFF && data[1] == 0xD8;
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
