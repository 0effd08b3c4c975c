#pragma once
// The editor's command numbers, the view hints, and the small routing layer between them: a
// command goes from the active view to its document, the document's frame, the main frame and
// the application, and the first target that knows it handles it. Every command also has an
// update rule (enabled, ticked) that the windows ask for when they are idle.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

namespace vrn {

enum CommandId : int {
    ID_EDIT_COPY_OBJECT = 32766,  // "Copy the selected object": no handler, stays disabled
    ID_EDIT_SELECT_ALL = 32767,
    ID_COORDINATES = 32768,
    ID_BRING_TO_FRONT = 32769,
    ID_SEND_TO_BACK = 32770,
    ID_DISPLAY_GRIDS = 32771,
    ID_SNAP_TO_GRID = 32772,
    ID_GRID_SETTINGS = 32773,
    ID_ZOOM_IN = 32774,
    ID_ZOOM_OUT = 32775,
    ID_TEXT_PROPERTY = 32777,
    ID_TOOL_SELECT = 32783,
    ID_TOOL_TEXT = 32784,
    ID_TOOL_IMAGE = 32792,
    ID_PANE_LOGO_SIZE = 32793,
    ID_PANE_ZOOM = 32802,
    ID_IMAGE_PROPERTY = 32804,
    ID_VIEW_DRAWING_BAR = 32811,
    ID_EDIT_DELETE = 32839,
    ID_LOGO_SIZE = 32841,
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_MRU_FIRST = 57616,
    ID_FILE_MRU_LAST = 57631,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
    ID_WINDOW_ARRANGE = 57649,
    ID_WINDOW_CASCADE = 57650,
    ID_WINDOW_TILE_HORZ = 57651,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_VIEW_STANDARD_BAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
};

// What a document tells its views (a bit set; 0 and 2 repaint everything).
enum ViewHint : int {
    HINT_REPAINT = 0,
    HINT_OBJECT_CHANGED = 0x01,
    HINT_CONTENTS_CHANGED = 0x02,
    HINT_ZOOM_CHANGED = 0x04,
    HINT_SIZE_CHANGED = 0x08,
    HINT_TOGGLE_MARKS = 0x10,
    HINT_PROPERTIES_CHANGED = 0x20,
};

// The state a command shows in menus and tool bars.
struct CommandState {
    bool enabled = false;
    bool checked = false;
};

// One link of the routing chain: a table of commands with their handler and update rule.
class CommandTarget {
public:
    using Handler = std::function<void()>;
    using UpdateRule = std::function<CommandState()>;

    virtual ~CommandTarget() = default;

    // A command that is always enabled unless `rule` says otherwise.
    void OnCommand(int id, Handler handler, UpdateRule rule = {});
    // A range of numbers sharing one handler that is given the number.
    void OnCommandRange(int first, int last, std::function<void(int)> handler,
                        std::function<CommandState(int)> rule = {});

    // Runs the command when this target knows it; false otherwise.
    bool Execute(int id) const;
    // The command's state when this target knows it.
    bool Update(int id, CommandState& state) const;

private:
    struct Entry {
        int first;
        int last;
        std::function<void(int)> handler;
        std::function<CommandState(int)> rule;
    };
    const Entry* find(int id) const;
    std::vector<Entry> entries_;
};

// The targets from the active view outwards; null links (no document open) are skipped.
class CommandRoute {
public:
    CommandRoute(std::initializer_list<const CommandTarget*> chain);

    // True when a target handled the command.
    bool Execute(int id) const;
    // Disabled and unticked when no target knows the command.
    CommandState Update(int id) const;

private:
    std::vector<const CommandTarget*> chain_;
};

}  // namespace vrn
