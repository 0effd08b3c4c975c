#include "imaging/Tiff.h"

#include "imaging/ImgFile.h"
#include "platform/Endian.h"

#include <cstring>
#include <limits>

namespace vrn {

namespace {

enum TiffTag : std::uint16_t {
    TAG_IMAGE_WIDTH = 256,
    TAG_IMAGE_LENGTH = 257,
    TAG_BITS_PER_SAMPLE = 258,
    TAG_COMPRESSION = 259,
    TAG_STRIP_OFFSETS = 273,
    TAG_STRIP_BYTE_COUNTS = 279,
    TAG_X_RESOLUTION = 282,
    TAG_Y_RESOLUTION = 283,
    TAG_RESOLUTION_UNIT = 296,
    TAG_COLOR_MAP = 320,
};

constexpr std::uint16_t kTypeShort = 3;
constexpr std::uint16_t kNoCompression = 1;
constexpr std::uint16_t kUnitInch = 2;
constexpr std::uint16_t kUnitCentimetre = 3;
constexpr std::uint64_t kEntrySize = 12;
constexpr std::uint32_t kBilevelOffBits = kHeaderSize + 2 * 4;  // black and white entries

// Reads of the TIFF data in its own byte order. Every read is preceded by a fits() check of
// the caller, done in 64 bits so that offset + length cannot wrap.
class TiffData {
public:
    TiffData(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    void setBigEndian(bool bigEndian) { bigEndian_ = bigEndian; }
    bool fits(std::uint64_t offset, std::uint64_t length) const
    {
        return offset <= size_ && length <= size_ - offset;
    }
    const std::uint8_t* at(std::uint64_t offset) const { return data_ + offset; }
    std::uint8_t byte(std::uint64_t offset) const { return data_[offset]; }
    std::uint16_t u16(std::uint64_t offset) const
    {
        const std::uint8_t* p = at(offset);
        return bigEndian_ ? static_cast<std::uint16_t>((p[0] << 8) | p[1]) : readLe16(p);
    }
    std::uint32_t u32(std::uint64_t offset) const
    {
        const std::uint8_t* p = at(offset);
        if (!bigEndian_)
            return readLe32(p);
        return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
               (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    bool bigEndian_ = false;
};

// The values of one directory entry: in its value field when they fit in its four bytes,
// else at the offset the field holds.
struct TiffArray {
    std::uint64_t at = 0;
    std::uint32_t count = 0;
    std::uint32_t elementSize = 4;
};

// The facts the conversion needs from the first directory; an absent tag leaves its field 0.
struct TiffFacts {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t samples = 0;
    std::uint16_t bitsPerSample = 0;
    TiffArray stripOffsets;
    TiffArray stripByteCounts;
    std::uint32_t xResolution = 0;
    std::uint32_t yResolution = 0;
    std::uint16_t resolutionUnit = 0;
    std::uint32_t colourMap = 0;
};

enum class PictureKind { Bilevel, Palette4, Palette8, Rgb };

struct Strip {
    std::uint64_t offset = 0;
    std::uint64_t byteCount = 0;  // 0 in the file already replaced by the whole height
    std::uint64_t rows = 0;
};

// Everything the conversion needs, checked against the data.
struct TiffPlan {
    TiffFacts facts;
    PictureKind kind = PictureKind::Rgb;
    std::uint64_t tiffRowSize = 0;
    std::uint64_t bitmapPixelBytes = 0;  // of one Bitmap row, without its padding
    std::uint64_t bitmapRowSize = 0;     // with its padding
    std::uint32_t offBits = 0;
    std::uint32_t bfSize = 0;
    std::int32_t xPelsPerMeter = 0;
    std::int32_t yPelsPerMeter = 0;
};

bool ReadByteOrder(TiffData& in)
{
    if (!in.fits(0, 8) || in.byte(0) != in.byte(1))
        return false;
    if (in.byte(0) != 'I' && in.byte(0) != 'M')
        return false;
    in.setBigEndian(in.byte(0) == 'M');
    return true;
}

// One 12-byte directory entry: tag, type, count, value field.
struct TiffEntry {
    std::uint16_t tag = 0;
    std::uint32_t count = 0;
    std::uint32_t value = 0;        // 16 bits for SHORT, else 32, in the file's byte order
    std::uint16_t firstShort = 0;   // the field's first 16-bit quantity, when values lie in it
    TiffArray values;
};

TiffEntry ReadEntry(const TiffData& in, std::uint64_t at)
{
    TiffEntry entry;
    entry.tag = in.u16(at);
    const std::uint16_t type = in.u16(at + 2);
    entry.count = in.u32(at + 4);
    const std::uint64_t field = at + 8;
    const std::uint32_t elementSize = type == kTypeShort ? 2 : 4;
    // A field that cannot hold all the values holds their offset, whatever their type.
    const bool valuesInField = std::uint64_t{elementSize} * entry.count <= 4;
    entry.value = type == kTypeShort && valuesInField ? in.u16(field) : in.u32(field);
    entry.firstShort = valuesInField ? in.u16(field) : 0;
    entry.values = {valuesInField ? field : in.u32(field), entry.count, elementSize};
    return entry;
}

// False when the entry rules the picture out.
bool StoreEntry(const TiffEntry& entry, TiffFacts& facts)
{
    switch (entry.tag) {
    case TAG_IMAGE_WIDTH: facts.width = entry.value; break;
    case TAG_IMAGE_LENGTH: facts.height = entry.value; break;
    case TAG_BITS_PER_SAMPLE:
        // With three samples the field holds the offset of their depths; its first half
        // read as a depth would turn an RGB picture whose depths lie at offset 8 into an
        // 8-bit palette one, so such a picture is known by its sample count alone.
        facts.samples = entry.count;
        facts.bitsPerSample = entry.firstShort;
        break;
    case TAG_COMPRESSION: return entry.value == kNoCompression;
    case TAG_STRIP_OFFSETS: facts.stripOffsets = entry.values; break;
    case TAG_STRIP_BYTE_COUNTS: facts.stripByteCounts = entry.values; break;
    case TAG_X_RESOLUTION: facts.xResolution = entry.value; break;
    case TAG_Y_RESOLUTION: facts.yResolution = entry.value; break;
    case TAG_RESOLUTION_UNIT: facts.resolutionUnit = static_cast<std::uint16_t>(entry.value); break;
    case TAG_COLOR_MAP: facts.colourMap = entry.value; break;
    default: break;
    }
    return true;
}

// Only the first directory is read.
int ReadDirectory(const TiffData& in, TiffFacts& facts)
{
    const std::uint64_t directory = in.u32(4);
    if (!in.fits(directory, 2))
        return TIFF_UNSUPPORTED;
    const std::uint64_t entries = directory + 2;
    const std::uint64_t entryCount = in.u16(directory);
    if (!in.fits(entries, entryCount * kEntrySize))
        return TIFF_UNSUPPORTED;
    for (std::uint64_t i = 0; i < entryCount; ++i)
        if (!StoreEntry(ReadEntry(in, entries + i * kEntrySize), facts))
            return TIFF_UNSUPPORTED;
    return TIFF_OK;
}

bool ClassifyPicture(const TiffFacts& facts, PictureKind& kind)
{
    switch (facts.bitsPerSample) {
    case 1: kind = PictureKind::Bilevel; return true;
    case 4: kind = PictureKind::Palette4; return true;
    case 8: kind = PictureKind::Palette8; return true;
    default: break;
    }
    if (facts.samples != 3)
        return false;
    kind = PictureKind::Rgb;
    return true;
}

std::uint64_t TiffRowSize(PictureKind kind, std::uint64_t width)
{
    switch (kind) {
    case PictureKind::Bilevel: return (width + 7) / 8;
    case PictureKind::Palette4: return (width + 1) / 2;
    case PictureKind::Palette8: return width;
    case PictureKind::Rgb: return 3 * width;
    }
    return 0;
}

unsigned PaletteEntries(PictureKind kind)
{
    return kind == PictureKind::Palette4 ? 16 : kind == PictureKind::Palette8 ? 256 : 0;
}

// One resolution in pixels per metre; 0 without a unit we know, without the tag, for a zero
// denominator or for a value a header field cannot hold. A rational outside the data refuses
// the picture.
bool ReadPelsPerMeter(const TiffData& in, std::uint32_t rational, std::uint16_t unit,
                      std::int32_t& pelsPerMeter)
{
    pelsPerMeter = 0;
    if (rational == 0)
        return true;
    if (!in.fits(rational, 8))
        return false;
    const std::uint32_t numerator = in.u32(rational);
    const std::uint32_t denominator = in.u32(std::uint64_t{rational} + 4);
    if (denominator == 0 || (unit != kUnitInch && unit != kUnitCentimetre))
        return true;
    const float perUnit = static_cast<float>(numerator) / static_cast<float>(denominator);
    const double perMetre = unit == kUnitInch ? perUnit * 100 * 0.39370078740157477 : perUnit * 100;
    if (perMetre < static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        pelsPerMeter = static_cast<std::int32_t>(perMetre);
    return true;
}

// Element k of an entry's values; 0 behind its count (an absent byte count thus means the
// whole height). False when the element lies outside the data.
bool ReadArrayElement(const TiffData& in, const TiffArray& array, std::uint32_t k, std::uint64_t& element)
{
    element = 0;
    if (k >= array.count)
        return true;
    const std::uint64_t at = array.at + std::uint64_t{array.elementSize} * k;
    if (!in.fits(at, array.elementSize))
        return false;
    element = array.elementSize == 2 ? in.u16(at) : in.u32(at);
    return true;
}

// Strip k with its byte count made effective and checked against the data.
bool ReadStrip(const TiffData& in, const TiffPlan& plan, std::uint32_t k, Strip& strip)
{
    const TiffFacts& f = plan.facts;
    std::uint64_t byteCount = 0;
    if (!ReadArrayElement(in, f.stripOffsets, k, strip.offset) ||
        !ReadArrayElement(in, f.stripByteCounts, k, byteCount))
        return false;
    strip.byteCount = byteCount != 0 ? byteCount : f.height * plan.tiffRowSize;
    strip.rows = strip.byteCount / plan.tiffRowSize;
    return in.fits(strip.offset, strip.byteCount);
}

// Checks every strip and computes bfSize. The rows of all strips must make up the height
// exactly, so the conversion writes exactly height rows.
bool PlanStrips(const TiffData& in, TiffPlan& plan)
{
    const TiffFacts& f = plan.facts;
    const std::uint64_t padding = plan.bitmapRowSize - plan.bitmapPixelBytes;
    std::uint64_t rows = 0;
    std::uint64_t bilevelBytes = 0;
    for (std::uint32_t k = 0; k < f.stripOffsets.count; ++k) {
        Strip strip;
        if (!ReadStrip(in, plan, k, strip))
            return false;
        rows += strip.rows;
        if (rows > f.height)
            return false;
        bilevelBytes += strip.byteCount + strip.rows * padding;
    }
    if (rows != f.height)
        return false;

    const std::uint64_t size = plan.kind == PictureKind::Bilevel
                                   ? plan.offBits + bilevelBytes
                                   : plan.offBits + std::uint64_t{f.height} * plan.bitmapRowSize;
    if (size > ByteBlock::kMaxSize)
        return false;
    plan.bfSize = static_cast<std::uint32_t>(size);
    return true;
}

int PlanConversion(TiffData& in, TiffPlan& plan)
{
    if (!ReadByteOrder(in))
        return TIFF_UNSUPPORTED;
    if (const int result = ReadDirectory(in, plan.facts); result != TIFF_OK)
        return result;
    const TiffFacts& f = plan.facts;
    if (!ClassifyPicture(f, plan.kind))
        return TIFF_UNSUPPORTED;

    constexpr std::uint32_t kMaxDimension = std::numeric_limits<std::int32_t>::max();
    if (f.width == 0 || f.height == 0 || f.width > kMaxDimension || f.height > kMaxDimension)
        return TIFF_UNSUPPORTED;
    if (const unsigned entries = PaletteEntries(plan.kind);
        entries != 0 && (f.colourMap == 0 || !in.fits(f.colourMap, std::uint64_t{3} * entries * 2)))
        return TIFF_UNSUPPORTED;
    if (!ReadPelsPerMeter(in, f.xResolution, f.resolutionUnit, plan.xPelsPerMeter) ||
        !ReadPelsPerMeter(in, f.yResolution, f.resolutionUnit, plan.yPelsPerMeter))
        return TIFF_UNSUPPORTED;

    const bool bilevel = plan.kind == PictureKind::Bilevel;
    plan.tiffRowSize = TiffRowSize(plan.kind, f.width);
    plan.bitmapPixelBytes = bilevel ? plan.tiffRowSize : std::uint64_t{3} * f.width;
    plan.bitmapRowSize = BitmapRowSize(bilevel ? 1 : 24, f.width);
    plan.offBits = bilevel ? kBilevelOffBits : kHeaderSize;
    return PlanStrips(in, plan) ? TIFF_OK : TIFF_UNSUPPORTED;
}

void WriteBitmapHeader(const TiffPlan& plan, std::uint8_t* out)
{
    const bool bilevel = plan.kind == PictureKind::Bilevel;
    writeLe16(out + BF_TYPE, kBitmapMagic);
    writeLe32(out + BF_SIZE, plan.bfSize);
    writeLe16(out + BF_RESERVED1, 0);
    writeLe16(out + BF_RESERVED2, 0);
    writeLe32(out + BF_OFFBITS, plan.offBits);
    writeLe32(out + BI_SIZE, kInfoHeaderSize);
    writeLe32(out + BI_WIDTH, plan.facts.width);
    writeLe32(out + BI_HEIGHT, plan.facts.height);
    writeLe16(out + BI_PLANES, 1);
    writeLe16(out + BI_BITCOUNT, bilevel ? 1 : 24);
    writeLe32(out + BI_COMPRESSION, BI_RGB);
    writeLe32(out + BI_SIZEIMAGE, 0);
    writeLe32(out + BI_XPELS, static_cast<std::uint32_t>(plan.xPelsPerMeter));
    writeLe32(out + BI_YPELS, static_cast<std::uint32_t>(plan.yPelsPerMeter));
    writeLe32(out + BI_CLRUSED, bilevel ? 2 : 0);
    writeLe32(out + BI_CLRIMPORTANT, bilevel ? 2 : 0);
    if (bilevel) {
        writeLe32(out + BMP_COLOUR_TABLE, 0x00000000);      // 0: black
        writeLe32(out + BMP_COLOUR_TABLE + 4, 0x00FFFFFF);  // 1: white
    }
}

// Map entries are 16 bits in the file's byte order; the picture uses their high bytes.
void WritePaletteColour(const TiffData& in, const TiffPlan& plan, unsigned index, std::uint8_t* out)
{
    const unsigned entries = PaletteEntries(plan.kind);
    const auto channel = [&](unsigned plane) {
        return static_cast<std::uint8_t>(in.u16(plan.facts.colourMap + std::uint64_t{2} * (plane * entries + index)) >> 8);
    };
    out[0] = channel(2);
    out[1] = channel(1);
    out[2] = channel(0);
}

void ConvertRow(const TiffData& in, const TiffPlan& plan, std::uint64_t row, std::uint8_t* out)
{
    const std::uint8_t* src = in.at(row);
    const std::uint32_t width = plan.facts.width;
    switch (plan.kind) {
    case PictureKind::Bilevel:
        std::memcpy(out, src, plan.tiffRowSize);
        break;
    case PictureKind::Rgb:
        for (std::uint32_t x = 0; x < width; ++x, src += 3, out += 3) {
            out[0] = src[2];
            out[1] = src[1];
            out[2] = src[0];
        }
        break;
    case PictureKind::Palette8:
        for (std::uint32_t x = 0; x < width; ++x, out += 3)
            WritePaletteColour(in, plan, src[x], out);
        break;
    case PictureKind::Palette4:
        for (std::uint32_t x = 0; x < width; ++x, out += 3) {
            const std::uint8_t pair = src[x / 2];
            WritePaletteColour(in, plan, x % 2 == 0 ? pair >> 4 : pair & 0x0F, out);
        }
        break;
    }
}

// Strips last to first and rows last to first, so the Bitmap comes out bottom-up.
void ConvertStrips(const TiffData& in, const TiffPlan& plan, std::uint8_t* out)
{
    std::uint8_t* next = out + plan.offBits;
    for (std::uint32_t k = plan.facts.stripOffsets.count; k-- > 0;) {
        Strip strip;
        ReadStrip(in, plan, k, strip);  // checked by PlanStrips
        for (std::uint64_t r = strip.rows; r-- > 0;) {
            ConvertRow(in, plan, strip.offset + r * plan.tiffRowSize, next);
            std::memset(next + plan.bitmapPixelBytes, 0, plan.bitmapRowSize - plan.bitmapPixelBytes);
            next += plan.bitmapRowSize;
        }
    }
}

int ConvertTiff(const std::uint8_t* data, std::size_t size, Bitmap& destination)
{
    TiffData in(data, size);
    TiffPlan plan;
    if (const int result = PlanConversion(in, plan); result != TIFF_OK)
        return result;
    if (destination.size() < plan.bfSize)
        return TIFF_UNSUPPORTED;
    WriteBitmapHeader(plan, destination.data());
    ConvertStrips(in, plan, destination.data());
    return TIFF_OK;
}

}  // namespace

int TiffBitmapSize(const std::uint8_t* data, std::size_t size, std::uint32_t& bfSize)
{
    if (!data)
        return TIFF_UNSUPPORTED;
    TiffData in(data, size);
    TiffPlan plan;
    if (const int result = PlanConversion(in, plan); result != TIFF_OK)
        return result;
    bfSize = plan.bfSize;
    return TIFF_OK;
}

int TiffToBmp(Bitmap& source, int sourceKind, Bitmap& destination, int destinationKind,
              const char* path, std::size_t byteCount)
{
    if (path) {
        source = ImgReadFile(path);
        if (!source)
            return TIFF_UNREADABLE;
        byteCount = source.size();
    } else if (byteCount > source.size()) {
        return TIFF_UNSUPPORTED;
    }
    if (destinationKind != TIFF_DESTINATION_BITMAP)
        return TIFF_BAD_PAIR;

    switch (sourceKind) {
    case TIFF_SOURCE_BITMAP:
        if (byteCount > destination.size())
            return TIFF_UNSUPPORTED;
        if (byteCount != 0)
            std::memcpy(destination.data(), source.data(), byteCount);
        return TIFF_OK;
    case TIFF_SOURCE_TIFF:
        return source ? ConvertTiff(source.data(), byteCount, destination) : TIFF_UNSUPPORTED;
    default:
        return TIFF_BAD_PAIR;
    }
}

}  // namespace vrn
