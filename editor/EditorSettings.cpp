/*
 * Converts the editor's composite settings to and from comma-separated text, and reads and writes
 * them in the user's INI store. The parsers share SplitAtCommas and LeadingInteger: NumbersOf
 * turns missing or bad pieces into 0, while AllNumbers rejects the whole text, as the font and
 * window placement require. Frame values live under the Settings/ group with fallbacks when
 * absent, and recent files are kept most recent first in numbered keys.
 */
#include "editor/EditorSettings.h"

#include "platform/CodePage.h"
#include "platform/Language.h"

#include <QStringList>

#include <cstdio>
#include <sstream>
#include <vector>

namespace vrn {

namespace {

// Prefix of every frame value, so "Scale" is stored as Settings/Scale.
const QString kSettings = QStringLiteral("Settings/");
// %1 runs from 1 to kRecentFileCount, giving the keys File1 to File4.
const QString kRecentFiles = QStringLiteral("Recent File List/File%1");
// A key outside every group lands in the settings file's [General] section.
const QString kToolBarState = QStringLiteral("ToolBarState");

std::vector<std::string> SplitAtCommas(const std::string& text)
{
    std::vector<std::string> pieces;
    std::string piece;
    std::istringstream stream(text);
    // getline yields no piece after a final comma, so one is added below: "1,2," gives three
    // pieces, while an empty text gives none.
    while (std::getline(stream, piece, ','))
        pieces.push_back(piece);
    if (!text.empty() && text.back() == ',')
        pieces.emplace_back();
    return pieces;
}

// Each comma-separated piece as a decimal integer; a missing or non-numeric piece is 0.
std::vector<std::int32_t> NumbersOf(const std::string& text, std::size_t count)
{
    // Prefilled with zeros so that pieces past the end of the text read as 0: "3,,x" with count 4
    // gives 3, 0, 0, 0.
    std::vector<std::int32_t> numbers(count, 0);
    const std::vector<std::string> pieces = SplitAtCommas(text);
    for (std::size_t i = 0; i < count && i < pieces.size(); ++i)
        numbers[i] = LeadingInteger(pieces[i]).value_or(0);
    return numbers;
}

// Numbers that must all be there, as a formatted read requires.
std::optional<std::vector<std::int32_t>> AllNumbers(const std::string& text, std::size_t count)
{
    const std::vector<std::string> pieces = SplitAtCommas(text);
    // Too few pieces fail the whole read; pieces beyond count are ignored.
    if (pieces.size() < count)
        return std::nullopt;
    std::vector<std::int32_t> numbers;
    for (std::size_t i = 0; i < count; ++i) {
        // A piece counts when it merely starts with an integer, so "12px" reads as 12.
        const std::optional<std::int32_t> number = LeadingInteger(pieces[i]);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::string ReadString(const QSettings& store, const char* key)
{
    return store.value(kSettings + QLatin1String(key)).toString().toStdString();
}

int ReadInt(const QSettings& store, const char* key, int fallback)
{
    bool ok = false;
    // ok is false when the key is missing or its text is not an integer, and the caller's fallback
    // is used then.
    const int value = store.value(kSettings + QLatin1String(key)).toInt(&ok);
    return ok ? value : fallback;
}

}  // namespace

std::optional<std::int32_t> LeadingInteger(const std::string& text)
{
    std::size_t i = 0;
    // Only space, tab, newline and carriage return are skipped before the sign.
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    if (i >= text.size() || text[i] < '0' || text[i] > '9')
        return std::nullopt;
    // Accumulating in unsigned arithmetic makes overflow wrap with defined behaviour, and negation
    // works the same way: "-42" gives 0u - 42, which converts back to -42.
    std::uint32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
    if (negative)
        value = 0u - value;
    return static_cast<std::int32_t>(value);
}

GridAttributes ParseGridSetting(const std::string& text)
{
    if (text.empty())
        return {};
    // Each number is cast down to its field's width; the colour passes through int32, so
    // "0,-1,10,10" gives the colour 0xFFFFFFFF.
    const std::vector<std::int32_t> n = NumbersOf(text, 4);
    return {static_cast<std::uint16_t>(n[0]), static_cast<std::uint32_t>(n[1]),
            static_cast<std::uint16_t>(n[2]), static_cast<std::uint16_t>(n[3])};
}

std::string FormatGridSetting(const GridAttributes& grid)
{
    char text[64];
    // The colour is printed as a signed number, so 0xFFFFFFFF is written as -1, which
    // ParseGridSetting reads back to the same value.
    std::snprintf(text, sizeof text, "%u,%ld,%u,%u", unsigned{grid.style},
                  static_cast<long>(static_cast<std::int32_t>(grid.colour)), unsigned{grid.x},
                  unsigned{grid.y});
    return text;
}

ElementTemplate ParseElementTemplate(const std::string& text)
{
    ElementTemplate result;
    ElementRecord& r = result.record;
    if (text.empty()) {
        // An empty setting sets just these three fields; every other field keeps the record's
        // initial value.
        r.fillPattern = 127;
        r.lineWidth = 1;
        r.drawMode = 1;
        return result;
    }
    // imageMode and textMode are never taken from the text, so they stay 1.
    const std::vector<std::int32_t> n = NumbersOf(text, 10);
    r.penStyle = static_cast<std::uint8_t>(n[0]);
    r.lineWidth = static_cast<std::uint16_t>(n[1]);
    r.reserved1 = static_cast<std::uint8_t>(n[2]);
    r.reserved2 = static_cast<std::uint8_t>(n[3]);
    r.fillPattern = static_cast<std::uint8_t>(n[4]);
    r.rotation = static_cast<std::uint16_t>(n[5]);
    r.lineColour = static_cast<std::uint32_t>(n[6]);
    r.drawMode = static_cast<std::uint16_t>(n[7]);
    r.backColour = static_cast<std::uint32_t>(n[8]);
    r.textColour = static_cast<std::uint32_t>(n[9]);
    return result;
}

LogFont BuiltInDefaultFont()
{
    LogFont font;
    font.height = -10;
    font.weight = 400;
    font.outPrecision = 3;
    font.clipPrecision = 2;
    font.quality = 1;
    font.pitchAndFamily = 17;
    // The face bytes must be in the code page of charSet, so the Japanese face comes together with
    // kShiftJisCharSet.
    if (IsJapaneseUi()) {
        font.charSet = kShiftJisCharSet;
        font.setFaceBytes("\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9");
    } else {
        font.setFaceBytes("Arial");
    }
    return font;
}

std::optional<LogFont> ParseDefaultFont(const std::string& numbers, const std::string& faceName)
{
    // Unless all thirteen numbers parse, no font results, so a damaged setting falls back to the
    // caller's default instead of a half-filled font.
    const std::optional<std::vector<std::int32_t>> n = AllNumbers(numbers, 13);
    if (!n || faceName.empty())
        return std::nullopt;
    const std::vector<std::int32_t>& v = *n;
    LogFont font;
    font.height = v[0];
    font.width = v[1];
    font.escapement = v[2];
    font.orientation = v[3];
    font.weight = v[4];
    font.italic = static_cast<std::uint8_t>(v[5]);
    font.underline = static_cast<std::uint8_t>(v[6]);
    font.strikeOut = static_cast<std::uint8_t>(v[7]);
    font.charSet = static_cast<std::uint8_t>(v[8]);
    font.outPrecision = static_cast<std::uint8_t>(v[9]);
    font.clipPrecision = static_cast<std::uint8_t>(v[10]);
    font.quality = static_cast<std::uint8_t>(v[11]);
    font.pitchAndFamily = static_cast<std::uint8_t>(v[12]);
    font.setFaceBytes(faceName);
    return font;
}

std::string FormatDefaultFont(const LogFont& f)
{
    char text[160];
    // The numbers are written in the order ParseDefaultFont reads them, v[0] to v[12], so the text
    // parses back to the same values; the face name is stored under its own key.
    std::snprintf(text, sizeof text, "%ld,%ld,%ld,%ld,%ld,%u,%u,%u,%u,%u,%u,%u,%u",
                  long{f.height}, long{f.width}, long{f.escapement}, long{f.orientation},
                  long{f.weight}, unsigned{f.italic}, unsigned{f.underline}, unsigned{f.strikeOut},
                  unsigned{f.charSet}, unsigned{f.outPrecision}, unsigned{f.clipPrecision},
                  unsigned{f.quality}, unsigned{f.pitchAndFamily});
    return text;
}

std::optional<WindowPlacement> ParseWindowPlacement(const std::string& text)
{
    // AllNumbers alone would accept extra pieces; this check makes eleven or more pieces fail,
    // including ten numbers with a trailing comma.
    if (SplitAtCommas(text).size() != 10)
        return std::nullopt;
    const std::optional<std::vector<std::int32_t>> n = AllNumbers(text, 10);
    if (!n)
        return std::nullopt;
    const std::vector<std::int32_t>& v = *n;
    WindowPlacement p;
    p.flags = static_cast<unsigned>(v[0]);
    p.showCommand = static_cast<unsigned>(v[1]);
    p.minimised = {v[2], v[3]};
    p.maximised = {v[4], v[5]};
    p.left = v[6];
    p.top = v[7];
    p.right = v[8];
    p.bottom = v[9];
    return p;
}

std::string FormatWindowPlacement(const WindowPlacement& p)
{
    char text[160];
    std::snprintf(text, sizeof text, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", p.flags, p.showCommand,
                  p.minimised[0], p.minimised[1], p.maximised[0], p.maximised[1], p.left, p.top,
                  p.right, p.bottom);
    return text;
}

QSettings EditorSettingsStore()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VARNO"),
                     QStringLiteral("QX Color LOGO Editor"));
}

void LoadFrameSettings(const QSettings& store, EditorSettings& settings)
{
    settings.charColor = static_cast<std::uint32_t>(ReadInt(store, "CharColor", 0));
    // These fallbacks equal EditorSettings' initial values, so a missing key leaves the default in
    // place.
    settings.scale = ReadInt(store, "Scale", 3);
    settings.grid = ReadInt(store, "Grid", 0);
    settings.gridBy = ReadInt(store, "GridBy", 0);
    // A missing string reads as empty, which ParseGridSetting turns into the default grid.
    settings.gridSetting = ReadString(store, "GridSetting");
    settings.effeoSetting = ReadString(store, "EFFeoSetting");
}

void LoadDefaultFont(const QSettings& store, EditorSettings& settings)
{
    const std::string numbers = ReadString(store, "DefaultFont");
    // The face is kept as readable text; the font holds it in its character set's code page.
    const std::optional<LogFont> withoutFace = ParseDefaultFont(numbers, "?");
    // The first parse only finds the character set, because the stored UTF-8 face must be
    // converted to that set's code page before the real parse; when the numbers do not parse,
    // character set 0 chooses the code page.
    const std::string face = Utf8ToBytes(TextCodePage(withoutFace ? withoutFace->charSet : 0),
                                         ReadString(store, "DefaultFontName"));
    // An empty stored name or unparsable numbers give the built-in font.
    settings.defaultFont = ParseDefaultFont(numbers, face).value_or(BuiltInDefaultFont());
}

void SaveFrameSettings(QSettings& store, const EditorSettings& settings)
{
    const LogFont& font = settings.defaultFont;
    store.setValue(kSettings + QStringLiteral("DefaultFont"), QString::fromStdString(FormatDefaultFont(font)));
    // The inverse of LoadDefaultFont: the face bytes are converted from the font's code page back
    // to UTF-8 text.
    store.setValue(kSettings + QStringLiteral("DefaultFontName"),
                   QString::fromStdString(BytesToUtf8(TextCodePage(font.charSet), font.faceBytes())));
    // Widening to qint64 stores the unsigned colour without it turning negative.
    store.setValue(kSettings + QStringLiteral("CharColor"), static_cast<qint64>(settings.charColor));
    store.setValue(kSettings + QStringLiteral("Scale"), settings.scale);
    store.setValue(kSettings + QStringLiteral("Grid"), settings.grid);
    store.setValue(kSettings + QStringLiteral("GridBy"), settings.gridBy);
    store.setValue(kSettings + QStringLiteral("GridSetting"), QString::fromStdString(settings.gridSetting));
    store.setValue(kSettings + QStringLiteral("EFFeoSetting"), QString::fromStdString(settings.effeoSetting));
}

std::optional<WindowPlacement> LoadWindowPlacement(const QSettings& store)
{
    return ParseWindowPlacement(ReadString(store, "WindowPos"));
}

void SaveWindowPlacement(QSettings& store, WindowPlacement placement)
{
    placement.flags = 0;
    placement.showCommand = 9;
    store.setValue(kSettings + QStringLiteral("WindowPos"),
                   QString::fromStdString(FormatWindowPlacement(placement)));
}

QByteArray LoadToolBarState(const QSettings& store) { return store.value(kToolBarState).toByteArray(); }

void SaveToolBarState(QSettings& store, const QByteArray& state) { store.setValue(kToolBarState, state); }

QStringList LoadRecentFiles(const QSettings& store)
{
    QStringList files;
    for (int i = 1; i <= kRecentFileCount; ++i) {
        const QString file = store.value(kRecentFiles.arg(i)).toString();
        // Empty entries are skipped, so the list stays compact even when a middle key is blank.
        if (!file.isEmpty())
            files.append(file);
    }
    return files;
}

void SaveRecentFiles(QSettings& store, const QStringList& files)
{
    for (int i = 1; i <= kRecentFileCount; ++i)
        store.setValue(kRecentFiles.arg(i), files.value(i - 1));
}

void AddRecentFile(QStringList& files, const QString& path)
{
    // Removing first keeps the path listed once: [a, b, c, d] plus c gives [c, a, b, d]; plus e
    // gives five entries, trimmed to [e, a, b, c].
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kRecentFileCount)
        files.removeLast();
}

}  // namespace vrn
