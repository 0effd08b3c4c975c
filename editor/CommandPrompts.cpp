/*
 * Gives each menu command a status-bar sentence and a tool-tip name from one table of texts.
 * QT_TRANSLATE_NOOP only marks those texts for extraction. PromptOf translates them when it is
 * called, under the same "CommandPrompts" context, so the language follows the run. Each
 * translated text is then split at its first line feed into the two parts.
 */
#include "editor/CommandPrompts.h"

#include "editor/EditorCommands.h"

#include <QCoreApplication>

#include <iterator>
#include <utility>

namespace vrn {
namespace {

// Each text holds the status sentence, then after a line feed the tool tip's name.
const std::pair<int, const char*> kPrompts[] = {
    {ID_FILE_NEW, QT_TRANSLATE_NOOP("CommandPrompts", "Create a new logo\nNew")},
    {ID_FILE_OPEN, QT_TRANSLATE_NOOP("CommandPrompts", "Open an existing logo file\nOpen")},
    {ID_FILE_CLOSE, QT_TRANSLATE_NOOP("CommandPrompts", "Close the active logo\nClose")},
    {ID_FILE_SAVE, QT_TRANSLATE_NOOP("CommandPrompts", "Save the active logo\nSave")},
    {ID_FILE_SAVE_AS, QT_TRANSLATE_NOOP("CommandPrompts", "Save the active logo under a new name\nSave As")},
    {ID_LOGO_SIZE, QT_TRANSLATE_NOOP("CommandPrompts", "Change the size of the logo\nLogo Size")},
    {ID_APP_EXIT, QT_TRANSLATE_NOOP("CommandPrompts", "Quit the editor; asks to save changed logos\nExit")},
    {ID_EDIT_UNDO, QT_TRANSLATE_NOOP("CommandPrompts", "Undo the last change\nUndo")},
    {ID_EDIT_CUT, QT_TRANSLATE_NOOP("CommandPrompts", "Move the selected objects to the clipboard\nCut")},
    {ID_EDIT_COPY, QT_TRANSLATE_NOOP("CommandPrompts", "Copy the selected objects to the clipboard\nCopy")},
    {ID_EDIT_PASTE, QT_TRANSLATE_NOOP("CommandPrompts", "Insert the contents of the clipboard\nPaste")},
    {ID_EDIT_SELECT_ALL, QT_TRANSLATE_NOOP("CommandPrompts", "Select every object of the logo\nSelect All")},
    {ID_TOOL_SELECT, QT_TRANSLATE_NOOP("CommandPrompts", "Select a drawing object\nDrawing object selection")},
    {ID_ZOOM_IN, QT_TRANSLATE_NOOP("CommandPrompts", "Show the logo larger\nZoom In")},
    {ID_ZOOM_OUT, QT_TRANSLATE_NOOP("CommandPrompts", "Show the logo smaller\nZoom Out")},
    {ID_VIEW_STANDARD_BAR, QT_TRANSLATE_NOOP("CommandPrompts", "Show or hide the standard tool bar\nStandard")},
    {ID_VIEW_DRAWING_BAR, QT_TRANSLATE_NOOP("CommandPrompts", "Show or hide the drawing tool bar\nDrawing")},
    {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("CommandPrompts", "Show or hide the status bar\nStatus Bar")},
    {ID_DISPLAY_GRIDS, QT_TRANSLATE_NOOP("CommandPrompts", "Show or hide the grid\nDisplay Grids")},
    {ID_SNAP_TO_GRID, QT_TRANSLATE_NOOP("CommandPrompts", "Place objects on the grid\nSnap to Grid")},
    {ID_GRID_SETTINGS, QT_TRANSLATE_NOOP("CommandPrompts", "Change the spacing and colour of the grid\nGrid Settings")},
    {ID_TOOL_TEXT, QT_TRANSLATE_NOOP("CommandPrompts", "Insert a text\nText")},
    {ID_TOOL_IMAGE, QT_TRANSLATE_NOOP("CommandPrompts", "Insert a picture\nImage")},
    {ID_TEXT_PROPERTY, QT_TRANSLATE_NOOP("CommandPrompts", "Change the font, colour and rotation of the selected texts\nText Property")},
    {ID_IMAGE_PROPERTY, QT_TRANSLATE_NOOP("CommandPrompts", "Change the drawing mode of the selected picture\nImage Property")},
    {ID_COORDINATES, QT_TRANSLATE_NOOP("CommandPrompts", "Place the selected object at given coordinates\nCoordinates")},
    {ID_BRING_TO_FRONT, QT_TRANSLATE_NOOP("CommandPrompts", "Bring the selected objects to the front\nBring to Front")},
    {ID_SEND_TO_BACK, QT_TRANSLATE_NOOP("CommandPrompts", "Send the selected objects to the back\nSend to Back")},
    {ID_WINDOW_CASCADE, QT_TRANSLATE_NOOP("CommandPrompts", "Arrange the logo windows so that they overlap\nCascade")},
    {ID_WINDOW_TILE_HORZ, QT_TRANSLATE_NOOP("CommandPrompts", "Arrange the logo windows side by side\nTile")},
    {ID_WINDOW_ARRANGE, QT_TRANSLATE_NOOP("CommandPrompts", "Arrange the icons of minimised windows\nArrange Icons")},
    {ID_APP_ABOUT, QT_TRANSLATE_NOOP("CommandPrompts", "Show the program's name, version and free memory\nAbout")},
};

}  // namespace

// Searches kPrompts from the top and returns the first entry whose number matches.
CommandPrompt PromptOf(int command)
{
    // Every recent-file entry in the range shares one sentence and has no tool-tip name. The range
    // is checked before the table, which holds no numbers for these entries.
    if (command >= ID_FILE_MRU_FIRST && command <= ID_FILE_MRU_LAST)
        return {QCoreApplication::translate("CommandPrompts", "Open this logo file"), {}};
    for (const auto& [number, text] : kPrompts) {
        if (number != command)
            continue;
        // The context must be the same "CommandPrompts" as in the table, or the lookup finds no
        // translation and gives back the English source text.
        const QString both = QCoreApplication::translate("CommandPrompts", text);
        // Only the first line feed splits the text. "Undo the last change\nUndo" gives "Undo the
        // last change" for the status bar and "Undo" for the tool tip.
        const qsizetype lineFeed = both.indexOf(QLatin1Char('\n'));
        // A translation without a line feed keeps all of its text as the status sentence and
        // leaves the tool tip empty.
        if (lineFeed < 0)
            return {both, {}};
        return {both.left(lineFeed), both.mid(lineFeed + 1)};
    }
    // A command with no entry gives both texts empty.
    return {};
}

}  // namespace vrn
