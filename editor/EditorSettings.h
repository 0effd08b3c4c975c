#pragma once
// The editor's settings between runs: the in-memory copies every document and view reads and
// updates, the text formats of the composite values, and the user's settings file they live
// in (~/.config/VARNO/QX Color LOGO Editor.ini, beside the tool's).

#include "logo/LogoRecords.h"
#include "platform/LogFont.h"

#include <QSettings>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace vrn {

// The grid attributes a document keeps in its header: style (0 lines, non-zero dots at the
// intersections), colour 0x00BBGGRR, spacings in dots.
struct GridAttributes {
    std::uint16_t style = 0;
    std::uint32_t colour = 0x00FFFF00;
    std::uint16_t x = 100;
    std::uint16_t y = 100;
    bool operator==(const GridAttributes&) const = default;
};

// "style,colour,x,y"; an empty text gives the defaults, missing numbers read as 0.
GridAttributes ParseGridSetting(const std::string& text);
std::string FormatGridSetting(const GridAttributes& grid);

// The starting attributes of new objects, and the drawing modes new images and texts get.
struct ElementTemplate {
    ElementRecord record;
    std::uint16_t imageMode = 1;
    std::uint16_t textMode = 1;
};
// Ten numbers: pen style, line width, two reserved bytes, fill pattern, rotation, line colour,
// drawing mode, background colour, text colour. Missing numbers read as 0.
ElementTemplate ParseElementTemplate(const std::string& text);

// The built-in default text font: 10 points, Arial, or the Japanese Mincho face on a Japanese
// system. Heights of the default font are points, negative.
LogFont BuiltInDefaultFont();
// The font of "DefaultFont" (thirteen numbers) and "DefaultFontName"; none unless all thirteen
// numbers parse and the name is not empty.
std::optional<LogFont> ParseDefaultFont(const std::string& numbers, const std::string& faceName);
std::string FormatDefaultFont(const LogFont& font);

// The main window's placement as "WindowPos" keeps it.
struct WindowPlacement {
    unsigned flags = 0;
    unsigned showCommand = 9;  // restore
    std::array<int, 2> minimised{-1, -1};
    std::array<int, 2> maximised{-1, -1};
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const WindowPlacement&) const = default;
};
// Only a text of exactly ten numbers is a placement.
std::optional<WindowPlacement> ParseWindowPlacement(const std::string& text);
std::string FormatWindowPlacement(const WindowPlacement& placement);

// The leading decimal integer of `text` after blanks, with its sign; none when there is no
// digit. Values beyond 32 bits wrap as the 32-bit conversion does.
std::optional<std::int32_t> LeadingInteger(const std::string& text);

// The "Settings" values the main frame holds from its construction to its destruction.
struct EditorSettings {
    std::uint32_t charColor = 0;
    int scale = 3;
    int grid = 0;
    int gridBy = 0;
    std::string gridSetting;
    std::string effeoSetting;
    LogFont defaultFont = BuiltInDefaultFont();
};

// The user's settings file of the editor.
QSettings EditorSettingsStore();

// Read when the main frame is constructed / its window created.
void LoadFrameSettings(const QSettings& store, EditorSettings& settings);
void LoadDefaultFont(const QSettings& store, EditorSettings& settings);
// Written when the main frame is destroyed.
void SaveFrameSettings(QSettings& store, const EditorSettings& settings);

std::optional<WindowPlacement> LoadWindowPlacement(const QSettings& store);
// Written with the flags 0 and the show command "restore", so the window never reopens
// maximised.
void SaveWindowPlacement(QSettings& store, WindowPlacement placement);

// The tool bar state under "General" (Qt's own format of the docking state).
QByteArray LoadToolBarState(const QSettings& store);
void SaveToolBarState(QSettings& store, const QByteArray& state);

// "Recent File List": File1..File4, the most recent first; empty entries are left out.
constexpr int kRecentFileCount = 4;
QStringList LoadRecentFiles(const QSettings& store);
void SaveRecentFiles(QSettings& store, const QStringList& files);
// `path` at the head of `files`, listed once, at most four entries.
void AddRecentFile(QStringList& files, const QString& path);

}  // namespace vrn
