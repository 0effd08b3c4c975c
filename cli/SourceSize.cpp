#include "cli/SourceSize.h"

#include "imaging/Bitmap.h"
#include "imaging/BmpConvert.h"
#include "imaging/ImgError.h"
#include "imaging/ImgFile.h"

#include <cstdint>
#include <cstdio>

namespace vrn::cli {
namespace {

// The width and height a BMP or RLE source loads as, from its 54 header bytes alone, so that a
// large picture is not read twice; false for anything the header does not settle.
bool SizeFromBmpHeader(const char* path, std::int32_t& width, std::int32_t& height)
{
    const int type = ImgFileType(path);
    if (type != IMG_FILE_BMP && type != IMG_FILE_RLE)
        return false;
    std::uint8_t bytes[kHeaderSize];
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        return false;
    const bool read = std::fread(bytes, 1, sizeof bytes, file) == sizeof bytes;
    std::fclose(file);
    const BitmapHeader header = read ? ReadBitmapHeader(bytes, sizeof bytes) : BitmapHeader{};
    if (!header.valid || header.width <= 0 || header.height == 0)
        return false;
    width = header.width;
    height = static_cast<std::int32_t>(BmpRowCount(header));
    return true;
}

}  // namespace

int FillSourceSize(const char* source, ImgProcParams3& params, bool needWidth, bool needHeight)
{
    if (!needWidth && !needHeight)
        return IMG_OK;
    std::int32_t width = 0, height = 0;
    if (!SizeFromBmpHeader(source, width, height)) {
        ImgSetLastError(IMG_OK);
        const Bitmap picture = ImgLoad(source);
        if (!picture)
            return ImgGetLastError() != IMG_OK ? ImgGetLastError() : ERR_MEMORY;
        const BitmapHeader header = ReadBitmapHeader(picture);
        width = header.width;
        height = header.height;
    }
    if (needWidth)
        params.width = width;
    if (needHeight)
        params.height = height;
    return IMG_OK;
}

}  // namespace vrn::cli
