#include "imaging/PictureInsertion.h"

#include "imaging/ImgFile.h"
#include "imaging/Tiff.h"
#include "platform/Endian.h"

#include <algorithm>

namespace vrn {
namespace {

constexpr std::size_t kCoreHeaderSize = 12;
constexpr std::uint32_t kAlphaBitFields = 6;

// Where the pixels of a packed bitmap start, counted from the start of the packed data.
// The colour table of a picture deeper than 8 bits is only there when biClrUsed says so.
std::uint64_t PackedPixelOffset(std::span<const std::uint8_t> dib, std::uint32_t infoSize)
{
    if (infoSize == kCoreHeaderSize) {
        const std::uint16_t depth = readLe16(dib.data() + 10);
        return infoSize + (depth <= 8 ? 3ull << depth : 0);
    }
    const std::uint16_t depth = readLe16(dib.data() + BI_BITCOUNT - kFileHeaderSize);
    const std::uint32_t compression = readLe32(dib.data() + BI_COMPRESSION - kFileHeaderSize);
    const std::uint32_t clrUsed = readLe32(dib.data() + BI_CLRUSED - kFileHeaderSize);
    std::uint64_t masks = 0;
    if (infoSize == kInfoHeaderSize && compression == BI_BITFIELDS)
        masks = 12;
    else if (infoSize == kInfoHeaderSize && compression == kAlphaBitFields)
        masks = 16;
    const std::uint64_t entries = clrUsed != 0 ? clrUsed : depth <= 8 ? std::uint64_t{1} << depth : 0;
    return infoSize + masks + 4 * entries;
}

Bitmap TiffDataToBitmap(std::span<const std::uint8_t> data, int& result)
{
    std::uint32_t size = 0;
    result = TiffBitmapSize(data.data(), data.size(), size);
    if (result != TIFF_OK)
        return {};
    Bitmap source = ByteBlock::copyOf(data.data(), data.size());
    Bitmap picture = ByteBlock::allocate(size);
    if (!source || !picture) {
        result = CLIPBOARD_PICTURE_NO_MEMORY;
        return {};
    }
    result = TiffToBmp(source, TIFF_SOURCE_TIFF, picture, TIFF_DESTINATION_BITMAP, nullptr, data.size());
    return result == TIFF_OK ? std::move(picture) : Bitmap();
}

}  // namespace

Bitmap LoadInsertedPicture(const char* path)
{
    switch (ImgFileType(path)) {
    case IMG_FILE_BMP: {
        // Kept byte for byte: a compressed or palette picture stays as small as it came, and
        // the logo file then holds exactly the file the user chose.
        Bitmap picture = ImgReadFile(path);
        return ReadBitmapHeader(picture).valid ? std::move(picture) : Bitmap();
    }
    case IMG_FILE_RLE:
    case IMG_FILE_JPG: return ImgLoad(path);
    default: return {};
    }
}

Bitmap DibToBitmap(std::span<const std::uint8_t> dib)
{
    if (dib.size() < 4)
        return {};
    const std::uint32_t infoSize = readLe32(dib.data());
    if ((infoSize != kCoreHeaderSize && infoSize < kInfoHeaderSize) || infoSize > dib.size())
        return {};
    const std::uint64_t pixels = PackedPixelOffset(dib, infoSize);
    const std::uint64_t size = kFileHeaderSize + std::uint64_t{dib.size()};
    if (pixels > dib.size() || size > ByteBlock::kMaxSize)
        return {};
    Bitmap bitmap = ByteBlock::allocate(static_cast<std::size_t>(size), ByteBlock::Fill::Unset);
    if (!bitmap)
        return {};
    writeLe16(bitmap.data() + BF_TYPE, kBitmapMagic);
    writeLe32(bitmap.data() + BF_SIZE, static_cast<std::uint32_t>(size));
    writeLe32(bitmap.data() + BF_RESERVED1, 0);
    writeLe32(bitmap.data() + BF_OFFBITS, static_cast<std::uint32_t>(kFileHeaderSize + pixels));
    std::copy(dib.begin(), dib.end(), bitmap.data() + kFileHeaderSize);
    return bitmap;
}

int ConvertClipboardPicture(std::span<const std::uint8_t> data, int format, Bitmap& picture)
{
    picture.reset();
    switch (format) {
    case CLIPBOARD_DIB:
        picture = DibToBitmap(data);
        // A packed bitmap that cannot even be given a file header is nothing the reader knows.
        return picture ? int{CLIPBOARD_PICTURE_OK} : int{TIFF_UNSUPPORTED};
    case CLIPBOARD_TIFF: {
        int result = TIFF_OK;
        picture = TiffDataToBitmap(data, result);
        return result;
    }
    default: return CLIPBOARD_PICTURE_UNSUPPORTED_FORMAT;
    }
}

}  // namespace vrn
