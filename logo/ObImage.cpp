/*
 * Loads, copies, converts and draws image objects whose picture is kept as the bytes of a BMP file
 * image. Every way of giving the object a picture (reading an archive, copying another object,
 * reading a transfer entry) ends with the stored bytes and their parsed header. PrepareImage also
 * builds a turned copy for right-angle rotations. At draw time, PictureToImage converts the turned
 * copy if there is one, otherwise the original, into a 32-bit QImage. StretchPicture then maps it
 * nearest-pixel onto the device rectangle, by copy or by AND. Sizes from the file are checked
 * against the bytes present and against a pixel cap before any large allocation.
 */
#include "logo/ObImage.h"

#include "imaging/BmpConvert.h"
#include "imaging/Rotate.h"
#include "logo/LogoMessages.h"
#include "platform/Endian.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace vrn {
namespace {

constexpr const char* kUnreadableImage =
    QT_TRANSLATE_NOOP("EditorMessages",
                      "The specified image file cannot be read.\nThe file may be corrupted, or the image format "
                      "may not be supported.");
constexpr const char* kInsufficientMemory =
    QT_TRANSLATE_NOOP("EditorMessages", "Insufficient Memory.  Please increase Virtual Memory.");
constexpr int kDrawOutOfMemory = 8;
// A compressed picture's header can claim any size in a few bytes; more pixels than this
// count as memory that cannot be had rather than gigabytes reserved for a lie.
constexpr std::uint64_t kMaxDrawnPixels = std::uint64_t{1} << 26;

// Nearest-pixel stretch of `source` onto `dest` of `target` (mirrored where the destination
// runs backwards), copying or ANDing.
void StretchPicture(QImage& target, const QImage& source, QPoint from, QPoint to, bool andMode)
{
    // In 64 bits: the corners come from the file and may lie at the ends of the int range.
    const std::int64_t dw = std::int64_t{to.x()} - from.x();
    const std::int64_t dh = std::int64_t{to.y()} - from.y();
    // A destination of zero width or height, a null source or a target that is not 32-bit draws
    // nothing.
    if (dw == 0 || dh == 0 || source.isNull() || target.depth() != 32)
        return;
    // The destination box starts at the smaller corner and is |dw| by |dh| pixels, clipped to the
    // target: from=(10,0), to=(0,5) covers x 0..9 and y 0..4.
    const std::int64_t left = std::min(from.x(), to.x());
    const std::int64_t top = std::min(from.y(), to.y());
    const int x0 = static_cast<int>(std::max<std::int64_t>(left, 0));
    const int x1 = static_cast<int>(std::min<std::int64_t>(left + std::abs(dw), target.width()));
    const int y0 = static_cast<int>(std::max<std::int64_t>(top, 0));
    const int y1 = static_cast<int>(std::min<std::int64_t>(top + std::abs(dh), target.height()));
    const int sw = source.width();
    const int sh = source.height();
    for (int y = y0; y < y1; ++y) {
        // Pixel centre-free sampling: the i-th destination step takes source i * s / d.
        const std::int64_t stepY = dh > 0 ? std::int64_t{y} - from.y() : from.y() - 1 - std::int64_t{y};
        // stepY counts rows from the start corner, and when dh is negative it counts down from
        // from.y-1, which mirrors the picture. Because y stays inside the box, stepY lies in
        // 0..|dh|-1 and sy in 0..sh-1. Example: with sh 100 and dh 50, row from.y+10 reads source
        // row 20.
        const int sy = static_cast<int>(stepY * sh / std::abs(dh));
        const auto* src = reinterpret_cast<const std::uint32_t*>(source.constScanLine(sy));
        auto* row = reinterpret_cast<std::uint32_t*>(target.scanLine(y));
        for (int x = x0; x < x1; ++x) {
            const std::int64_t stepX = dw > 0 ? std::int64_t{x} - from.x() : from.x() - 1 - std::int64_t{x};
            const int sx = static_cast<int>(stepX * sw / std::abs(dw));
            // The alpha byte is forced opaque; in AND mode a white source pixel leaves the target
            // unchanged and a darker one darkens it.
            const std::uint32_t pixel = src[sx] | 0xFF000000;
            row[x] = andMode ? (row[x] & pixel) : pixel;
        }
    }
}

}  // namespace

QImage PictureToImage(const Bitmap& picture, bool* outOfMemory)
{
    // The flag is set only on memory failures, so callers can tell them apart from a picture that
    // just cannot be read.
    const auto noMemory = [outOfMemory] {
        if (outOfMemory)
            *outOfMemory = true;
        return QImage();
    };
    const BitmapHeader header = ReadBitmapHeader(picture);
    // Width must be positive, while height only has to be non-zero; the row count comes from
    // BmpRowCount.
    if (!header.valid || header.width <= 0 || header.height == 0)
        return {};
    if (!BmpPixelsConvertible(picture.data(), picture.size(), header))
        return {};
    const std::uint32_t rows = BmpRowCount(header);
    const auto width = static_cast<std::uint64_t>(header.width);
    // This is checked in 64 bits before anything is allocated: 10000 x 10000 = 100,000,000 is over
    // the 67,108,864 cap and reports out of memory.
    if (width * rows > kMaxDrawnPixels)
        return noMemory();
    // Pixels are first converted into 24-bit rows of BitmapRowSize bytes each, which the loop
    // below reads from the last row up.
    const std::uint64_t rowSize = BitmapRowSize(24, header.width);
    ByteBlock pixels = ByteBlock::allocate(rowSize * rows);
    if (!pixels)
        return noMemory();
    if (!ConvertBmpPixels(picture.data(), picture.size(), header, pixels.data()))
        return {};
    QImage image(static_cast<int>(width), static_cast<int>(rows), QImage::Format_RGB32);
    if (image.isNull())
        return noMemory();
    for (std::uint32_t y = 0; y < rows; ++y) {
        const std::uint8_t* src = pixels.data() + (rows - 1 - y) * rowSize;  // bottom-up
        auto* dst = reinterpret_cast<std::uint32_t*>(image.scanLine(static_cast<int>(y)));
        // Each 24-bit pixel is stored blue, green, red and is packed into an opaque 0xAARRGGBB
        // word.
        for (std::uint64_t x = 0; x < width; ++x)
            dst[x] = 0xFF000000u | (std::uint32_t{src[3 * x + 2]} << 16) |
                     (std::uint32_t{src[3 * x + 1]} << 8) | src[3 * x];
    }
    return image;
}

bool CObImage::Serialize(ArchiveWriter& out) const
{
    if (!WriteRecord(out, rect_))
        return false;
    std::uint8_t size[4];
    // The size word comes before the bytes, which is what the reader expects after the element
    // record.
    writeLe32(size, pictureSize());
    return out.write(size, sizeof size) && out.write(picture_.data(), picture_.size());
}

LoadResult CObImage::Serialize(ArchiveReader& in)
{
    std::uint8_t sizeBytes[4];
    if (!in.read(sizeBytes, sizeof sizeBytes))
        return LoadResult::Truncated;
    const std::uint32_t size = readLe32(sizeBytes);
    // The old picture is dropped before the size is checked, so a zero-size or truncated read
    // leaves the object without a picture.
    ReleaseData();
    if (size == 0)
        return LoadResult::Ok;
    // A size beyond the bytes left is rejected before any allocation.
    if (size > in.remaining())
        return LoadResult::Truncated;
    Bitmap picture = ByteBlock::allocate(size);
    if (!picture) {
        // The bytes are skipped so the reader stays at the next record even though this picture is
        // lost.
        in.take(size);
        ShowLogoMessage(kUnreadableImage, MessageIcon::Stop);
        return LoadResult::OutOfMemory;
    }
    in.read(picture.data(), size);
    picture_ = std::move(picture);
    // Only the header is parsed here; rotatedPicture() stays empty until PrepareImage runs.
    TakePictureHeaders();
    return LoadResult::Ok;
}

void CObImage::CopyFrom(const CObElement& source)
{
    CObElement::CopyFrom(source);
    const auto* image = dynamic_cast<const CObImage*>(&source);
    if (!image)
        return;
    // The picture has to be released first, because PrepareImage takes the given picture only when
    // the object holds none.
    ReleaseData();
    PrepareImage(ByteBlock::copyOf(image->picture_.data(), image->picture_.size()), rect_);
}

bool CObImage::CopyFrom(std::span<const std::uint8_t> entry, std::uint32_t& cursor)
{
    LogoRect rect;
    if (!ReadTransferHead(entry, cursor, rect))
        return false;
    rect_ = rect;
    // The head read guarantees the entry is at least cursor bytes long, so this subtraction cannot
    // wrap; if it fails, the rectangle has already changed.
    if (entry.size() - cursor < 4)
        return false;
    const std::uint32_t size = readLe32(entry.data() + cursor);
    // Comparing with the bytes left after the size word avoids overflow in cursor + 4 + size.
    if (size > entry.size() - cursor - 4)
        return false;
    ReleaseData();
    PrepareImage(ByteBlock::copyOf(entry.data() + cursor + 4, size), rect_);
    cursor += 4 + size;
    return true;
}

void CObImage::ReleaseData()
{
    picture_.reset();
    rotated_.reset();
    header_ = {};
}

void CObImage::TakePictureHeaders()
{
    header_ = ReadBitmapHeader(picture_);
}

int CObImage::PrepareImage(Bitmap picture, const LogoRect& rect, const DrawDevice*)
{
    // A non-empty argument is taken only when the object holds no picture; otherwise it is
    // discarded.
    if (!picture_)
        picture_ = std::move(picture);
    if (!picture_)
        return 0;
    TakePictureHeaders();
    rect_ = rect;
    rotated_.reset();
    const std::uint16_t rotation = record_.rotation;
    // Any other rotation value builds no turned copy, and the picture draws upright.
    if (rotation == 90 || rotation == 180 || rotation == 270)
        rotated_ = RotateDib(picture_, rotation);
    return 1;
}

int CObImage::Draw(const DrawDevice& device)
{
    if (!device.surface || !picture_)
        return 0;
    bool outOfMemory = false;
    // The picture is converted again on every draw; nothing is kept between draws.
    const QImage image = PictureToImage(rotated_ ? rotated_ : picture_, &outOfMemory);
    if (outOfMemory) {
        ShowLogoMessage(kInsufficientMemory, MessageIcon::Exclamation);
        return kDrawOutOfMemory;
    }
    // The two corners are mapped separately, so a rectangle with right left of left, or a flipped
    // mapping, draws the picture mirrored; a non-zero drawMode selects AND.
    StretchPicture(*device.surface, image, device.mapping.toDevice(rect_.left, rect_.top),
                   device.mapping.toDevice(rect_.right, rect_.bottom), record_.drawMode != 0);
    return 0;
}

void CObImage::SetProperty(int code, std::span<const std::uint8_t> value)
{
    // Unlike the base, record bytes are taken whole without capping the rotation, since here the
    // field holds the turn in degrees.
    if (code == PROP_RECORD) {
        if (value.size() >= kElementRecordSize)
            record_ = ReadElementRecord(value.data());
        return;
    }
    CObElement::SetProperty(code, value);
}

std::int64_t CObImage::GetProperty(int code, std::span<std::uint8_t> buffer) const
{
    switch (code) {
    case PROP_PICTURE_SIZE: return pictureSize();
    case PROP_PICTURE:
        // The picture is copied only when the buffer can hold all of it; the size comes back
        // either way, so a caller can ask with an empty buffer first.
        if (buffer.size() >= picture_.size() && !picture_.empty())
            std::memcpy(buffer.data(), picture_.data(), picture_.size());
        return pictureSize();
    case PROP_RECORD_SIZE: return kImageRecordHeadSize + std::int64_t{pictureSize()};
    // The size word adds 4 bytes.
    case PROP_PICTURE_WITH_SIZE: return std::int64_t{pictureSize()} + 4;
    default: return CObElement::GetProperty(code, buffer);
    }
}

}  // namespace vrn
