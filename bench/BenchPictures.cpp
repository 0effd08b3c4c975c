/*
 * Generates synthetic 24-bit BMP pictures for the benchmarks and keeps them as files in a
 * temporary folder that lasts as long as the process. PicturePath builds a file name from the size
 * and writes PhotoLikeBmp's bytes there on the first request for that size. Later requests for the
 * same size reuse the file. The folder is a function-local static, so it is created on first use
 * and removed with all its files when static objects are destroyed at exit.
 */
#include "bench/BenchPictures.h"

#include "platform/Endian.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace vrn::bench {

std::vector<std::uint8_t> PhotoLikeBmp(Size size)
{
    const std::size_t rowSize = BitmapRowSize(24, size.width);
    // Header and padded rows share one zero-filled buffer, so any row padding and any header field
    // not written below stay zero.
    std::vector<std::uint8_t> file(kHeaderSize + rowSize * size.height, 0);
    writeLe16(&file[BF_TYPE], kBitmapMagic);
    writeLe32(&file[BF_SIZE], static_cast<std::uint32_t>(file.size()));
    writeLe32(&file[BF_OFFBITS], kHeaderSize);
    writeLe32(&file[BI_SIZE], kInfoHeaderSize);
    writeLe32(&file[BI_WIDTH], static_cast<std::uint32_t>(size.width));
    writeLe32(&file[BI_HEIGHT], static_cast<std::uint32_t>(size.height));
    writeLe16(&file[BI_PLANES], 1);
    writeLe16(&file[BI_BITCOUNT], 24);
    writeLe32(&file[BI_SIZEIMAGE], static_cast<std::uint32_t>(rowSize * size.height));
    for (std::int32_t y = 0; y < size.height; ++y)
        for (std::int32_t x = 0; x < size.width; ++x) {
            // u and v run from 0 to just under 1 and the ripple from 0 to 1, so each channel value
            // below stays within 0..255.
            const double u = static_cast<double>(x) / size.width, v = static_cast<double>(y) / size.height;
            const double ripple = 0.5 + 0.5 * std::sin(40.0 * std::hypot(u - 0.5, v - 0.5));
            // With a positive height the BMP rows are stored bottom-up, so y = 0 is the bottom
            // row; each pixel's bytes go blue, green, red.
            std::uint8_t* p = &file[kHeaderSize + y * rowSize + 3 * x];
            p[0] = static_cast<std::uint8_t>(255 * v * ripple);
            p[1] = static_cast<std::uint8_t>(255 * (0.5 + 0.5 * std::sin(6.28 * u)) * (1 - v));
            p[2] = static_cast<std::uint8_t>(255 * u);
        }
    return file;
}

namespace {

struct Folder {
    fs::path path;
    Folder()
    {
        char pattern[] = "/tmp/vrn-bench-XXXXXX";
        // mkdtemp replaces the X's of pattern in place with the created folder's name; without a
        // folder the benchmarks cannot run, so the process stops.
        if (!::mkdtemp(pattern))
            std::abort();
        path = pattern;
    }
    ~Folder() { fs::remove_all(path); }
};

}  // namespace

const fs::path& PictureFolder()
{
    static const Folder folder;
    return folder.path;
}

std::string PicturePath(Size size)
{
    const fs::path path =
        PictureFolder() / ("source-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".bmp");
    if (!fs::exists(path)) {
        const std::vector<std::uint8_t> file = PhotoLikeBmp(size);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    return path.string();
}

}  // namespace vrn::bench
