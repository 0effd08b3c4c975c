// Pictures other programs put on the clipboard, as the editor pastes them. The first byte
// picks the format they are offered as (a BMP file or packed bitmap, TIFF, PNG, or an image
// type named by the program), the rest is the data.

#include "FuzzSupport.h"

#include "imaging/BmpConvert.h"
#include "imaging/qt/PastedPicture.h"

#include <QMimeData>

using namespace vrn;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::EnsureGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const char* const kFormats[] = {"image/bmp", "image/tiff", "image/png", "image/x-unknown"};
    QMimeData offer;
    offer.setData(QLatin1String(kFormats[data[0] % 4]),
                  QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)));
    const PastedPicture pasted = PictureFromMimeData(offer);
    if (!pasted.picture)
        return 0;
    const BitmapHeader h = ReadBitmapHeader(pasted.picture);
    fuzz::Require(h.valid && h.width == pasted.width && pasted.width > 0 &&
                      static_cast<int>(BmpRowCount(h)) == pasted.height && pasted.height > 0,
                  "a pasted picture is a bitmap of the size reported");
    fuzz::Require(h.fileSize == pasted.picture.size() || h.infoSize == kInfoHeaderSize,
                  "a pasted picture's file header tells its size");
    return 0;
}
