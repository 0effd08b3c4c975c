#include "imgproc/ImgProc.h"

#include "imaging/ImgError.h"
#include "imaging/ImgFile.h"

#include <cstring>
#include <utility>

namespace vrn {
namespace {

bool IsToneLevel(std::int32_t level) { return level >= 1 && level <= 5; }

// The source as a 24-bit picture of the requested size, with the offset of its pixels.
struct WorkingPicture {
    Bitmap image;
    std::size_t pixelOffset = kHeaderSize;
};

int LoadSource(const char* source, WorkingPicture& picture)
{
    // ImgLoad leaves the code alone when its own allocation fails; starting from 0 keeps that
    // case from passing for success.
    ImgSetLastError(IMG_OK);
    picture.image = ImgLoad(source);
    if (!picture.image) {
        const int code = ImgGetLastError();
        return code != IMG_OK ? code : ERR_MEMORY;
    }
    // A 24-bit file comes back exactly as read, so its header is still untrusted.
    const BitmapHeader header = ReadBitmapHeader(picture.image);
    const std::uint64_t pixelBytes = BitmapRowSize(24, header.width) *
                                     static_cast<std::uint64_t>(header.height > 0 ? header.height : 0);
    if (!header.valid || header.bitCount != 24 || header.width <= 0 || header.height <= 0 ||
        header.offBits + pixelBytes > picture.image.size())
        return ERR_FORMAT;
    picture.pixelOffset = header.offBits;
    return IMG_OK;
}

// Scaling shifts even a same-size picture by a pixel, so it only runs when the size changes.
int FitToSize(WorkingPicture& picture, std::int32_t width, std::int32_t height)
{
    const BitmapHeader header = ReadBitmapHeader(picture.image);
    if (header.width == width && header.height == height)
        return IMG_OK;
    Bitmap scaled = ImgScale24(header.width, header.height, width, height,
                               picture.image.data() + picture.pixelOffset,
                               static_cast<std::uint32_t>(BitmapRowSize(24, header.width)),
                               static_cast<std::uint32_t>(kHeaderSize));
    picture.image.reset();
    if (!scaled)
        return ERR_MEMORY;
    picture.image = std::move(scaled);
    picture.pixelOffset = kHeaderSize;
    return IMG_OK;
}

// Level stretch and quantisation through a work image of the picture's size; afterwards the
// picture's pixel area starts with the level image.
int Quantise(WorkingPicture& picture, const ProcessRequest& request)
{
    const std::int32_t w = request.width, h = request.height;
    const std::size_t rowSize = BitmapRowSize(24, w);
    const std::uint64_t pixelBytes = static_cast<std::uint64_t>(rowSize) * static_cast<std::uint64_t>(h);
    if (kHeaderSize + pixelBytes > ByteBlock::kMaxSize)
        return ERR_MEMORY;
    Bitmap work = ByteBlock::allocate(kHeaderSize + static_cast<std::size_t>(pixelBytes));
    if (!work)
        return ERR_MEMORY;
    std::memcpy(work.data(), picture.image.data(), kHeaderSize);
    std::uint8_t* pixels = picture.image.data() + picture.pixelOffset;
    std::uint8_t* workPixels = work.data() + kHeaderSize;

    StretchLevels(pixels, workPixels, w, h, rowSize);
    std::memcpy(pixels, workPixels, static_cast<std::size_t>(pixelBytes));

    const std::size_t levelBytes = BitmapRowSize(8, w) * static_cast<std::size_t>(h);
    switch (request.method) {
    case 0:
        QuantiseGreyLevels(w, h, rowSize, pixels);
        return IMG_OK;
    case 1:
        QuantiseOrderedDither(pixels, workPixels, h, w, rowSize);
        break;
    default:
        if (!QuantiseErrorDiffusion(pixels, workPixels, h, w, rowSize))
            return ERR_MEMORY;
        break;
    }
    std::memcpy(pixels, workPixels, levelBytes);
    return IMG_OK;
}

}  // namespace

int ValidateRequest(const ProcessRequest& request)
{
    const bool valid = request.width > 0 && request.height > 0 && request.inkCount > 0 &&
                       request.colours != nullptr && request.method >= 0 && request.method <= 2 &&
                       IsToneLevel(request.redLevel) && IsToneLevel(request.greenLevel) &&
                       IsToneLevel(request.blueLevel) && (request.depth == 2 || request.depth == 256);
    return valid ? IMG_OK : ERR_PARAMS;
}

Bitmap ProcessPicture(const char* source, const ProcessRequest& request, int& code)
{
    WorkingPicture picture;
    code = LoadSource(source, picture);
    if (code == IMG_OK)
        code = FitToSize(picture, request.width, request.height);
    if (code == IMG_OK) {
        ApplyToneCurves(request.redLevel, request.greenLevel, request.blueLevel, request.width,
                        request.height, BitmapRowSize(24, request.width),
                        picture.image.data() + picture.pixelOffset);
        code = Quantise(picture, request);
    }
    Bitmap result;
    if (code == IMG_OK) {
        const std::uint16_t* levelTable = request.method == 0 ? request.levelTable : nullptr;
        result = AttachAndPack(request.width, request.height,
                               static_cast<std::int64_t>(request.inkCount) + 1, request.colours,
                               picture.image.data() + picture.pixelOffset, levelTable);
        if (!result)
            code = ERR_MEMORY;
    }
    if (code != IMG_OK)
        ImgSetLastError(code);
    return result;
}

int ProcessToFile(const char* source, const ProcessRequest* request, const char* output)
{
    if (!source || !*source)
        return ERR_SOURCE;
    if (!request || ValidateRequest(*request) != IMG_OK)
        return ERR_PARAMS;
    if (!output || !*output)
        return ERR_OUTPUT;
    int code = IMG_OK;
    const Bitmap result = ProcessPicture(source, *request, code);
    if (!result)
        return code;
    code = ImgWriteFile(output, result.size(), result.data());
    ImgSetLastError(code);
    return code;
}

}  // namespace vrn
