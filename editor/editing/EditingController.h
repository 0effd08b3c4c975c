#pragma once
// What the editing view does with the mouse and the keyboard, without its window: the three
// tools, selection by click, shift-click and rubber band, moving and resizing with outlines,
// typing into texts, Delete, Coordinates, picture insertion, and the clipboard, undo, Select
// All and stacking commands. Points come in as logo dots; what only a window can do (paint,
// show a caret, scroll, switch the main frame's tool) it asks of its EditingWindow.

#include "editor/VrformDoc.h"
#include "editor/editing/Placement.h"
#include "editor/editing/TextEntry.h"
#include "imaging/Bitmap.h"
#include "logo/DrawDevice.h"
#include "logo/ObText.h"

#include <QByteArray>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QMimeData;

namespace vrn {

// The view's state bits.
enum ViewState : unsigned {
    STATE_PRESSED = 0x0001,        // the mouse is captured
    STATE_MOVING = 0x0002,         // move outlines shown
    STATE_RESIZING = 0x0004,
    STATE_OUTLINE = 0x0008,        // the dotted tracking rectangle is shown
    STATE_RUBBER_BAND = 0x0010,
    STATE_NEW_OBJECT = 0x0040,     // the selection was just created (Undo takes it away)
    STATE_TEXT_ENTRY = 0x0200,     // a text is being typed into and the caret exists
    STATE_CURSOR_PLACED = 0x2000,  // Coordinates moved the pointer; the next move is ignored
};

// The pointer's shape: the arrow, the I-beam, or one of the resize cursors 17 to 20.
enum ViewCursor : int { CURSOR_ARROW = 0, CURSOR_IBEAM = 1 };

// What the controller asks of the window that shows the document.
class EditingWindow {
public:
    virtual ~EditingWindow() = default;
    // The view's surface and mapping; drawing on it shows at once, repaint requests go to the
    // view.
    virtual DrawDevice device() = 0;
    // Repaints the whole view from the document.
    virtual void repaintAll() = 0;
    // Inverts the selection marks of `object` in this view.
    virtual void drawMarks(const CObElement& object) = 0;
    // Renders what waits to be repainted, so that pixels inverted next stay as drawn.
    virtual void flushRepaints() = 0;
    // Tells the document's other views (hint bits, optionally about one object).
    virtual void tellOtherViews(int hint, CObElement* object) = 0;
    // The main frame's drawing tool; a change comes back to every view as a tool change.
    virtual void selectFrameTool(int tool) = 0;
    // Shows the caret at `pixel` (its top) `height` pixels tall; hides it without a value.
    virtual void setCaret(std::optional<QPoint> pixel, int height) = 0;
    // Scrolls so that `dot` is visible; with `margin`, one line step beyond it.
    virtual void scrollToShow(LogoPoint dot, bool margin) = 0;
    virtual void takeFocus() = 0;
    // Moves the mouse pointer to `dot`.
    virtual void movePointerTo(LogoPoint dot) = 0;
    // "Ready" in the status bar.
    virtual void showReady() = 0;
};

// What the Coordinates dialog is asked: the subject's rectangle as two points, the first one
// the point that is moved (a text's bottom-left, where its letters stand, else the top-left),
// and the area it may go to (minimum and maximum x and y). Without a subject, an empty
// rectangle at the area's top-left.
struct CoordinatesRequest {
    LogoRect subject;
    LogoRect limits;
};

class EditingController {
public:
    EditingController(CVrformDoc& document, EditingWindow& window);

    int tool() const { return tool_; }
    unsigned state() const { return state_; }
    bool inTextEntry() const { return (state_ & STATE_TEXT_ENTRY) != 0; }
    CObText* editedText() const { return entry_.object(); }
    const TextEntry& textEntry() const { return entry_; }
    int handle() const { return handle_; }
    LogoPoint anchor() const { return anchor_; }
    LogoPoint current() const { return current_; }

    // The tool-change message: ends typing (an empty new text goes), hides the marks.
    void OnToolChange(int tool);
    // Hint 0x20: the selection was changed by a property command.
    void ForgetNewObjects() { state_ &= ~STATE_NEW_OBJECT; }
    // Another view of the document took objects out (deleted, cut, undone): typing into one
    // of them ends here, without touching it.
    void ForgetMissingObjects();

    // Pointer shape at `dot` (the handle under it is remembered for a following press).
    int CursorAt(LogoPoint dot);
    void MousePress(LogoPoint dot, bool shift);
    void MouseMove(LogoPoint dot);
    void MouseRelease(LogoPoint dot);
    void DoubleClick(LogoPoint dot);
    bool pressed() const { return (state_ & STATE_PRESSED) != 0; }

    // Typing: one character byte, or a whole text (input method, or a key's text) in UTF-8.
    void Character(std::uint8_t byte);
    void CommitText(const QString& text);
    // Keys (Qt::Key) with a meaning besides scrolling; false when the key is left to
    // scrolling.
    bool KeyDown(int key, int repeat, bool shift);
    void FocusIn();
    void FocusOut();
    // After the view scrolled or zoomed: the caret where the text's caret now is.
    void RefreshCaret();
    // The caret's top in dots, while typing.
    std::optional<LogoPoint> CaretDot();

    // Paints what belongs on top of the document: the selected part of the text being typed
    // and the dotted outlines of a drag.
    void DrawOverlay(const DrawDevice& device) const;

    // Commands and their update rules.
    void Delete();
    bool CanCoordinates() const;
    CoordinatesRequest Coordinates() const;
    void PlaceAt(LogoPoint entered);
    // A picture for a new image object of `width` x `height` dots (the Insert Picture
    // dialog's "Fit to sheet" already applied) in drawing `mode`, at the area's top-left. From
    // the dialog (the selection and the undo go, the new object is shown selected) or from
    // Paste. False (after the unreadable picture message) when the picture cannot be used.
    bool InsertPicture(Bitmap picture, int width, int height, std::uint16_t mode, bool fromPaste);
    bool CanCopy() const { return document_.selectionShown(); }
    // The clipboard data of the selection; null when memory for it cannot be had.
    QMimeData* Copy() const;
    QMimeData* Cut();
    static bool CanPaste(const QMimeData* data);
    // `windowTopLeft`: the dot at the view's top-left pixel. `picture`: reads the offered
    // picture when Paste gets to one.
    struct OfferedPicture {
        Bitmap picture;
        int width = 0;
        int height = 0;
    };
    using PictureReader = std::function<OfferedPicture(const QMimeData& data)>;
    void Paste(const QMimeData& data, LogoPoint windowTopLeft, const PictureReader& readPicture);
    bool CanUndo() const;
    void Undo();
    bool CanSelectAll() const { return !document_.objects().empty(); }
    void SelectAll();
    bool CanArrange() const { return document_.selectionShown(); }
    void BringToFront();
    void SendToBack();

private:
    Placement placement() const { return Placement::Of(document_); }
    std::vector<const CObElement*> selected() const;
    void showMarks();
    void hideMarks();
    void repaintSelected();
    void repaintObject(CObElement& object);
    // Ends typing: the text is finished and shown turned, or removed when it is empty.
    void endTextEntry();
    void beginTextEntry(CObText& text);
    void placeCaret();
    void scrollToCaret();
    void typed(const std::string& bytes);
    void afterTextChange();
    void removeFeedback();
    void drawFeedback();
    void startPress(LogoPoint dot);
    void pressWithTextTool(LogoPoint dot, LogoPoint page);
    void pressWithSelectTool(LogoPoint dot, bool shift);
    void finishDrag(LogoPoint dot);
    void moveSelection(LogoPoint offset);
    void pasteObjects(const QByteArray& block, LogoPoint windowTopLeft, bool& pasted);
    void pasteText(const QString& text, LogoPoint windowTopLeft, bool& pasted);
    CObElement* putInFront(std::unique_ptr<CObElement> object);

    CVrformDoc& document_;
    EditingWindow& window_;
    int tool_;
    unsigned state_ = 0;
    LogoPoint anchor_;
    LogoPoint current_;
    LogoRect tracking_;
    LogoPoint moveOffset_;  // the offset the move outlines are drawn at
    int handle_ = 0;
    TextEntry entry_;
};

}  // namespace vrn
