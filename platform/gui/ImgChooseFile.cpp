/*
 * Builds a non-native Qt file dialog from an ImgFileDialog description. The description's filter
 * text is split by ImgSplitList into alternating name and pattern parts that become Qt name
 * filters. The initial folder and name are applied, and the default suffix follows the selected
 * filter. accept() refuses a chosen file whose extension is not in the description's list and
 * shows the caller's message instead. ImgChooseFile runs the dialog and writes the chosen path and
 * its 1-based filter index back into the description.
 */
#include "platform/gui/ImgChooseFile.h"

#include "imaging/ImgFile.h"
#include "platform/MessageSink.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <strings.h>

#include <vector>

namespace vrn {
namespace {

constexpr const char* kRefusalCaption = QT_TRANSLATE_NOOP("ImgChooseFile", "File");

// The zero-separated parts of a text that ImgSplitList has turned "~" into terminators in.
std::vector<std::string> zeroSeparatedParts(const std::string& text)
{
    std::string buffer = text;
    std::vector<char*> items;
    ImgSplitList(buffer.data(), items);
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Walks the buffer up to and including its end, so the last part needs no terminator; empty
    // runs between two terminators are skipped, so "A\0\0B" gives two parts.
    for (std::size_t i = 0; i <= buffer.size(); ++i) {
        if (i == buffer.size() || buffer[i] == '\0') {
            if (i > start)
                parts.emplace_back(buffer, start, i - start);
            start = i + 1;
        }
    }
    return parts;
}

QString nameFilter(const std::string& name, const std::string& pattern)
{
    QString patterns = QString::fromStdString(pattern);
    // Qt separates patterns by spaces: "*.BMP;*.RLE" becomes "*.BMP *.RLE" inside the brackets.
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    return QStringLiteral("%1 (%2)").arg(QString::fromStdString(name), patterns);
}

QString startPath(const ImgFileDialog& description)
{
    if (description.initialName.empty())
        return QString::fromStdString(description.initialFolder);
    std::string path = description.initialFolder;
    if (!path.empty() && path.back() != '/')
        path += '/';
    return QString::fromStdString(path + description.initialName);
}

}  // namespace

QStringList ImgFilterList(const std::string& filterText)
{
    const std::vector<std::string> parts = zeroSeparatedParts(filterText);
    QStringList filters;
    // Parts are taken as name and pattern pairs; an odd last part is dropped.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        filters << nameFilter(parts[i], parts[i + 1]);
    return filters;
}

QString FilterExtension(const QString& filter)
{
    // Captures the first extension after "(*.", ended by a space, ';' or ')': "Bitmap (*.BMP
    // *.RLE)" gives "BMP", while "(*.*)" gives nothing.
    static const QRegularExpression firstPattern(QStringLiteral("\\(\\*\\.([A-Za-z0-9]+)[ ;)]"));
    const QRegularExpressionMatch match = firstPattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

bool ImgExtensionAccepted(const std::string& path, const std::string& extensions)
{
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    // The dot must follow the last slash: "dir.v/name" has no extension and is refused.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return false;
    const std::string extension = path.substr(dot + 1);
    std::string list = extensions;
    std::vector<char*> items;
    ImgSplitList(list.data(), items);
    // Compared without regard to case, so "pic.bmp" matches "BMP".
    for (const char* item : items)
        if (::strcasecmp(item, extension.c_str()) == 0)
            return true;
    return false;
}

ImgChooseFileDialog::ImgChooseFileDialog(QWidget* owner, const ImgFileDialog& description,
                                         std::string message)
    : QFileDialog(owner, QString::fromStdString(description.title)),
      extensions_(description.extensions),
      message_(std::move(message))
{
    setOption(QFileDialog::DontUseNativeDialog, true);
    setOption(QFileDialog::DontConfirmOverwrite, !description.overwritePrompt);
    // The filter names already show their patterns ("Bitmap File(*.BMP;*.RLE)"); Qt's own
    // pattern part would show them a second time.
    setOption(QFileDialog::HideNameFilterDetails, true);
    setAcceptMode(description.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    setFileMode(description.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = ImgFilterList(description.filter);
    setNameFilters(filters);
    // filterIndex counts from 1; a value outside the list leaves Qt's own choice.
    if (description.filterIndex >= 1 && description.filterIndex <= filters.size())
        selectNameFilter(filters[description.filterIndex - 1]);
    if (!description.defaultExtension.empty()) {
        // A name typed without extension takes the chosen filter's, not always the first one's.
        const QString fallback = QString::fromStdString(description.defaultExtension);
        const auto followFilter = [this, fallback] {
            // value() gives an empty string for an index outside the list, and then the fallback
            // extension is used.
            const QString extension = FilterExtension(nameFilters().value(selectedFilterIndex() - 1));
            setDefaultSuffix(extension.isEmpty() ? fallback : extension);
        };
        followFilter();
        connect(this, &QFileDialog::filterSelected, this, followFilter);
    }
    const QString start = startPath(description);
    if (!start.isEmpty()) {
        setDirectory(QString::fromStdString(description.initialFolder));
        if (!description.initialName.empty())
            selectFile(start);
    }
}

int ImgChooseFileDialog::selectedFilterIndex() const
{
    // With the patterns hidden, Qt may name the filter by the text it shows, which is the
    // filter without its pattern part.
    const QString selected = selectedNameFilter();
    const QStringList filters = nameFilters();
    for (int i = 0; i < filters.size(); ++i) {
        const QString& filter = filters[i];
        const int patterns = filter.lastIndexOf(QLatin1String(" ("));
        if (filter == selected || (patterns > 0 && filter.left(patterns).simplified() == selected))
            return i + 1;
    }
    // Falls back to the first filter when none matches the selected text.
    return 1;
}

void ImgChooseFileDialog::accept()
{
    const QStringList files = selectedFiles();
    // Only the first selected file is checked.
    const std::string chosen = files.isEmpty() ? std::string() : files.first().toStdString();
    // A folder typed or picked is entered by the dialog itself, not checked as a file name.
    if (!chosen.empty() && !QFileInfo(files.first()).isDir() && !ImgExtensionAccepted(chosen, extensions_)) {
        Message refusal;
        refusal.text = message_;
        refusal.caption = QCoreApplication::translate("ImgChooseFile", kRefusalCaption).toStdString();
        refusal.icon = MessageIcon::Exclamation;
        ShowMessageText(refusal);
        return;
    }
    QFileDialog::accept();
}

bool ImgChooseFile(QWidget* owner, ImgFileDialog& dialog, const std::string& message)
{
    ImgChooseFileDialog chooser(owner, dialog, message);
    // A cancelled dialog, or one that returns no file, leaves the description unchanged.
    if (chooser.exec() != QDialog::Accepted)
        return false;
    const QStringList files = chooser.selectedFiles();
    if (files.isEmpty())
        return false;
    dialog.path = files.first().toStdString();
    // Read after exec(), so it reports the filter that was selected when the dialog was accepted.
    dialog.filterIndex = chooser.selectedFilterIndex();
    return true;
}

}  // namespace vrn
