#include "imaging/BmpConvert.h"
#include "imaging/ImgError.h"
#include "imaging/ImgFile.h"
#include "imaging/JpegImport.h"

#include <cstring>
#include <utility>

namespace vrn {
namespace {

// A 24-bit file is handed back as read when its rows are stored bottom-up and all of them
// are there; otherwise it is copied into the working format like any other depth.
bool usableAsRead(const Bitmap& file, const BitmapHeader& h)
{
    if (h.width <= 0 || h.height <= 0)
        return false;
    const std::uint64_t end = std::uint64_t{h.offBits} + BitmapRowSize(24, h.width) * static_cast<std::uint64_t>(h.height);
    return end <= file.size();
}

// The working format of the file image, or empty with the last image error set.
Bitmap toWorkingFormat(Bitmap file)
{
    const BitmapHeader h = ReadBitmapHeader(file);
    if (h.valid && h.bitCount == 24 && usableAsRead(file, h))
        return file;
    if (!BmpPixelsConvertible(file.data(), file.size(), h)) {
        ImgSetLastError(ERR_FORMAT);
        return {};
    }
    const std::uint32_t rows = BmpRowCount(h);
    // Checked before allocating: a few header bytes must not be able to claim gigabytes.
    const std::uint64_t size = kHeaderSize + BitmapRowSize(24, h.width) * rows;
    if (size > ByteBlock::kMaxSize) {
        ImgSetLastError(ERR_FORMAT);
        return {};
    }
    Bitmap working = ByteBlock::allocate(static_cast<std::size_t>(size));
    if (!working) {
        ImgSetLastError(ERR_MEMORY);
        return {};
    }
    ImgInitHeader24(working.data(), h.width, static_cast<std::int32_t>(rows));
    std::memcpy(working.data() + BF_RESERVED1, file.data() + BF_RESERVED1, 4);
    ConvertBmpPixels(file.data(), file.size(), h, working.data() + kHeaderSize);
    return working;
}

}  // namespace

Bitmap ImgLoad(const char* path)
{
    Bitmap file;
    switch (ImgFileType(path)) {
    case IMG_FILE_JPG:
        file = JpegToBmp(path);
        if (!file) {
            ImgSetLastError(ERR_TEMP);
            return {};
        }
        break;
    case IMG_FILE_BMP:
    case IMG_FILE_RLE:
        file = ImgReadFile(path);
        if (!file) {
            ImgSetLastError(ERR_FORMAT);
            return {};
        }
        break;
    default:
        ImgSetLastError(ERR_SOURCE);
        return {};
    }
    return toWorkingFormat(std::move(file));
}

}  // namespace vrn
