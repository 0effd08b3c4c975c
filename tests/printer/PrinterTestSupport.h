/*
 * Test helpers that build palette bitmaps in memory byte by byte, read a whole file back, and hold
 * a temporary folder for the length of a test. MakePrinterPicture writes the file header, the info
 * header, the colour table and the pixel rows stored bottom-up, so callers describe pixels
 * top-down and still get the stored layout that bitmaps use.
 */
#pragma once
// Builders for the printer pictures and files the printer tests work on.

#include "imaging/Bitmap.h"
#include "platform/Endian.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace vrn::test {

constexpr std::uint32_t kBlackRgb = 0x000000;
// In the 0x00BBGGRR layout red sits in the low byte.
constexpr std::uint32_t kRedRgb = 0x0000FF;
constexpr std::uint32_t kWhiteRgb = 0xFFFFFF;

// A bottom-up printer picture of `bitCount` 1 or 8 with the given palette (0x00BBGGRR
// colours). `index(x, y)` gives the palette index of the pixel at x, y counted from the TOP.
inline Bitmap MakePrinterPicture(int width, int height, int bitCount,
                                 const std::vector<std::uint32_t>& palette,
                                 const std::function<int(int, int)>& index)
{
    // The row stride comes from BitmapRowSize, and the pixel data starts after the header plus
    // four bytes per palette entry; a two-colour palette, for example, puts it 8 bytes past
    // kHeaderSize.
    const auto stride = static_cast<std::size_t>(BitmapRowSize(bitCount, width));
    const std::size_t offBits = kHeaderSize + 4 * palette.size();
    const std::size_t size = offBits + stride * static_cast<std::size_t>(height);
    Bitmap bitmap = ByteBlock::allocate(size);
    std::uint8_t* p = bitmap.data();
    writeLe16(p + BF_TYPE, kBitmapMagic);
    writeLe32(p + BF_SIZE, static_cast<std::uint32_t>(size));
    writeLe32(p + BF_OFFBITS, static_cast<std::uint32_t>(offBits));
    writeLe32(p + BI_SIZE, kInfoHeaderSize);
    writeLe32(p + BI_WIDTH, static_cast<std::uint32_t>(width));
    writeLe32(p + BI_HEIGHT, static_cast<std::uint32_t>(height));
    writeLe16(p + BI_PLANES, 1);
    writeLe16(p + BI_BITCOUNT, static_cast<std::uint16_t>(bitCount));
    writeLe32(p + BI_SIZEIMAGE, static_cast<std::uint32_t>(stride * height));
    writeLe32(p + BI_CLRUSED, static_cast<std::uint32_t>(palette.size()));
    writeLe32(p + BI_CLRIMPORTANT, static_cast<std::uint32_t>(palette.size()));
    // Colours are stored as blue, green, red, and the fourth byte of each entry is not written.
    for (std::size_t i = 0; i < palette.size(); ++i) {
        std::uint8_t* entry = p + BMP_COLOUR_TABLE + 4 * i;
        entry[0] = static_cast<std::uint8_t>(palette[i] >> 16);
        entry[1] = static_cast<std::uint8_t>(palette[i] >> 8);
        entry[2] = static_cast<std::uint8_t>(palette[i]);
    }
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom-up, so y = 0 lands in the last stored row.
        std::uint8_t* row = p + offBits + stride * static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const int value = index(x, y);
            // Any bit count other than 8 is packed at 1 bit per pixel, most significant bit first.
            // Bits are only set and never cleared, so pixels of index 0 keep whatever the
            // allocated bytes hold.
            if (bitCount == 8)
                row[x] = static_cast<std::uint8_t>(value);
            else if (value)
                row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
    }
    return bitmap;
}

inline std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path)
{
    // A file that cannot be opened gives an empty vector.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh folder under the system temp folder, removed with the object.
class ScratchDir {
public:
    ScratchDir()
    {
        // mkdtemp replaces the X's in place, which is why the pattern must be a writable string;
        // if it fails, the path is left empty.
        std::string pattern = (std::filesystem::temp_directory_path() / "vrnprinterXXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~ScratchDir()
    {
        // Errors during removal are ignored, so the destructor never throws.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace vrn::test
