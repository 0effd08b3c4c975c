/*
 * Prepares a picture for the printer width. It scales a 24-bit bitmap to a target width, keeping
 * the aspect ratio, then keeps only the left columns if that is still wider than the printable
 * width. It writes the result to a file and hands back the picture and its final size. usable24 is
 * run again after each step because scaled and leftColumns return new blocks whose header must be
 * reread. setSize keeps the header's width, height and sizes in step with each new block. The two
 * public overloads differ only in where the bytes come from: a file loaded by ImgLoad, or a copy
 * of the caller's bitmap, which is left untouched.
 */
#include "tool/Pipeline.h"

#include "imaging/ImgError.h"
#include "imaging/ImgFile.h"
#include "platform/Endian.h"

#include <algorithm>
#include <cstring>

namespace vrn {
namespace {

// The 24-bit picture a fit or cut works on: header sane, every pixel row inside the block.
bool usable24(const Bitmap& picture, BitmapHeader& header)
{
    // Fills the caller's header even when the picture is refused, so later steps see what was
    // read.
    header = ReadBitmapHeader(picture);
    if (!header.valid || header.bitCount != 24 || header.width <= 0 || header.height <= 0 ||
        header.offBits < kHeaderSize)
        return false;
    const std::uint64_t pixels = BitmapRowSize(24, header.width) * static_cast<std::uint64_t>(header.height);
    return header.offBits + pixels <= picture.size();
}

void setSize(Bitmap& picture, std::uint32_t offBits, std::int32_t width, std::int32_t height)
{
    // Both sizes derive from the padded row length, and the file size is pixels plus header.
    const auto sizeImage = static_cast<std::uint32_t>(BitmapRowSize(24, width) * static_cast<std::uint32_t>(height));
    writeLe32(picture.data() + BI_WIDTH, static_cast<std::uint32_t>(width));
    writeLe32(picture.data() + BI_HEIGHT, static_cast<std::uint32_t>(height));
    writeLe32(picture.data() + BI_SIZEIMAGE, sizeImage);
    writeLe32(picture.data() + BF_SIZE, sizeImage + offBits);
}

Bitmap scaled(const Bitmap& picture, const BitmapHeader& h, std::int32_t width, std::int32_t height)
{
    // Only the pixel rows are passed to ImgScale24. The header bytes, including anything between
    // the info header and offBits, are copied over from the source afterwards and then corrected
    // by setSize.
    Bitmap result = ImgScale24(h.width, h.height, width, height, picture.data() + h.offBits,
                               static_cast<std::uint32_t>(BitmapRowSize(24, h.width)), h.offBits);
    if (!result)
        return {};
    std::memcpy(result.data(), picture.data(), h.offBits);
    setSize(result, h.offBits, width, height);
    return result;
}

// The left `width` columns of every row.
Bitmap leftColumns(const Bitmap& picture, const BitmapHeader& h, std::int32_t width)
{
    // Since width never exceeds h.width, dstRow is no larger than srcRow. Each copy takes the
    // first dstRow bytes of the source row, including the bytes that fall in the new row's
    // padding.
    const std::size_t srcRow = static_cast<std::size_t>(BitmapRowSize(24, h.width));
    const std::size_t dstRow = static_cast<std::size_t>(BitmapRowSize(24, width));
    Bitmap result = ByteBlock::allocate(h.offBits + dstRow * static_cast<std::size_t>(h.height));
    if (!result)
        return {};
    std::memcpy(result.data(), picture.data(), h.offBits);
    for (std::int32_t y = 0; y < h.height; ++y)
        std::memcpy(result.data() + h.offBits + dstRow * static_cast<std::size_t>(y),
                    picture.data() + h.offBits + srcRow * static_cast<std::size_t>(y), dstRow);
    setSize(result, h.offBits, width, h.height);
    return result;
}

// width and height are written only on success; on any failure the result is empty and they keep
// their old values.
Bitmap fitAndCrop(Bitmap picture, int targetWidth, int maxWidth, const std::string& outputPath,
                  int& width, int& height)
{
    BitmapHeader h;
    if (!usable24(picture, h) || targetWidth <= 0 || maxWidth <= 0)
        return {};
    // Computed in 64 bits to avoid overflow and truncated, so an 800×600 source at width 400 gets
    // height 300.
    const auto targetHeight = static_cast<std::int32_t>(static_cast<std::int64_t>(targetWidth) * h.height / h.width);
    // Nothing is scaled when the width already matches; only the crop may then apply.
    if (targetWidth != h.width) {
        picture = scaled(picture, h, targetWidth, targetHeight);
        if (!usable24(picture, h))
            return {};
    }
    // For example, a 1000×500 source with target 576 and max 512 is scaled to 576×288 and then cut
    // to 512×288.
    if (maxWidth < targetWidth) {
        picture = leftColumns(picture, h, maxWidth);
        if (!usable24(picture, h))
            return {};
    }
    // The file feeds the processing library next: a file that could not be written would
    // leave it the previous preparation's picture.
    const std::size_t fileSize = std::min<std::size_t>(readLe32(picture.data() + BF_SIZE), picture.size());
    // The size to write is capped at the block length, so a header that claims more never makes
    // the write read past the block.
    if (ImgWriteFile(outputPath.c_str(), fileSize, picture.data()) != IMG_OK)
        return {};
    width = h.width;
    height = h.height;
    return picture;
}

}  // namespace

Bitmap FitAndCrop(int targetWidth, int maxWidth, const char* sourcePath,
                  const std::string& outputPath, int& width, int& height)
{
    // A load failure gives an empty block, which usable24 refuses.
    return fitAndCrop(ImgLoad(sourcePath), targetWidth, maxWidth, outputPath, width, height);
}

Bitmap FitAndCrop(int targetWidth, int maxWidth, const Bitmap& source,
                  const std::string& outputPath, int& width, int& height)
{
    // fitAndCrop takes its picture by value, so it works on this copy.
    return fitAndCrop(ByteBlock::copyOf(source.data(), source.size()), targetWidth, maxWidth,
                      outputPath, width, height);
}

}  // namespace vrn
