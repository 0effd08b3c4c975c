// What `vrnl compose` reads from its user: a logo template in JSON (with "${NAME}"
// placeholders in texts and picture paths) and a table of values; whatever it composes must be
// a logo file the editor opens.

#include "FuzzSupport.h"

#include "cli/CsvTable.h"
#include "logo/LogoJson.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace vrn;

namespace {

// A 2 x 1 picture for every path the template names; the path must have come out whole.
Bitmap LoadPicture(const QString& path, QString& error)
{
    if (path.isEmpty() || path.contains(QLatin1String(".."))) {
        error = QStringLiteral("no such picture");
        return {};
    }
    static const std::uint8_t kPicture[] = {
        'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0,
        0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 0, 0};
    return Bitmap::copyOf(kPicture, sizeof kPicture);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SilenceMessages();
    fuzz::EnsureGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    cli::CsvTable table;
    (void)cli::ParseCsv(bytes, table);

    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject())
        return 0;
    const TemplateValues values = {{QStringLiteral("shop"), QStringLiteral("Corner Shop")},
                                   {QStringLiteral("phone"), QStringLiteral("0123 456")}};
    const ComposedLogo logo = ComposeLogo(document.object(), values, LoadPicture);
    if (!logo.ok())
        return 0;
    const std::vector<std::uint8_t> file = BuildLogoFile(logo.header, ObjectPointers(logo.objects));
    fuzz::Require(ReadLogoFileBytes(file.data(), file.size()).status == LogoReadStatus::Opened,
                  "a composed logo is a file the editor opens");
    return 0;
}
