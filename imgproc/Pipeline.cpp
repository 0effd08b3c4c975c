#include "imgproc/ImgProc.h"

#include "imaging/BmpRowFile.h"
#include "imaging/ImgError.h"
#include "imaging/ImgFile.h"
#include "platform/ReplacingFile.h"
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

// The levels of the pass's pixels by `method`; methods 0 and 1 run on both cores, their rows
// standing on their own.
int QuantisePass(const LevelPass& pass, std::int32_t method)
{
    if (method == 2)
        return ErrorDiffusionRows(pass);
    int codes[kMaxRowRangeParts] = {};
    ForRowRanges(pass.height, pass.pixelRowSize, [&](int part, std::int32_t begin, std::int32_t end) {
        const int code = method == 0 ? GreyLevelRows(pass, begin, end) : OrderedDitherRows(pass, begin, end);
        if (code != IMG_OK)
            codes[part] = code;
    });
    for (const int code : codes)
        if (code != IMG_OK)
            return code;
    return IMG_OK;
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
    return QuantisePass({pixels, rowSize, pixels, rowSize, w, h, &tables}, request.method);
}

// The result goes in front of the level rows, so that packing needs no move.
std::uint64_t ResultHeaderSize(const ProcessRequest& request)
{
    return kHeaderSize + 4 * (static_cast<std::uint64_t>(request.inkCount) + 1);
}

bool AttachAndPack(Bitmap& block, std::size_t levelsOffset, std::size_t levelRowSize, const ProcessRequest& request)
{
    const std::uint16_t* levelTable = request.method == 0 ? request.levelTable : nullptr;
    return AttachAndPackInPlace(block, levelsOffset, levelRowSize, request.width, request.height,
                                static_cast<std::int64_t>(request.inkCount) + 1, request.colours, levelTable);
}

// Methods 0 and 1 are cheap next to reading the file. With tone level 3 on every channel the
// tables change nothing as soon as the picture spans every channel's full range, as most
// pictures do; their levels are then worked out while the ranges are found, and the file is
// read only once. Otherwise the levels are worked out again with the real tables.
bool WorthQuantisingAhead(const ProcessRequest& request)
{
    return request.method != 2 && request.redLevel == 3 && request.greenLevel == 3 && request.blueLevel == 3;
}

// convert(tables, reader) over a streamed source, with the request's tables and a reader of its
// rows; the result code of the last call. Where quantising ahead is worth it, the first call
// has identity tables and a reader that takes the channel ranges as it goes, and a second call
// with the real tables follows only when those ranges change anything.
template <typename Convert>
int ConvertStreamed(const BmpRowFile& file, const ProcessRequest& request, Convert convert)
{
    const std::int32_t w = request.width, h = request.height;
    ChannelRanges ranges;
    if (WorthQuantisingAhead(request)) {
        const ChannelTables identity = IdentityTables();
        const RangeTakingReader reader(file, w, file.rowSize());
        if (const int code = convert(identity, static_cast<const PixelRowReader&>(reader)))
            return code;
        ranges = reader.ranges();
        if (IsIdentity(ToneAndStretchTables(request, ranges)))
            return IMG_OK;
    } else if (const int code = FindChannelRanges(nullptr, &file, w, h, file.rowSize(), ranges)) {
        return code;
    }
    const ChannelTables tables = ToneAndStretchTables(request, ranges);
    return convert(tables, static_cast<const PixelRowReader&>(file));
}

// The levels of a streamed source, written into `levels`.
int QuantiseStreamed(const BmpRowFile& file, const ProcessRequest& request, std::uint8_t* levels,
                     std::size_t levelRowSize)
{
    return ConvertStreamed(file, request, [&](const ChannelTables& tables, const PixelRowReader& reader) {
        return QuantisePass({nullptr, file.rowSize(), levels, levelRowSize, request.width, request.height, &tables, &reader},
                            request.method);
    });
}

// The result of a streamed source straight into `out`, block row by block row.
int ConvertStreamedToFile(const BmpRowFile& file, const ProcessRequest& request, ReplacingFile& out)
{
    return ConvertStreamed(file, request, [&](const ChannelTables& tables, const PixelRowReader& reader) {
        out.clear();  // a second call starts over
        return ConvertBandsToFile(reader, file.rowSize(), request, tables, out);
    });
}

// A source of the requested size streamed from its file, its levels going straight into the
// result's block: only the level image (a third of the picture) is ever held.
Bitmap ProcessStreamed(const BmpRowFile& file, const ProcessRequest& request, int& code)
{
    const std::uint64_t levelsOffset = ResultHeaderSize(request);
    const std::size_t levelRowSize = BitmapRowSize(8, request.width);
    Bitmap block = ByteBlock::allocate(
        static_cast<std::size_t>(levelsOffset + levelRowSize * static_cast<std::uint64_t>(request.height)),
        ByteBlock::Fill::Unset);
    if (!block) {
        code = ERR_MEMORY;
        return {};
    }
    code = QuantiseStreamed(file, request, block.data() + levelsOffset, levelRowSize);
    if (code == IMG_OK && !AttachAndPack(block, static_cast<std::size_t>(levelsOffset), levelRowSize, request))
        code = ERR_MEMORY;
    if (code != IMG_OK)
        return {};
    return block;
}

Bitmap ProcessLoaded(const char* source, const ProcessRequest& request, int& code)
{
    WorkingPicture picture;
    code = LoadSource(source, picture);
    if (code == IMG_OK)
        code = FitToSize(picture, request.width, request.height);
    if (code == IMG_OK)
        code = Quantise(picture, request);
    // The result is packed into the picture's own block.
    if (code == IMG_OK &&
        !AttachAndPack(picture.image, picture.pixelOffset, BitmapRowSize(24, request.width), request))
        code = ERR_MEMORY;
    if (code != IMG_OK)
        return {};
    return std::move(picture.image);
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
    // ImgLoad would hand such a file back exactly as stored, so streaming it gives the same
    // bytes without holding the whole picture.
    BmpRowFile file;
    Bitmap result = file.open(source, request.width, request.height) ? ProcessStreamed(file, request, code)
                                                                     : ProcessLoaded(source, request, code);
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
    if (ConvertsBandByBand(*request)) {
        // Anything but a stored picture of the requested size, or a target that cannot be
        // written, takes the way below, which also tells what is wrong.
        BmpRowFile file;
        ReplacingFile out;
        if (file.open(source, request->width, request->height) && out.open(output, 0666)) {
            code = ConvertStreamedToFile(file, *request, out);
            if (code == IMG_OK && !out.commit())
                code = ERR_WRITE;
            ImgSetLastError(code);
            return code;
        }
    }
    const Bitmap result = ProcessPicture(source, *request, code);
    if (!result)
        return code;
    code = ImgWriteFile(output, result.size(), result.data());
    ImgSetLastError(code);
    return code;
}

}  // namespace vrn
