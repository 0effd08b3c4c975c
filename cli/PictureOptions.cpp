#include "cli/PictureOptions.h"

#include "cli/Options.h"
#include "imaging/ImgFile.h"
#include "tool/PrinterDefinition.h"
#include "tool/ToolState.h"

#include <QFileInfo>

#include <algorithm>

namespace vrn::cli {

void PictureOptions::addTo(QCommandLineParser& parser) const
{
    parser.addOptions({fit, method, levels, monochrome, paper, resolution});
}

std::optional<QString> ApplyPictureOptions(const QCommandLineParser& parser, const PictureOptions& options,
                                           const QString& source, ToolState& state)
{
    PrinterDefinition& definition = state.definition();
    if (parser.isSet(options.paper)) {
        const QString item = parser.value(options.paper);
        int index = -1;
        for (int i = 0; i < definition.paperWidthCount(); ++i)
            if (QString::fromStdString(definition.paperWidthItems[i]).compare(item, Qt::CaseInsensitive) == 0)
                index = i;
        if (index < 0)
            return QStringLiteral("the printer has no paper width '%1'").arg(item);
        definition.paperWidthIndex = index;
    }
    if (parser.isSet(options.resolution)) {
        const auto dpi = ParseNumber(parser.value(options.resolution));
        int index = -1;
        for (int i = 0; dpi && i < definition.resolutionCount(); ++i)
            if (definition.resolutions[i] == *dpi)
                index = i;
        if (index < 0)
            return QStringLiteral("the printer has no resolution '%1'").arg(parser.value(options.resolution));
        definition.resolutionIndex = index;
    }
    state.printableWidth = PrintableWidth(definition);

    state.fit = parser.isSet(options.fit) ? 1 : 0;
    if (parser.isSet(options.method)) {
        const auto method = ParseNumber(parser.value(options.method));
        if (!method || *method < 0 || *method > 2)
            return QStringLiteral("--method wants 0, 1 or 2");
        state.params.method = static_cast<std::int32_t>(*method);
    }
    if (parser.isSet(options.levels)) {
        const auto levels = ParseNumberList(parser.value(options.levels), 3);
        if (!levels || std::any_of(levels->begin(), levels->end(), [](std::int64_t l) { return l < 1 || l > 5; }))
            return QStringLiteral("--levels wants three levels from 1 to 5");
        state.params.redLevel = static_cast<std::int32_t>((*levels)[0]);
        state.params.greenLevel = static_cast<std::int32_t>((*levels)[1]);
        state.params.blueLevel = static_cast<std::int32_t>((*levels)[2]);
    }
    int monochromeIndex = 0;
    if (parser.isSet(options.monochrome)) {
        const auto ink = ParseNumber(parser.value(options.monochrome));
        if (!ink || *ink < 1 || *ink > 2)
            return QStringLiteral("--monochrome wants 1 or 2");
        state.monochrome = 1;
        monochromeIndex = static_cast<int>(*ink) - 1;
    }
    TakeColoursFromDefinition(state, monochromeIndex);

    if (!QFileInfo(source).isFile())
        return QStringLiteral("no such file: %1").arg(source);
    state.sourcePath = LocalPath(source).toStdString();
    state.sourceType = ImgFileType(state.sourcePath.c_str());
    // Logo files render their texts through the window system's fonts; vrnl has none.
    if (state.sourceType < 1 || state.sourceType > 3)
        return QStringLiteral("%1 is not a BMP, RLE or JPEG picture").arg(source);
    if (!BuildTemporaryPaths(state))
        return QStringLiteral("no private temporary folder");
    return std::nullopt;
}

}  // namespace vrn::cli
