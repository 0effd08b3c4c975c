/*
 * Turns window events and menu commands into changes to the document's objects and selection,
 * keeping the selection marks, drag outlines and caret on screen in step. The bitmask state_
 * records what the current press or typing session is doing: pressed, rubber band, moving,
 * resizing, outline drawn, text entry, or new object. tool_ and handle_ decide what a press means,
 * and entry_ holds the text being typed. A mouse gesture runs MousePress, then MouseMove, then
 * MouseRelease: the press picks the mode, each move erases and redraws the feedback, and the
 * release applies it. Each change repaints the affected objects and tells the other views through
 * tellOtherViews.
 */
#include "editor/editing/EditingController.h"

#include "editor/EditorCommands.h"
#include "editor/EditorMessages.h"
#include "editor/editing/ClipboardFormats.h"
#include "editor/editing/PastePlacement.h"
#include "editor/editing/SelectionEditing.h"
#include "editor/editing/SelectionGeometry.h"
#include "logo/ObImage.h"

#include <QMimeData>
#include <Qt>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace vrn {

namespace {

CObText* AsText(CObElement* object)
{
    // The document's type code decides; any other object gives nullptr, so callers test the result
    // instead of casting blindly.
    return CVrformDoc::ObjectType(object) == OBJ_TEXT ? static_cast<CObText*>(object) : nullptr;
}

// The dotted outline of a rectangle that is not an object yet (a rubber band, a resize).
void DrawTrackingOutline(const DrawDevice& device, const LogoRect& rect)
{
    // Only the rectangle is set on a temporary element; drawing it a second time at the same place
    // removes it, which removeFeedback relies on.
    ElementRecord record;
    record.rect = rect;
    const CObElement outline(record);
    outline.DrawOutline(device, 0, 0);
}

}  // namespace

EditingController::EditingController(CVrformDoc& document, EditingWindow& window)
    : document_(document), window_(window), tool_(ID_TOOL_SELECT)
{
}

std::vector<const CObElement*> EditingController::selected() const
{
    return SelectedObjects(document_.selection());
}

// The marks are inverted on the surface; the flag says whether they are there. Drawing them
// first and then setting the flag keeps the two together even where a repaint is pending.
void EditingController::showMarks()
{
    // Returns early when the marks are already up, since drawing the inverted marks again would
    // erase them.
    if (document_.selectionShown())
        return;
    for (CObElement* object : document_.selection()) {
        window_.drawMarks(*object);
        // Every other view toggles the same object's marks, so all views show the same selection.
        window_.tellOtherViews(HINT_TOGGLE_MARKS, object);
    }
    document_.SetSelectionShown(true);
}

void EditingController::hideMarks()
{
    // Skipped when no marks are shown, for the same reason as in showMarks.
    if (!document_.selectionShown())
        return;
    for (CObElement* object : document_.selection()) {
        window_.drawMarks(*object);
        window_.tellOtherViews(HINT_TOGGLE_MARKS, object);
    }
    document_.SetSelectionShown(false);
}

void EditingController::repaintObject(CObElement& object) { object.Invalidate(window_.device()); }

void EditingController::repaintSelected()
{
    for (CObElement* object : document_.selection())
        repaintObject(*object);
}

CObElement* EditingController::putInFront(std::unique_ptr<CObElement> object)
{
    CObElement* placed = object.get();
    // The element goes to index 0 of the document's list; the returned raw pointer stays valid
    // because moving the unique_ptr does not move the object it owns.
    document_.objects().insert(document_.objects().begin(), std::move(object));
    return placed;
}

// --- text entry ---------------------------------------------------------------------------

void EditingController::placeCaret()
{
    CObText* text = entry_.object();
    if (!text)
        return;
    repaintObject(*text);
    // The object's repaint is flushed before RefreshCaret sets the caret over it.
    window_.flushRepaints();
    RefreshCaret();
}

void EditingController::scrollToCaret()
{
    if (const std::optional<LogoPoint> caret = CaretDot())
        window_.scrollToShow(*caret, true);
}

void EditingController::beginTextEntry(CObText& text)
{
    // PROP_FINISHED 0 gives the text its typing look until endTextEntry or Undo sets it back to 1.
    text.SetProperty(PROP_FINISHED, 0);
    entry_.begin(&text);
    state_ |= STATE_TEXT_ENTRY;
}

void EditingController::endTextEntry()
{
    window_.setCaret(std::nullopt, 0);
    CObText* text = entry_.object();
    // The entry is closed before the null check, so it ends even when no text was being typed.
    entry_.end();
    if (!text)
        return;
    repaintObject(*text);
    // A kept text is repainted both before and after Layout, so both its old extent and its new
    // one are redrawn.
    if (!text->text().empty()) {
        text->SetProperty(PROP_FINISHED, 1);
        text->Layout(window_.device());
        repaintObject(*text);
        window_.tellOtherViews(HINT_OBJECT_CHANGED, text);
        return;
    }
    // A text left empty is not kept.
    RemoveObject(document_, text);
    // The removed text was the object just made, so no new object is left for Undo.
    state_ &= ~STATE_NEW_OBJECT;
    window_.tellOtherViews(HINT_REPAINT, nullptr);
}

void EditingController::OnToolChange(int tool)
{
    tool_ = tool;
    if (state_ & STATE_TEXT_ENTRY)
        endTextEntry();
    else
        hideMarks();
    entry_.end();
    // Only STATE_NEW_OBJECT survives a tool change, so Undo can still remove what was just made;
    // every press, drag and typing bit is cleared.
    state_ &= STATE_NEW_OBJECT;
}

void EditingController::ForgetMissingObjects()
{
    // Acts only when the entered text is no longer in the document (IndexOf is negative); the
    // object is gone, so it is not repainted.
    if (!entry_.object() || document_.IndexOf(entry_.object()) >= 0)
        return;
    entry_.end();
    state_ &= ~STATE_TEXT_ENTRY;
    window_.setCaret(std::nullopt, 0);
}

void EditingController::afterTextChange()
{
    placeCaret();
    scrollToCaret();
    window_.tellOtherViews(HINT_OBJECT_CHANGED, entry_.object());
}

void EditingController::typed(const std::string& bytes)
{
    CObText* text = entry_.object();
    if (!text || !(state_ & STATE_TEXT_ENTRY))
        return;
    // The old extent is invalidated before the insert; afterTextChange then repaints the new one
    // through placeCaret.
    repaintObject(*text);
    entry_.insert(window_.device(), bytes);
    afterTextChange();
}

void EditingController::Character(std::uint8_t byte)
{
    if (!(state_ & STATE_TEXT_ENTRY) || !entry_.object())
        return;
    // Something is typed only when takeByte returns a string.
    if (const std::optional<std::string> character = entry_.takeByte(byte))
        typed(*character);
}

void EditingController::CommitText(const QString& text)
{
    if (!(state_ & STATE_TEXT_ENTRY) || !entry_.object() || text.isEmpty())
        return;
    CObText* edited = entry_.object();
    repaintObject(*edited);
    entry_.insertUtf8(window_.device(), text.toStdString());
    afterTextChange();
}

bool EditingController::KeyDown(int key, int repeat, bool shift)
{
    const bool typing = (state_ & STATE_TEXT_ENTRY) && entry_.object();
    // Delete is handled both for a shown selection and while typing; Delete() chooses between the
    // two.
    if (key == Qt::Key_Delete && (document_.selectionShown() || typing)) {
        Delete();
        return true;
    }
    if (!typing)
        return false;
    CObText* text = entry_.object();
    const auto length = static_cast<std::int32_t>(text->text().size());
    std::int32_t count = 0;
    switch (key) {
    case Qt::Key_Backspace:
        repaintObject(*text);
        // A repeat of 0 still deletes one character; a repeat of 3 deletes three.
        entry_.deleteBackward(window_.device(), std::max(repeat, 1));
        afterTextChange();
        return true;
    case Qt::Key_Escape:
        window_.selectFrameTool(ID_TOOL_SELECT);
        if (state_ & STATE_TEXT_ENTRY)  // the frame had that tool already
            OnToolChange(ID_TOOL_SELECT);
        return true;
    case Qt::Key_Left:
        count = -std::max(repeat, 1);
        break;
    case Qt::Key_Right:
        count = std::max(repeat, 1);
        break;
    case Qt::Key_Home:
        // Home and End move by the whole byte length: -12 or +12 for a 12-byte text.
        count = -length;
        break;
    case Qt::Key_End:
        count = length;
        break;
    default:
        return false;
    }
    // shift is handed to moveCaret, and the text is repainted only when moveCaret returns true.
    if (entry_.moveCaret(window_.device(), count, shift))
        repaintObject(*text);
    placeCaret();
    scrollToCaret();
    return true;
}

void EditingController::FocusIn()
{
    // On regaining focus the caret returns only for a running entry with the text tool; in every
    // other case the typing bit is dropped.
    if (tool_ == ID_TOOL_TEXT && (state_ & STATE_TEXT_ENTRY) && entry_.object())
        placeCaret();
    else
        state_ &= ~STATE_TEXT_ENTRY;
}

void EditingController::RefreshCaret()
{
    CObText* text = entry_.object();
    if (!(state_ & STATE_TEXT_ENTRY) || !text)
        return;
    const DrawDevice device = window_.device();
    // The font height can be negative, so its absolute value, scaled to the device, sets the caret
    // height.
    window_.setCaret(text->CaretPoint(device), device.mapping.scaleY(std::abs(text->font().height)));
}

std::optional<LogoPoint> EditingController::CaretDot()
{
    CObText* text = entry_.object();
    if (!(state_ & STATE_TEXT_ENTRY) || !text)
        return std::nullopt;
    const DrawDevice device = window_.device();
    return device.mapping.toLogical(text->CaretPoint(device));
}

void EditingController::FocusOut()
{
    if (!(state_ & STATE_TEXT_ENTRY))
        return;
    window_.setCaret(std::nullopt, 0);
    window_.tellOtherViews(HINT_OBJECT_CHANGED, entry_.object());
}

// --- the mouse ----------------------------------------------------------------------------

int EditingController::CursorAt(LogoPoint dot)
{
    if (tool_ == ID_TOOL_TEXT) {
        handle_ = HANDLE_NONE;
        return CURSOR_IBEAM;
    }
    // With the text tool every point gives an I-beam and no handle; otherwise the handle found
    // here is kept for MousePress, and its cursor wins over the fallback.
    const int fallback = (state_ & STATE_TEXT_ENTRY) ? CURSOR_IBEAM : CURSOR_ARROW;
    const HandleHit hit = document_.HandleCursor(window_.device(), dot.x, dot.y);
    handle_ = hit.handle;
    return hit.cursor != 0 ? hit.cursor : fallback;
}

void EditingController::startPress(LogoPoint dot)
{
    current_ = dot;
    state_ |= STATE_PRESSED;
}

void EditingController::pressWithTextTool(LogoPoint dot, LogoPoint page)
{
    window_.takeFocus();
    CObElement* hit = ObjectAt(document_.objects(), dot.x, dot.y);
    // Pressing anything other than the text being typed ends that entry through OnToolChange.
    if (hit != entry_.object())
        OnToolChange(ID_TOOL_TEXT);
    document_.selection().clear();
    CObText* text = AsText(hit);
    if (text) {
        repaintObject(*text);
        text->PlaceCaret(window_.device(), page.x);
        AddToSelection(document_, text);
        document_.SnapshotSelection();
        state_ &= ~STATE_NEW_OBJECT;
    } else {
        // An empty spot makes a new, empty text at the snapped point; endTextEntry removes it if
        // nothing is typed.
        const LogoPoint at = placement().clamped(dot, CLAMP_AREA);
        text = AsText(document_.AddObject(OBJ_TEXT, at.x, at.y, at.x, at.y));
        if (!text)
            return;
        AddToSelection(document_, text);
        // This is assignment, so a new text starts with only STATE_NEW_OBJECT; beginTextEntry then
        // adds the typing bit.
        state_ = STATE_NEW_OBJECT;
    }
    beginTextEntry(*text);
    placeCaret();
    // anchor_ here is the page-clamped point MousePress set.
    startPress(anchor_);
}

void EditingController::pressWithSelectTool(LogoPoint dot, bool shift)
{
    CObElement* hit = ObjectAt(document_.objects(), dot.x, dot.y);
    const bool shown = document_.selectionShown();
    // A shift-click on a shown selection toggles one object; its marks are inverted before its
    // membership changes, so the marks match the new selection.
    if (hit && shown && shift) {
        window_.drawMarks(*hit);
        window_.tellOtherViews(HINT_TOGGLE_MARKS, hit);
        if (IsSelected(document_, hit))
            RemoveFromSelection(document_, hit);
        else
            AddToSelection(document_, hit);
        state_ = 0;
    } else if (hit && (!shown || !IsSelected(document_, hit))) {
        hideMarks();
        document_.selection().clear();
        AddToSelection(document_, hit);
        showMarks();
        state_ = 0;
    } else if (hit) {
        state_ = 0;
    } else if (!shown) {
        state_ = STATE_RUBBER_BAND;
    } else if (!shift) {
        hideMarks();
        document_.selection().clear();
        state_ = STATE_RUBBER_BAND;
    } else {
        state_ = 0;  // the selection stays; a drag moves it
    }
    // The anchor is the raw dot here, replacing the page-clamped value MousePress stored.
    anchor_ = dot;
    startPress(dot);
}

void EditingController::MousePress(LogoPoint dot, bool shift)
{
    const LogoPoint page = placement().clamped(dot, CLAMP_PAGE);
    anchor_ = page;
    if (tool_ == ID_TOOL_TEXT) {
        pressWithTextTool(dot, page);
        return;
    }
    // A press on a handle starts a resize; with the select tool the anchor is the raw dot, not the
    // page point.
    if (handle_ != HANDLE_NONE) {
        if (tool_ == ID_TOOL_SELECT) {
            state_ = 0;
            anchor_ = dot;
        }
        startPress(anchor_);
        return;
    }
    // With the image tool nothing is kept selected or undoable; finishDrag later only clears
    // STATE_NEW_OBJECT.
    if (tool_ == ID_TOOL_IMAGE) {
        hideMarks();
        document_.selection().clear();
        document_.ClearUndo();
        state_ = STATE_NEW_OBJECT;
        startPress(page);
        return;
    }
    pressWithSelectTool(dot, shift);
}

void EditingController::removeFeedback()
{
    if (!(state_ & (STATE_OUTLINE | STATE_MOVING)))
        return;
    // Pending repaints go first, so the second drawing covers the same pixels as the first and
    // cancels it.
    window_.flushRepaints();
    const DrawDevice device = window_.device();
    if (state_ & STATE_OUTLINE) {
        DrawTrackingOutline(device, tracking_);
        state_ &= ~STATE_OUTLINE;
    } else {
        for (const CObElement* object : document_.selection())
            object->DrawOutline(device, moveOffset_.x, moveOffset_.y);
        state_ &= ~STATE_MOVING;
    }
}

void EditingController::drawFeedback()
{
    window_.flushRepaints();
    DrawOverlay(window_.device());
}

void EditingController::DrawOverlay(const DrawDevice& device) const
{
    // The typed text's highlighted range is drawn only when it is non-empty; an outline is drawn
    // in preference to moving outlines.
    if ((state_ & STATE_TEXT_ENTRY) && entry_.object() && entry_.selectionLength() != 0)
        entry_.object()->DrawSelection(device);
    if (state_ & STATE_OUTLINE)
        DrawTrackingOutline(device, tracking_);
    else if (state_ & STATE_MOVING)
        for (const CObElement* object : document_.selection())
            object->DrawOutline(device, moveOffset_.x, moveOffset_.y);
}

void EditingController::MouseMove(LogoPoint dot)
{
    if (!(state_ & STATE_PRESSED)) {
        // A move without a press only clears STATE_CURSOR_PLACED, which PlaceAt sets when it moves
        // the pointer.
        state_ &= ~STATE_CURSOR_PLACED;
        return;
    }
    removeFeedback();
    const Placement area = placement();
    const LogoPoint page = area.clamped(dot, CLAMP_PAGE);
    const bool typing = (state_ & STATE_TEXT_ENTRY) != 0;
    // While typing the point is not snapped, so the text selection follows the pointer exactly.
    current_ = area.clamped(page, typing ? CLAMP_NO_SNAP : CLAMP_AREA);
    if (typing) {
        entry_.selectToPoint(window_.device(), current_.x);
        placeCaret();
        return;
    }
    if (document_.selectionShown() || (state_ & (STATE_MOVING | STATE_RESIZING))) {
        if (handle_ != HANDLE_NONE && !document_.selection().empty()) {
            // Only the first selected object is resized, from its rectangle to the point where the
            // dragged handle now is.
            tracking_ = ResizeRect(document_.selection().front()->rect(), handle_, current_);
            state_ |= STATE_RESIZING | STATE_OUTLINE;
        } else {
            current_ = page;
            // The raw page offset is snapped as a whole: with anchor (100,50) and pointer
            // (130,65), (30,15) goes to SnappedMoveOffset.
            moveOffset_ = SnappedMoveOffset(area, selected(), current_.x - anchor_.x,
                                            current_.y - anchor_.y);
            state_ |= STATE_MOVING;
        }
    } else {
        if (state_ & STATE_RUBBER_BAND)
            current_ = page;
        tracking_ = {anchor_.x, anchor_.y, current_.x, current_.y};
        state_ |= STATE_OUTLINE;
    }
    drawFeedback();
}

void EditingController::moveSelection(LogoPoint offset)
{
    for (CObElement* object : document_.selection())
        object->MoveBy(offset.x, offset.y);
    document_.SetModifiedFlag();
}

void EditingController::finishDrag(LogoPoint dot)
{
    if (state_ & STATE_NEW_OBJECT) {
        // An image drawn by dragging would hold no picture, which a logo file cannot keep;
        // pictures come in through Insert Image only. Nothing was made, so nothing to undo.
        state_ &= ~STATE_NEW_OBJECT;
        return;
    }
    if (state_ & STATE_RUBBER_BAND) {
        const std::vector<CObElement*> taken = ObjectsInRubberBand(
            document_.objects(), anchor_, placement().clamped(dot, CLAMP_PAGE));
        // An empty band selects nothing and keeps the old state; MouseRelease then clears the
        // press bits.
        if (taken.empty())
            return;
        document_.selection().clear();
        for (CObElement* object : taken)
            AddToSelection(document_, object);
        showMarks();
        state_ = 0;
        return;
    }
    // A click with no movement, or with nothing selected, changes nothing.
    if (current_ == anchor_ || document_.selection().empty())
        return;
    window_.flushRepaints();
    hideMarks();
    repaintSelected();
    // The selection is snapshot before the rectangles change, so Undo can restore them.
    document_.SnapshotSelection();
    if (handle_ != HANDLE_NONE) {
        // A resize goes through the document as a serialized PROP_RECT on the first selected
        // object.
        std::array<std::uint8_t, kLogoRectSize> bytes{};
        WriteLogoRect(tracking_, bytes.data());
        document_.SetObjectProperty(document_.selection().front(), PROP_RECT, bytes);
    } else {
        const Placement area = placement();
        const LogoPoint limited =
            LimitMoveToArea(area, selected(), current_.x - anchor_.x, current_.y - anchor_.y);
        moveSelection(SnappedMoveOffset(area, selected(), limited.x, limited.y));
    }
    repaintSelected();
    window_.flushRepaints();
    showMarks();
    window_.tellOtherViews(HINT_CONTENTS_CHANGED, nullptr);
}

void EditingController::MouseRelease(LogoPoint dot)
{
    if (!(state_ & STATE_PRESSED))
        return;
    removeFeedback();
    if (state_ & STATE_TEXT_ENTRY) {
        entry_.selectToPoint(window_.device(), placement().clamped(dot, CLAMP_PAGE).x);
        placeCaret();
    } else {
        finishDrag(dot);
    }
    // A release keeps only the typing and new-object bits; handle_ resets so the next press is not
    // read as a resize.
    state_ &= STATE_TEXT_ENTRY | STATE_NEW_OBJECT;
    handle_ = HANDLE_NONE;
}

void EditingController::DoubleClick(LogoPoint dot)
{
    const LogoPoint page = placement().clamped(dot, CLAMP_PAGE);
    CObText* text = AsText(ObjectAt(document_.objects(), page.x, page.y));
    if (!text)
        return;
    if (text == entry_.object() && (state_ & STATE_TEXT_ENTRY)) {
        // Already being typed into: ending the entry would drop it while it is still empty.
        text->PlaceCaret(window_.device(), page.x);
        placeCaret();
        return;
    }
    hideMarks();
    window_.selectFrameTool(ID_TOOL_TEXT);
    // A tool change ends any other entry; when the frame already had the text tool,
    // selectFrameTool does not call it.
    if (tool_ != ID_TOOL_TEXT || (state_ & STATE_TEXT_ENTRY))
        OnToolChange(ID_TOOL_TEXT);  // the frame had the text tool already
    document_.selection().clear();
    AddToSelection(document_, text);
    document_.SnapshotSelection();
    repaintObject(*text);
    beginTextEntry(*text);
    text->PlaceCaret(window_.device(), page.x);
    placeCaret();
    // Assignment also clears STATE_NEW_OBJECT, so an existing text is never undone as a new
    // object.
    state_ = STATE_TEXT_ENTRY;
}

// --- commands -----------------------------------------------------------------------------

void EditingController::Delete()
{
    if (document_.selectionShown()) {
        hideMarks();
        repaintSelected();
        const std::vector<const CObElement*> gone = selected();
        // The top-left is taken before deletion, because DeleteSelection removes the objects it is
        // read from.
        const LogoPoint topLeft =
            gone.empty() ? LogoPoint{} : LogoPoint{ReferenceOf(gone).bounds.left,
                                                   ReferenceOf(gone).bounds.top};
        DeleteSelection(document_);
        window_.scrollToShow(topLeft, false);
        window_.tellOtherViews(HINT_REPAINT, nullptr);
        state_ &= ~STATE_NEW_OBJECT;
        return;
    }
    if ((state_ & STATE_TEXT_ENTRY) && entry_.object()) {
        CObText* text = entry_.object();
        repaintObject(*text);
        window_.tellOtherViews(HINT_OBJECT_CHANGED, text);
        entry_.deleteForward(window_.device());
        afterTextChange();
    }
}

bool EditingController::CanCoordinates() const
{
    // Only a shown selection of two or more objects disables Coordinates.
    return !(document_.selectionShown() && document_.selection().size() >= 2);
}

namespace {

// The point Coordinates shows and moves: a text's bottom-left, where its letters stand, or
// another object's top-left.
LogoPoint ReferencePoint(const CObElement& object)
{
    const LogoRect r = object.GetRect(RECT_NORMALIZED);
    return {r.left, CVrformDoc::ObjectType(&object) == OBJ_TEXT ? r.bottom : r.top};
}

}  // namespace

CoordinatesRequest EditingController::Coordinates() const
{
    CoordinatesRequest request;
    request.limits = document_.PositionLimits(tool_);
    const CObElement* subject =
        document_.selectionShown() && !document_.selection().empty() ? document_.selection().front()
                                                                     : nullptr;
    LogoRect rect;
    if (subject) {
        const LogoRect r = subject->GetRect(RECT_NORMALIZED);
        // A text's top and bottom are swapped, so the request's top-left is its bottom-left, the
        // same point ReferencePoint uses.
        rect = CVrformDoc::ObjectType(subject) == OBJ_TEXT ? LogoRect{r.left, r.bottom, r.right, r.top}
                                                           : r;
    }
    placement().clamp(rect, CLAMP_NO_SNAP);
    request.subject = rect;
    return request;
}

void EditingController::PlaceAt(LogoPoint entered)
{
    const LogoPoint at = placement().clamped(entered, CLAMP_NO_SNAP);
    CObElement* subject =
        document_.selectionShown() && !document_.selection().empty() ? document_.selection().front()
                                                                     : nullptr;
    if (!subject) {
        if (tool_ == ID_TOOL_SELECT) {
            // With no subject, the select tool only moves the mouse pointer to the entered point.
            window_.movePointerTo(entered);
            state_ |= STATE_CURSOR_PLACED;
        } else if (tool_ == ID_TOOL_TEXT) {
            OnToolChange(ID_TOOL_TEXT);
            if (CObText* text = AsText(document_.AddObject(OBJ_TEXT, at.x, at.y, at.x, at.y))) {
                document_.selection().clear();
                AddToSelection(document_, text);
                state_ = STATE_NEW_OBJECT;
                beginTextEntry(*text);
                placeCaret();
            }
        } else {
            state_ = STATE_NEW_OBJECT;
        }
    } else {
        const LogoPoint from = ReferencePoint(*subject);
        hideMarks();
        repaintSelected();
        document_.SnapshotSelection();
        state_ = 0;
        // The offset puts the reference point on the entered point: a text standing at (10,40),
        // placed at (25,40), moves by (15,0).
        moveSelection({at.x - from.x, at.y - from.y});
        repaintSelected();
        window_.flushRepaints();
        showMarks();
        window_.tellOtherViews(HINT_REPAINT, nullptr);
    }
    window_.scrollToShow(entered, false);
}

bool EditingController::InsertPicture(Bitmap picture, int width, int height, std::uint16_t mode,
                                      bool fromPaste)
{
    window_.selectFrameTool(ID_TOOL_SELECT);
    const LogoRect area = placement().area();
    // The image takes its own size at the area's top-left: with area top-left (20,30), a 100×50
    // picture gets (20,30,120,80).
    const LogoRect rect{area.left, area.top, area.left + width, area.top + height};
    // For a paste, Paste has already cleared the selection and undo and shows the marks once at
    // the end.
    if (!fromPaste) {
        hideMarks();
        window_.scrollToShow({rect.right, rect.bottom}, false);
        document_.selection().clear();
        document_.ClearUndo();
    }
    std::unique_ptr<CObElement> object = document_.CreateObject(OBJ_IMAGE, 0, 0, 0, 0);
    auto* image = static_cast<CObImage*>(object.get());
    // A failed CreateObject or a zero size counts as an unreadable picture.
    bool usable = image && width > 0 && height > 0;
    if (usable) {
        // The chosen drawing mode, upright, in its rectangle.
        ElementRecord record = image->record();
        record.drawMode = mode;
        record.rotation = 0;
        record.rect = rect;
        std::array<std::uint8_t, kElementRecordSize> bytes{};
        WriteElementRecord(record, bytes.data());
        image->SetProperty(PROP_RECORD, bytes);
        usable = image->PrepareImage(std::move(picture), rect, nullptr) != 0;
    }
    if (!usable) {
        ShowUnreadablePicture();
        // Only STATE_NEW_OBJECT is kept, whether or not the picture was placed.
        state_ &= STATE_NEW_OBJECT;
        return false;
    }
    putInFront(std::move(object));
    AddToSelection(document_, image);
    document_.SetModifiedFlag();
    repaintObject(*image);
    if (!fromPaste) {
        window_.flushRepaints();
        showMarks();
        window_.tellOtherViews(HINT_OBJECT_CHANGED, image);
        // For a paste, Paste sets STATE_NEW_OBJECT itself once everything is in.
        state_ |= STATE_NEW_OBJECT;
    }
    state_ &= STATE_NEW_OBJECT;
    window_.showReady();
    return true;
}

QMimeData* EditingController::Copy() const
{
    const QByteArray block = EncodeTransfer(selected());
    // With nothing selected, or no memory for the block, no data is returned; otherwise the caller
    // receives a new QMimeData that this class does not keep.
    if (block.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    data->setData(kTransferMimeType, block);
    return data;
}

QMimeData* EditingController::Cut()
{
    // The selection is deleted even when Copy returned nullptr.
    QMimeData* data = Copy();
    hideMarks();
    repaintSelected();
    DeleteSelection(document_);
    window_.tellOtherViews(HINT_REPAINT, nullptr);
    state_ &= ~STATE_NEW_OBJECT;
    return data;
}

bool EditingController::CanPaste(const QMimeData* data)
{
    return data && vrn::CanPaste(data->formats());
}

void EditingController::pasteObjects(const QByteArray& block, LogoPoint windowTopLeft,
                                     bool& pasted)
{
    TransferContents contents = DecodeTransfer(block);
    const DrawDevice device = window_.device();
    // A single-text paste is judged from the header, before typeless entries are dropped, and
    // takes its own offset.
    const bool singleText = contents.count == 1 && contents.firstType == OBJ_TEXT &&
                            contents.objects.size() == 1;
    for (auto& object : contents.objects) {
        CObElement* placed = putInFront(std::move(object));
        AddToSelection(document_, placed);
        if (CObText* text = AsText(placed))
            text->Layout(device);
        pasted = true;
    }
    // Entries that were all typeless leave nothing to place.
    if (document_.selection().empty())
        return;
    const Placement area = placement();
    const LogoPoint offset =
        singleText ? SingleTextPasteOffset(area, document_.selection().front()->rect())
                   : PastedObjectsOffset(area, selected(), windowTopLeft);
    moveSelection(offset);
    repaintSelected();
}

void EditingController::pasteText(const QString& clipboardText, LogoPoint windowTopLeft,
                                  bool& pasted)
{
    std::unique_ptr<CObElement> object = document_.CreateObject(OBJ_TEXT, 0, 0, 0, 0);
    CObText* text = AsText(object.get());
    if (!text)
        return;
    const std::string bytes =
        ClipboardTextBytes(clipboardText, TextCodePage(text->font().charSet));
    // Text made only of control characters pastes nothing.
    if (bytes.empty())
        return;
    text->ReplaceText(window_.device(), bytes);
    putInFront(std::move(object));
    AddToSelection(document_, text);
    const LogoPoint offset = PlainTextPasteOffset(placement(), *text, windowTopLeft);
    text->MoveBy(offset.x, offset.y);
    repaintObject(*text);
    pasted = true;
}

void EditingController::Paste(const QMimeData& data, LogoPoint windowTopLeft,
                              const PictureReader& readPicture)
{
    hideMarks();
    document_.selection().clear();
    document_.ClearUndo();
    bool pasted = false;
    for (const PasteSource& source : PasteSources(data.formats())) {
        if (source.kind == PasteKind::Objects) {
            const QByteArray block = data.data(source.format);
            // A block that announces zero objects ends the loop, so text or pictures later in the
            // offer are skipped too.
            if (DecodeTransfer(block).count == 0)
                break;
            pasteObjects(block, windowTopLeft, pasted);
        } else if (source.kind == PasteKind::Text) {
            pasteText(data.text(), windowTopLeft, pasted);
        } else if (readPicture) {
            OfferedPicture offered = readPicture(data);
            if (!offered.picture)
                continue;  // the reader has said why
            // The result is or-ed in, so a failed picture does not undo an earlier success.
            pasted |= InsertPicture(std::move(offered.picture), offered.width, offered.height,
                                    document_.defaultImageMode(), true);
        }
    }
    if (!pasted)
        return;
    // The text being typed is done: shown finished, or gone when it is still empty.
    if (state_ & STATE_TEXT_ENTRY)
        endTextEntry();
    state_ &= ~STATE_TEXT_ENTRY;
    window_.flushRepaints();
    showMarks();
    window_.tellOtherViews(HINT_REPAINT, nullptr);
    // Everything pasted counts as new, so Undo can remove it all at once.
    state_ |= STATE_NEW_OBJECT;
    document_.SetModifiedFlag();
}

bool EditingController::CanUndo() const
{
    // A new text that is still empty while being typed does not count as undoable.
    const bool newObjects = (state_ & STATE_NEW_OBJECT) &&
                            (tool_ != ID_TOOL_TEXT || !entry_.object() ||
                             !entry_.object()->text().empty());
    return newObjects || !document_.changedStore().empty() ||
           !document_.removedStore().empty();
}

void EditingController::Undo()
{
    const bool newObjects = (state_ & STATE_NEW_OBJECT) != 0;
    if (!newObjects && document_.changedStore().empty() && document_.removedStore().empty())
        return;
    // The text being typed goes back to its finished look before it is replaced or removed.
    if (CObText* text = entry_.object())
        text->SetProperty(PROP_FINISHED, 1);
    window_.setCaret(std::nullopt, 0);
    entry_.end();
    state_ &= ~(STATE_TEXT_ENTRY | STATE_NEW_OBJECT);
    // newObjects was read before the state bits were cleared, so the undo still knows whether new
    // objects exist.
    const UndoOutcome outcome = vrn::Undo(document_, newObjects);
    if (outcome.firstTopLeft)
        window_.scrollToShow(*outcome.firstTopLeft, false);
    window_.repaintAll();
    window_.tellOtherViews(HINT_CONTENTS_CHANGED, nullptr);
}

void EditingController::SelectAll()
{
    // Typing ends properly first, so that the text does not stay in its typing look.
    if (state_ & STATE_TEXT_ENTRY)
        endTextEntry();
    hideMarks();
    vrn::SelectAll(document_);
    window_.flushRepaints();
    showMarks();
    // Setting state_ to 0 also clears STATE_NEW_OBJECT.
    state_ = 0;
}

void EditingController::BringToFront()
{
    vrn::BringToFront(document_);
    // The reordered objects are repainted so their new stacking order shows.
    repaintSelected();
    window_.tellOtherViews(HINT_CONTENTS_CHANGED, nullptr);
}

void EditingController::SendToBack()
{
    vrn::SendToBack(document_);
    repaintSelected();
    window_.tellOtherViews(HINT_CONTENTS_CHANGED, nullptr);
}

}  // namespace vrn
