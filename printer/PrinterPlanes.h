#pragma once
// From the prepared printer picture (a 1-bit or 8-bit Bitmap) to packed ink planes: rows put
// top-down, the palette entries of the inks found, and each plane packed as columns or rows.

#include "imaging/Bitmap.h"
#include "tool/PrinterDefinition.h"

#include <cstdint>

namespace vrn {

// What plane selection needs of the tool's state.
struct PlaneColours {
    bool monochrome = false;
    bool logoSource = false;              // the source is a logo file
    std::uint32_t monochromeColour = kNoColour;  // the colour chosen for monochrome printing
    std::uint32_t firstColour = kNoColour;       // 0x00BBGGRR, kNoColour for "None"
    std::uint32_t secondColour = kNoColour;
};

// The pixel rows of a checked printer picture. Rows are addressed in storage order; after
// FlipRows row 0 is the top row of the logo.
struct PlaneSource {
    const std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int bitCount = 0;
    std::size_t stride = 0;
    // Palette entries (blue, green, red, reserved) that the used-colour count names and the
    // block really holds.
    const std::uint8_t* palette = nullptr;
    int paletteCount = 0;
};

// Fails when the header is broken or the pixel rows do not fit in the block.
bool MakePlaneSource(const Bitmap& bitmap, PlaneSource& source);

// Exchanges the rows in place so that the first stored row is the top row. Fails like
// MakePlaneSource.
bool FlipRows(Bitmap& bitmap);

constexpr int kNoPlane = -1;

struct PlaneSelection {
    int plane1 = kNoPlane;
    int plane2 = kNoPlane;
    std::uint8_t colourCode1 = 0x31;
    ByteBlock buffer;  // zero-filled, large enough for one band (or two planes when asked)

    int planeCount() const { return plane2 == kNoPlane ? 1 : 2; }
};

// Finds the palette entries of the inks and allocates the packing buffer of `bufferSize`
// bytes, doubled when `twoPlanes` is set and a second plane exists. Fails when an ink colour
// is not in the palette or memory runs out.
bool SelectColourPlanes(const PlaneColours& colours, const PlaneSource& source,
                        std::size_t bufferSize, bool twoPlanes, PlaneSelection& selection);

// Packs rows r0 .. r0+n-1 of `plane` into `out` (PackedBandSize bytes, written completely).
// Columns: each column ColBytes(n) bytes, top row in the high bit, columns left to right.
void PackColumns(const PlaneSource& source, int plane, int r0, int n, std::uint8_t* out);
// Raster: each row RowBytes(width) bytes, leftmost pixel in the high bit, rows top down.
void PackRaster(const PlaneSource& source, int plane, int r0, int n, std::uint8_t* out);

}  // namespace vrn
