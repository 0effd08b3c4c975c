/*
 * Reads and writes the tool's selections through one QSettings INI store, and at start-up decides
 * whether command-line options or the stored selections pick the printer definition. Selections
 * are stored as the chosen texts and numbers rather than indexes, and are matched back into each
 * definition's current lists, so a changed definition file loses only the choices it no longer
 * offers. SaveSettings writes what the definition's selected accessors return, and RestoreSettings
 * reads the same keys.
 */
#include "tool/ToolSettings.h"

#include <QSettings>
#include <QString>

#include <strings.h>

namespace vrn {
namespace {

constexpr int kMaxDirectoryLength = 260;

// A store with no keys at all counts as missing, so RestoreSettings leaves every definition at the
// indexes it was loaded with.
bool storeExists(const QSettings& settings) { return !settings.allKeys().isEmpty(); }

std::string readText(const QSettings& settings, const char* key)
{
    return settings.value(QLatin1String(key)).toString().toStdString();
}

std::string readDirectory(const QSettings& settings)
{
    std::string directory = readText(settings, "Directory");
    // The stored folder is held to kMaxDirectoryLength - 1 characters: a 300-character value keeps
    // its first 259.
    if (directory.size() >= static_cast<std::size_t>(kMaxDirectoryLength))
        directory.resize(kMaxDirectoryLength - 1);
    return directory;
}

void restoreText(const QSettings& settings, const char* key, const std::vector<std::string>& items,
                 int& index)
{
    // A stored text that the list lacks (FindItem gives -1) leaves the index as loaded; matching
    // ignores case.
    const int found = FindItem(items, readText(settings, key));
    if (found >= 0)
        index = found;
}

void restoreNumber(const QSettings& settings, const char* key, const std::vector<int>& values,
                   int& index)
{
    bool ok = false;
    // A missing or non-numeric value fails toInt and changes nothing; otherwise the first equal
    // entry wins, e.g. Resolution=300 over resolutions {180, 300} sets index 1.
    const int stored = settings.value(QLatin1String(key)).toInt(&ok);
    if (!ok)
        return;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == stored) {
            index = static_cast<int>(i);
            return;
        }
    }
}

// The folder part of a path, up to and including its last separator.
std::string folderOf(const std::string& path)
{
    // Only '/' counts as a separator; a path without one gives "", so "Directory" is then saved
    // empty.
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

QString qText(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

QSettings ToolSettingsStore()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VARNO"),
                     QStringLiteral("QX Color LOGO Tool"));
}

std::string RestoreDirectory()
{
    const QSettings settings = ToolSettingsStore();
    return readDirectory(settings);
}

int RestoreSettings(std::vector<PrinterDefinition>& definitions, std::string& sourceFolder)
{
    const QSettings settings = ToolSettingsStore();
    if (!storeExists(settings))
        return 0;
    sourceFolder = readDirectory(settings);
    const std::string name = readText(settings, "PrnName");
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        PrinterDefinition& d = definitions[i];
        // Names compare without regard to case; only the first definition with the stored name
        // receives the stored selections.
        if (::strcasecmp(d.name.c_str(), name.c_str()) != 0)
            continue;
        restoreText(settings, "PaperWidth", d.paperWidthItems, d.paperWidthIndex);
        restoreText(settings, "1stColor", d.firstColourItems, d.firstColourIndex);
        restoreText(settings, "2ndColor", d.secondColourItems, d.secondColourIndex);
        restoreNumber(settings, "Resolution", d.resolutions, d.resolutionIndex);
        restoreText(settings, "Port", d.portItems, d.portIndex);
        restoreNumber(settings, "BaudRate", d.baudRates, d.baudRateIndex);
        restoreNumber(settings, "BitLength", d.bitLengths, d.bitLengthIndex);
        restoreText(settings, "Parity", d.parityItems, d.parityIndex);
        restoreText(settings, "Flow", d.flowItems, d.flowIndex);
        return static_cast<int>(i);
    }
    // Also 0 when the stored name matches no definition; sourceFolder has already been set from
    // the store in that case.
    return 0;
}

bool SaveSettings(const PrinterDefinition& definition, const std::string& sourcePath)
{
    QSettings settings = ToolSettingsStore();
    if (!settings.isWritable())
        return false;
    settings.setValue(QStringLiteral("PrnName"), qText(definition.name));
    settings.setValue(QStringLiteral("PaperWidth"), qText(definition.selectedPaperWidth()));
    settings.setValue(QStringLiteral("1stColor"), qText(definition.selectedFirstColour()));
    settings.setValue(QStringLiteral("2ndColor"), qText(definition.selectedSecondColour()));
    settings.setValue(QStringLiteral("Resolution"), definition.selectedResolution());
    settings.setValue(QStringLiteral("Port"), qText(definition.selectedPort()));
    settings.setValue(QStringLiteral("BaudRate"), definition.selectedBaudRate());
    settings.setValue(QStringLiteral("BitLength"), definition.selectedBitLength());
    settings.setValue(QStringLiteral("Parity"), qText(definition.selectedParity()));
    settings.setValue(QStringLiteral("Flow"), qText(definition.selectedFlow()));
    settings.setValue(QStringLiteral("Directory"), qText(folderOf(sourcePath)));
    // sync forces the write now, so that status() can report a failure to write the file.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void SelectAtStartup(ToolState& state, const std::string& commandLine)
{
    // When an option selected something, only the stored folder is taken and the stored printer
    // selections are skipped; otherwise RestoreSettings picks the definition and fills sourcePath.
    if (ApplyCommandLine(state, commandLine)) {
        state.sourcePath = RestoreDirectory();
        return;
    }
    state.selectedDefinition = RestoreSettings(state.definitions, state.sourcePath);
}

}  // namespace vrn
