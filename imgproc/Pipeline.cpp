#include "imgproc/ImgProc.h"

#include "imaging/ImgError.h"
#include "imaging/ImgFile.h"
#include "platform/RowRanges.h"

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

// The tone curves and the level stretch as one table per channel. The curves never fall, so
// the stretch range of a curved channel is the curve at the ends of its raw range, and the
// picture only has to be read once to find it.
ChannelTables ToneAndStretchTables(const ProcessRequest& request, const ChannelRanges& raw)
{
    ChannelTables tables;
    const struct {
        int level;
        const ChannelRange& range;
        std::uint8_t* table;
    } channels[3] = {{request.blueLevel, raw.blue, tables.blue},
                     {request.greenLevel, raw.green, tables.green},
                     {request.redLevel, raw.red, tables.red}};
    for (const auto& channel : channels) {
        const ToneCurve curve = BuildToneCurve(channel.level);
        const ChannelRange toned{curve[channel.range.minimum], curve[channel.range.maximum]};
        std::uint8_t stretch[256];
        BuildStretchTable(toned, stretch);
        for (int v = 0; v < 256; ++v)
            channel.table[v] = stretch[curve[v]];
    }
    return tables;
}

// Tone curves, level stretch and quantisation in one pass over the pixels. Each row's levels
// are written over the start of that row, so the rows stay independent and the methods that
// allow it run on both cores; the level rows are as far apart as the pixel rows.
int Quantise(WorkingPicture& picture, const ProcessRequest& request)
{
    const std::int32_t w = request.width, h = request.height;
    const std::size_t rowSize = BitmapRowSize(24, w);
    std::uint8_t* pixels = picture.image.data() + picture.pixelOffset;
    const ChannelTables tables = ToneAndStretchTables(request, FindChannelRanges(pixels, w, h, rowSize));
    const LevelPass pass{pixels, rowSize, pixels, rowSize, w, h, &tables};
    switch (request.method) {
    case 0:
        ForRowRanges(h, rowSize, [&](int, std::int32_t begin, std::int32_t end) { GreyLevelRows(pass, begin, end); });
        return IMG_OK;
    case 1:
        ForRowRanges(h, rowSize, [&](int, std::int32_t begin, std::int32_t end) { OrderedDitherRows(pass, begin, end); });
        return IMG_OK;
    default:
        return ErrorDiffusionRows(pass);
    }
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
    if (code == IMG_OK)
        code = Quantise(picture, request);
    if (code == IMG_OK) {
        // The result is packed into the picture's own block.
        const std::uint16_t* levelTable = request.method == 0 ? request.levelTable : nullptr;
        if (!AttachAndPackInPlace(picture.image, picture.pixelOffset, BitmapRowSize(24, request.width),
                                  request.width, request.height, static_cast<std::int64_t>(request.inkCount) + 1,
                                  request.colours, levelTable))
            code = ERR_MEMORY;
    }
    if (code != IMG_OK) {
        ImgSetLastError(code);
        return {};
    }
    return std::move(picture.image);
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
