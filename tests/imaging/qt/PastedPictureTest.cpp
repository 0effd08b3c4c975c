// Pictures pasted from other programs: which offer is taken, what each kind of offer becomes,
// and offers that hold no readable picture.

#include "imaging/qt/PastedPicture.h"

#include "BmpBuilder.h"
#include "TiffBuilder.h"
#include "../../platform/GuiTestApp.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QMimeData>

#include <cstdlib>
#include <memory>

namespace vrn::test {
namespace {

// Registering at static initialisation sets the GUI environment up before any test runs;
// googletest takes ownership of it. The pointer is kept only to force the call.
const testing::Environment* const kGui = testing::AddGlobalTestEnvironment(new GuiEnvironment);

Bytes BytesOf(const Bitmap& bitmap) { return Bytes(bitmap.data(), bitmap.data() + bitmap.size()); }
// Copies the bytes into the array as they are, without treating zeros as string ends.
QByteArray ArrayOf(const Bytes& bytes) { return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())); }

// An 8-bit palette picture of 2 x 1 pixels: index 1 (0x111111), then index 15 (0xFFFFFF).
Bytes PaletteBmp()
{
    BmpSpec spec;
    spec.width = 2;
    spec.bitCount = 8;
    spec.colourTable = GreyTable(256);
    // Two 8-bit indexes, then two padding bytes that fill the row to 4 bytes.
    spec.pixels = {1, 15, 0, 0};
    return BuildBmp(spec);
}

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes;
}

// Blue, green, red of a working-format picture's pixel, top row 0.
Bgr TopDownPixel(const Bitmap& picture, int x, int y)
{
    // Rows are stored bottom up, so row y counted from the top is stored row height − 1 − y. In a
    // 2-row picture, y 0 reads stored row 1.
    return PixelAt(picture, x, ReadBitmapHeader(picture).height - 1 - y);
}

TEST(PastedPicture, BmpKeepsItsDepthAsFileOrAsPackedBitmap)
{
    const Bytes file = PaletteBmp();
    for (const bool packed : {false, true}) {
        QMimeData data;
        // The packed form drops the file header, so the offer starts at the info header. Both
        // forms must come back as the same complete file, which means the file header is rebuilt.
        const Bytes offered = packed ? Bytes(file.begin() + kFileHeaderSize, file.end()) : file;
        data.setData(QStringLiteral("image/bmp"), ArrayOf(offered));
        ASSERT_TRUE(OffersPicture(data));
        const PastedPicture pasted = PictureFromMimeData(data);
        // The whole byte sequence matches, so the 8-bit depth and the palette survive.
        EXPECT_EQ(BytesOf(pasted.picture), file) << packed;
        EXPECT_EQ(pasted.width, 2);
        EXPECT_EQ(pasted.height, 1);
    }
}

TEST(PastedPicture, PngAndBmpHeadersOfOtherKindsArriveIn24BitsOnWhitePaper)
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(2, 1, qRgba(0, 0, 255, 255));

    // A BMP with the 12-byte header of old programs, packed: only Qt reads it.
    Bytes core = {12, 0, 0, 0, 1, 0, 1, 0, 1, 0, 24, 0, 0x30, 0x20, 0x10, 0};
    const struct {
        const char* format;
        QByteArray bytes;
        int width;
        int height;
    } cases[] = {
        {"image/png", Encoded(image, "PNG"), 3, 2},
        {"image/x-MS-bmp", ArrayOf(core), 1, 1},
    };
    for (const auto& c : cases) {
        QMimeData data;
        data.setData(QString::fromLatin1(c.format), c.bytes);
        const PastedPicture pasted = PictureFromMimeData(data);
        const BitmapHeader header = ReadBitmapHeader(pasted.picture);
        ASSERT_TRUE(header.valid) << c.format;
        EXPECT_EQ(header.bitCount, 24) << c.format;
        // A 12-byte header comes out with the 40-byte info header.
        EXPECT_EQ(header.infoSize, kInfoHeaderSize) << c.format;
        EXPECT_EQ(pasted.width, c.width) << c.format;
        EXPECT_EQ(pasted.height, c.height) << c.format;
    }

    QMimeData png;
    png.setData(QStringLiteral("image/png"), Encoded(image, "PNG"));
    const Bitmap picture = PictureFromMimeData(png).picture;
    EXPECT_EQ(TopDownPixel(picture, 0, 0), (Bgr{0, 0, 255}));
    EXPECT_EQ(TopDownPixel(picture, 2, 1), (Bgr{255, 0, 0}));
    // Transparent pixels are laid onto white rather than keeping their colour channels.
    EXPECT_EQ(TopDownPixel(picture, 1, 0), (Bgr{255, 255, 255}));  // transparent: the paper

    QMimeData old;
    old.setData(QStringLiteral("image/bmp"), ArrayOf(core));
    EXPECT_EQ(TopDownPixel(PictureFromMimeData(old).picture, 0, 0), (Bgr{0x30, 0x20, 0x10}));
}

TEST(PastedPicture, TiffGoesThroughTheTiffReaderAndQtImagesAreTaken)
{
    TiffBuilder tiff(false);
    tiff.singleStrip(8, 1, 1, {0x0F});
    QMimeData data;
    data.setData(QStringLiteral("image/tiff"), ArrayOf(tiff.build()));
    const PastedPicture pasted = PictureFromMimeData(data);
    // TIFF keeps its 1-bit depth, while PNG and Qt images arrive in 24 bits.
    EXPECT_EQ(ReadBitmapHeader(pasted.picture).bitCount, 1);  // the reader keeps 1-bit pictures
    EXPECT_EQ(pasted.width, 8);

    QImage image(4, 5, QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    QMimeData qt;
    qt.setImageData(image);
    const PastedPicture fromQt = PictureFromMimeData(qt);
    EXPECT_EQ(fromQt.width, 4);
    EXPECT_EQ(fromQt.height, 5);
    // The Qt pixel red 1, green 2, blue 3 is stored as BGR 3, 2, 1.
    EXPECT_EQ(TopDownPixel(fromQt.picture, 3, 4), (Bgr{3, 2, 1}));
}

TEST(PastedPicture, TheFirstReadableOfferInTheOfferedOrderWins)
{
    QImage green(1, 1, QImage::Format_RGB32);
    green.fill(qRgb(0, 255, 0));
    const QByteArray png = Encoded(green, "PNG");

    QMimeData brokenFirst;  // a damaged BMP offered first: the PNG behind it is taken
    // The data starts with "BM" but cannot be read as a picture, so the next offer is tried.
    brokenFirst.setData(QStringLiteral("image/bmp"), QByteArray("BMgarbage"));
    brokenFirst.setData(QStringLiteral("image/png"), png);
    EXPECT_EQ(TopDownPixel(PictureFromMimeData(brokenFirst).picture, 0, 0), (Bgr{0, 255, 0}));

    QMimeData pngFirst;
    pngFirst.setData(QStringLiteral("image/png"), png);
    pngFirst.setData(QStringLiteral("image/bmp"), ArrayOf(PaletteBmp()));
    // 24 bits shows the PNG was taken rather than the 8-bit BMP behind it.
    EXPECT_EQ(ReadBitmapHeader(PictureFromMimeData(pngFirst).picture).bitCount, 24);

    QMimeData qtImageFirst;  // Qt's own format stands behind the program's own offers
    qtImageFirst.setImageData(green);
    qtImageFirst.setData(QStringLiteral("image/bmp"), ArrayOf(PaletteBmp()));
    // 8 bits shows the BMP was taken, even though the Qt image data was set first.
    EXPECT_EQ(ReadBitmapHeader(PictureFromMimeData(qtImageFirst).picture).bitCount, 8);

    QMimeData unreadable;
    unreadable.setData(QStringLiteral("image/png"), QByteArray("not a picture"));
    unreadable.setText(QStringLiteral("text"));
    // OffersPicture says yes for a picture format whose bytes cannot be read; only
    // PictureFromMimeData finds out, and returns a null picture.
    EXPECT_TRUE(OffersPicture(unreadable));
    EXPECT_FALSE(PictureFromMimeData(unreadable).picture);

    QMimeData text;
    text.setText(QStringLiteral("no picture"));
    EXPECT_FALSE(OffersPicture(text));
    EXPECT_FALSE(PictureFromMimeData(text).picture);
}

}  // namespace
}  // namespace vrn::test
