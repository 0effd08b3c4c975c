#pragma once
// Fixtures of the tool tests: pictures built in memory, a state ready for preparing, and the
// GUI application that text drawing needs.

#include "imaging/Bitmap.h"
#include "imaging/ImgFile.h"
#include "platform/Endian.h"
#include "tool/ToolState.h"

#include "TempFolder.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vrn::test {

// A 24-bit working-format picture whose pixel (x, y) (y = 0 the top row) is `colour(x, y)`
// as 0x00RRGGBB.
inline Bitmap MakePicture24(int width, int height, const std::function<std::uint32_t(int, int)>& colour)
{
    const std::uint64_t row = BitmapRowSize(24, width);
    Bitmap bitmap = ByteBlock::allocate(kHeaderSize + row * height);
    ImgInitHeader24(bitmap.data(), width, height);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* p = bitmap.data() + kHeaderSize + row * (height - 1 - y);
        for (int x = 0; x < width; ++x, p += 3) {
            const std::uint32_t c = colour(x, y);
            p[0] = static_cast<std::uint8_t>(c);
            p[1] = static_cast<std::uint8_t>(c >> 8);
            p[2] = static_cast<std::uint8_t>(c >> 16);
        }
    }
    return bitmap;
}

// Pixel (x, y) of a 24-bit Bitmap as 0x00RRGGBB, y = 0 the top row.
inline std::uint32_t PixelAt(const Bitmap& bitmap, int x, int y)
{
    const BitmapHeader h = ReadBitmapHeader(bitmap);
    const std::uint8_t* p = bitmap.data() + h.offBits + BitmapRowSize(24, h.width) * (h.height - 1 - y) + 3 * x;
    return (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
}

inline void WriteBitmap(const std::string& path, const Bitmap& bitmap)
{
    ImgWriteFile(path.c_str(), bitmap.size(), bitmap.data());
}

// A state with two inks (Black, Red), temporary files in `folder`, and the given printable width.
inline void PrepareState(ToolState& state, const TempFolder& folder, int printableWidth)
{
    SetToolDefaults(state);
    state.colours[0] = 0x00000000;
    state.colours[1] = 0x000000FF;
    ApplyInkSetting(state);
    state.printableWidth = printableWidth;
    state.fitPath = folder.file("~$$$lfit.bmp");
    state.cutPath = folder.file("~$$$lcut.bmp");
    state.dstPath = folder.file("~$$$ldst.bmp");
}

}  // namespace vrn::test
