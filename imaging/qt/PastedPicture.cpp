/*
 * Turns what a clipboard offers into a Bitmap. Each picture format is tried in the order offered,
 * with Qt's own image format moved last, and the first result with a positive width and a nonzero
 * height is taken. BMP and TIFF data go to the image module's readers first, which keep a readable
 * bitmap's depth. Whatever they refuse, and every other format, is decoded by Qt and made 24-bit,
 * with any transparency flattened onto white.
 */
#include "imaging/qt/PastedPicture.h"

#include "imaging/BmpConvert.h"
#include "imaging/PictureInsertion.h"
#include "imaging/qt/BitmapImage.h"

#include <QImage>
#include <QMimeData>
#include <QPainter>

#include <algorithm>

#include <span>

namespace vrn {
namespace {

const QString kQtImage = QStringLiteral("application/x-qt-image");

bool IsBmpFormat(const QString& format)
{
    return format.compare(QLatin1String("image/bmp"), Qt::CaseInsensitive) == 0 ||
           format.compare(QLatin1String("image/x-bmp"), Qt::CaseInsensitive) == 0 ||
           format.compare(QLatin1String("image/x-ms-bmp"), Qt::CaseInsensitive) == 0;
}

bool IsTiffFormat(const QString& format) { return format.compare(QLatin1String("image/tiff"), Qt::CaseInsensitive) == 0; }

bool IsPictureFormat(const QString& format)
{
    // Any "image/" type counts, in any case, even one Qt cannot decode; such a format then yields
    // an empty Bitmap in PictureOffered.
    return format == kQtImage || format.startsWith(QLatin1String("image/"), Qt::CaseInsensitive);
}

std::span<const std::uint8_t> BytesOf(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

// Whether the rest of the system reads `picture` as it stands: a 40-byte information header
// (colour tables and masks are looked for right behind it) and pixels that are all there.
bool IsPlainBitmap(const Bitmap& picture)
{
    const BitmapHeader header = ReadBitmapHeader(picture);
    return header.valid && header.infoSize == kInfoHeaderSize &&
           BmpPixelsConvertible(picture.data(), picture.size(), header);
}

Bitmap WorkingFormatFrom(QImage image)
{
    if (image.isNull())
        return {};
    // Drawing onto an opaque white image blends each pixel by its alpha with white: a
    // half-transparent black pixel comes out mid grey.
    if (image.hasAlphaChannel()) {
        QImage onPaper(image.size(), QImage::Format_RGB32);
        if (onPaper.isNull())
            return {};
        onPaper.fill(Qt::white);
        QPainter painter(&onPaper);
        painter.drawImage(0, 0, image);
        painter.end();
        image = onPaper;
    }
    return Bitmap24FromImage(image);
}

Bitmap BmpFrom(const QByteArray& bytes)
{
    // Data starting with "BM" is taken as a whole file; anything else is treated as a packed
    // bitmap and given a file header.
    Bitmap picture = bytes.startsWith("BM") ? ByteBlock::copyOf(bytes.constData(), static_cast<std::size_t>(bytes.size()))
                                            : DibToBitmap(BytesOf(bytes));
    if (IsPlainBitmap(picture))
        return picture;
    // A bitmap with another information header size, or with pixels the module cannot convert, is
    // handed to Qt's BMP decoder. Because the built file is passed rather than the raw bytes, a
    // packed bitmap is decoded too.
    if (!picture)
        return {};
    return WorkingFormatFrom(QImage::fromData(picture.data(), static_cast<int>(picture.size()), "BMP"));
}

Bitmap TiffFrom(const QByteArray& bytes)
{
    Bitmap picture;
    // The TIFF reader keeps 1-bit pictures at 1 bit. Data it refuses (compressed, tiled or
    // damaged) is decoded by Qt, which detects the format itself.
    if (ConvertClipboardPicture(BytesOf(bytes), CLIPBOARD_TIFF, picture) == CLIPBOARD_PICTURE_OK)
        return picture;
    return WorkingFormatFrom(QImage::fromData(bytes));
}

Bitmap PictureOffered(const QMimeData& data, const QString& format)
{
    if (format == kQtImage)
        return WorkingFormatFrom(qvariant_cast<QImage>(data.imageData()));
    const QByteArray bytes = data.data(format);
    // A format that is listed but delivers no bytes gives an empty Bitmap, so the caller moves on
    // to the next format.
    if (bytes.isEmpty())
        return {};
    if (IsBmpFormat(format))
        return BmpFrom(bytes);
    if (IsTiffFormat(format))
        return TiffFrom(bytes);
    return WorkingFormatFrom(QImage::fromData(bytes));
}

}  // namespace

bool OffersPicture(const QMimeData& data)
{
    const QStringList formats = data.formats();
    return std::any_of(formats.begin(), formats.end(), IsPictureFormat);
}

PastedPicture PictureFromMimeData(const QMimeData& data)
{
    // Qt's own image format stands for the others on the system clipboard, decoded from one
    // of them; the program's own offers come first, so that a bitmap keeps its depth.
    QStringList formats = data.formats();
    // stable_partition keeps the other formats in their offered order and moves only Qt's image
    // format to the end.
    std::stable_partition(formats.begin(), formats.end(), [](const QString& format) { return format != kQtImage; });
    for (const QString& format : formats) {
        if (!IsPictureFormat(format))
            continue;
        Bitmap picture = PictureOffered(data, format);
        const BitmapHeader header = ReadBitmapHeader(picture);
        // A format whose picture fails these checks does not end the search. A negative height
        // (rows stored top-down) is accepted, and the row count is returned in its place.
        if (header.valid && header.width > 0 && header.height != 0)
            return {std::move(picture), header.width, static_cast<int>(BmpRowCount(header))};
    }
    return {};
}

}  // namespace vrn
