// A logo file as the editor reads it into objects; what was read is drawn and written again,
// and a file the editor wrote reads back to the same file.

#include "FuzzSupport.h"

#include "logo/DrawDevice.h"
#include "logo/LogoFileIo.h"

#include <QImage>

using namespace vrn;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SilenceMessages();
    fuzz::EnsureGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const LogoReadResult read = ReadLogoFileBytes(data, size);
    if (read.status != LogoReadStatus::Opened)
        return 0;

    QImage surface(256, 256, QImage::Format_RGB32);
    surface.fill(Qt::white);
    DrawDevice device;
    device.surface = &surface;
    for (const auto& object : read.objects)
        object->Draw(device);

    const std::vector<std::uint8_t> written = BuildLogoFile(read.header, ObjectPointers(read.objects));
    const LogoReadResult again = ReadLogoFileBytes(written.data(), written.size());
    fuzz::Require(again.status == LogoReadStatus::Opened, "a written logo file opens");
    fuzz::Require(BuildLogoFile(again.header, ObjectPointers(again.objects)) == written,
                  "a written logo file reads back to the objects it was written from");
    return 0;
}
