/*
 * Turns a validated 1-bit or 8-bit bitmap into packed ink planes. MakePlaneSource checks the
 * header and points a PlaneSource into the bitmap's own bytes, so the bitmap must outlive it.
 * FlipRows swaps those bytes in place, and any PlaneSource made earlier sees the new order.
 * SelectColourPlanes maps the ink colours to palette indices and allocates the packing buffer.
 * PackColumns or PackRaster then fill that buffer band by band from rows r0 .. r0+n-1.
 */
#include "printer/PrinterPlanes.h"

#include "platform/Endian.h"
#include "printer/NvCommands.h"

#include <algorithm>
#include <cstring>

namespace vrn {
namespace {

// An 8-bit pixel can name at most 256 palette entries.
constexpr int kMaxPaletteEntries = 256;

// Whether pixel x of `row` belongs to `plane`. Depths other than 1 and 8 carry no ink.
bool InPlane(const PlaneSource& source, const std::uint8_t* row, int x, int plane)
{
    // In 8-bit pictures the pixel byte is itself the palette index compared with `plane`.
    if (source.bitCount == 8)
        return row[x] == plane;
    if (source.bitCount == 1) {
        // Pixels are packed high bit first: x = 10 reads byte 1 with mask 0x20. A set bit belongs
        // to plane 1 and a clear bit to plane 0.
        const bool set = (row[x / 8] & (0x80 >> (x % 8))) != 0;
        return plane == 1 ? set : plane == 0 ? !set : false;
    }
    return false;
}

int FindPaletteEntry(const PlaneSource& source, std::uint32_t colour)
{
    if (colour == kNoColour)
        return kNoPlane;
    // Colours are 0x00BBGGRR, while palette entries store blue, green, red, so red is compared
    // with entry[2]. With duplicate entries the first match wins.
    const auto red = static_cast<std::uint8_t>(colour);
    const auto green = static_cast<std::uint8_t>(colour >> 8);
    const auto blue = static_cast<std::uint8_t>(colour >> 16);
    for (int i = 0; i < source.paletteCount; ++i) {
        const std::uint8_t* entry = source.palette + 4 * i;
        if (entry[2] == red && entry[1] == green && entry[0] == blue)
            return i;
    }
    return kNoPlane;
}

}  // namespace

bool MakePlaneSource(const Bitmap& bitmap, PlaneSource& source)
{
    const BitmapHeader header = ReadBitmapHeader(bitmap);
    if (!header.valid || header.width <= 0 || header.height <= 0)
        return false;
    // Widened to 64 bits so stride times height cannot overflow before the size check.
    const std::uint64_t stride = BitmapRowSize(header.bitCount, header.width);
    const std::uint64_t pixelBytes = stride * static_cast<std::uint64_t>(header.height);
    // Checking offBits against the size first keeps the subtraction from wrapping.
    if (header.offBits < kHeaderSize || header.offBits > bitmap.size() ||
        pixelBytes > bitmap.size() - header.offBits)
        return false;
    source.pixels = bitmap.data() + header.offBits;
    source.width = header.width;
    source.height = header.height;
    source.bitCount = header.bitCount;
    source.stride = static_cast<std::size_t>(stride);
    source.palette = bitmap.data() + BMP_COLOUR_TABLE;
    // Only entries that fit between the colour table and the pixels count. If offBits leaves room
    // for two entries, at most two are used even when clrUsed says 256.
    const std::uint64_t entriesPresent = (header.offBits - BMP_COLOUR_TABLE) / 4;
    source.paletteCount = static_cast<int>(
        std::min<std::uint64_t>({header.clrUsed, entriesPresent, kMaxPaletteEntries}));
    return true;
}

bool FlipRows(Bitmap& bitmap)
{
    PlaneSource source;
    if (!MakePlaneSource(bitmap, source))
        return false;
    ByteBlock temporary = ByteBlock::allocate(source.stride);
    // A zero stride needs no temporary row, so an empty block is not a failure then.
    if (source.stride != 0 && temporary.empty())
        return false;
    // Rebuilds a writable pointer from the offset, since PlaneSource only holds a const one.
    std::uint8_t* pixels = bitmap.data() + (source.pixels - bitmap.data());
    // The pairs meet in the middle; with an odd height the middle row stays where it is.
    for (int top = 0, bottom = source.height - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* a = pixels + top * source.stride;
        std::uint8_t* b = pixels + bottom * source.stride;
        std::memcpy(temporary.data(), a, source.stride);
        std::memcpy(a, b, source.stride);
        std::memcpy(b, temporary.data(), source.stride);
    }
    return true;
}

bool SelectColourPlanes(const PlaneColours& colours, const PlaneSource& source,
                        std::size_t bufferSize, bool twoPlanes, PlaneSelection& selection)
{
    selection = PlaneSelection{};
    // Monochrome from a non-logo source uses one plane. Its colour code depends on whether the
    // chosen colour equals the first ink. A logo source always takes the two-ink branch.
    if (colours.monochrome && !colours.logoSource) {
        selection.plane1 = FindPaletteEntry(source, colours.monochromeColour);
        selection.colourCode1 = colours.monochromeColour == colours.firstColour
                                    ? kFirstColourCode
                                    : kSecondColourCode;
    } else {
        selection.colourCode1 = kFirstColourCode;
        selection.plane1 = FindPaletteEntry(source, colours.firstColour);
        // A second ink of "None" leaves plane2 at kNoPlane, giving one plane. A named second ink
        // missing from the palette fails the whole selection.
        if (colours.secondColour != kNoColour) {
            selection.plane2 = FindPaletteEntry(source, colours.secondColour);
            if (selection.plane2 == kNoPlane)
                return false;
        }
    }
    if (selection.plane1 == kNoPlane)
        return false;
    const bool doubled = twoPlanes && selection.plane2 != kNoPlane;
    // Refuses a size whose doubling would pass the block limit.
    if (doubled && bufferSize > ByteBlock::kMaxSize / 2)
        return false;
    selection.buffer = ByteBlock::allocate(doubled ? 2 * bufferSize : bufferSize);
    return !selection.buffer.empty();
}

void PackColumns(const PlaneSource& source, int plane, int r0, int n, std::uint8_t* out)
{
    const auto colBytes = static_cast<std::size_t>(ColBytes(n));
    // Only set bits are ORed in, so the whole band is cleared first. Row i lands in byte i/8 of
    // its column: with n = 24 and i = 10, that is byte 1 with mask 0x20.
    std::memset(out, 0, source.width * colBytes);
    for (int i = 0; i < n; ++i) {
        const std::uint8_t* row = source.pixels + (r0 + i) * source.stride;
        const auto bit = static_cast<std::uint8_t>(0x80 >> (i % 8));
        for (int x = 0; x < source.width; ++x)
            if (InPlane(source, row, x, plane))
                out[x * colBytes + i / 8] |= bit;
    }
}

void PackRaster(const PlaneSource& source, int plane, int r0, int n, std::uint8_t* out)
{
    const auto rowBytes = static_cast<std::size_t>(RowBytes(source.width));
    // The rows r0 .. r0+n-1 must exist in the source; nothing here checks them against height.
    std::memset(out, 0, n * rowBytes);
    for (int i = 0; i < n; ++i) {
        const std::uint8_t* row = source.pixels + (r0 + i) * source.stride;
        std::uint8_t* packed = out + i * rowBytes;
        for (int x = 0; x < source.width; ++x)
            if (InPlane(source, row, x, plane))
                packed[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
}

}  // namespace vrn
