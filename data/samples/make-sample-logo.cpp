// Writes the bundled sample logo file: the sample picture with two texts under it, one in each
// ink of a two-colour printer. Run: vrn_make_sample_logo data/samples/logo.bmp OUT.qlf
#include "imaging/ImgFile.h"
#include "logo/DrawDevice.h"
#include "logo/LogoFileIo.h"
#include "logo/ObImage.h"
#include "logo/ObText.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <memory>
#include <vector>

using namespace vrn;

namespace {

// The logo's size in dots. The picture is centred across this width, and the texts are placed
// within this height.
constexpr std::uint16_t kLogoWidth = 512;
constexpr std::uint16_t kLogoHeight = 200;

LogFont ArialFont(std::int32_t height, std::int32_t weight)
{
    LogFont font;
    font.height = height;
    font.weight = weight;
    font.setFaceBytes("Arial");
    return font;
}

std::unique_ptr<CObText> MakeText(const DrawDevice& device, const char* text, std::int32_t left,
                                  std::int32_t bottom, std::uint32_t colour, const LogFont& font)
{
    ElementRecord record;
    record.type = OBJ_TEXT;
    // A one-dot rectangle whose left and bottom edges are the given place. The text itself is set
    // afterwards through ReplaceText with the drawing device.
    record.rect = {left, bottom - 1, left + 1, bottom};
    record.textColour = colour;
    record.backColour = 0x00FFFFFF;
    auto object = std::make_unique<CObText>(record, &font);
    object->ReplaceText(device, text);
    return object;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PICTURE.bmp OUT.qlf\n", argv[0]);
        return 2;
    }
    // Keeps a platform the user has set, and otherwise uses offscreen, so the tool runs without a
    // display. This must come before QGuiApplication, which picks the platform when it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // A QGuiApplication has to exist before fonts and painting on the QImage surface can be used.
    QGuiApplication app(argc, argv);

    Bitmap picture = ImgReadFile(argv[1]);
    const BitmapHeader info = ReadBitmapHeader(picture);
    // An unreadable picture yields an invalid header. It exits with 1, apart from the 2 for wrong
    // usage.
    if (!info.valid) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }

    QImage surface(kLogoWidth, kLogoHeight, QImage::Format_RGB32);
    DrawDevice device;
    device.surface = &surface;

    ElementRecord imageRecord;
    imageRecord.type = OBJ_IMAGE;
    imageRecord.backColour = 0x00FFFFFF;
    // Centres the picture: one 200 dots wide gives left = (512 - 200) / 2 = 156.
    const std::int32_t left = (kLogoWidth - info.width) / 2;
    const LogoRect imageRect{left, 0, left + info.width, info.height};
    imageRecord.rect = imageRect;
    auto image = std::make_unique<CObImage>(imageRecord);
    image->PrepareImage(std::move(picture), imageRect);

    // Front-most first, as a document keeps its objects.
    std::vector<std::unique_ptr<CObElement>> objects;
    objects.push_back(MakeText(device, "QX Color LOGO", 215, 182, 0x000000FF, ArialFont(-34, 400)));
    objects.push_back(MakeText(device, "VARNO", 20, 185, 0x00000000, ArialFont(-48, 700)));
    // Pushed last, so in front-most-first order the picture lies behind both texts.
    objects.push_back(std::move(image));

    // WriteLogoFile takes plain pointers, while `objects` keeps ownership and outlives the call.
    std::vector<const CObElement*> pointers;
    for (const auto& object : objects)
        pointers.push_back(object.get());
    LogoHeader header;
    header.setMagic();
    header.width = kLogoWidth;
    header.height = kLogoHeight;
    header.gridColour = 0x00C0C0C0;
    header.gridX = header.gridY = 16;
    if (!WriteLogoFile(QString::fromLocal8Bit(argv[2]), header, pointers).ok) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
