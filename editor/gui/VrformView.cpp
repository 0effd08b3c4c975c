/*
 * Turns the plain pane into the editing view. A member editing_ holds the editing rules; this view
 * feeds it mouse, key, input-method and focus events converted to dots. It then carries out what
 * editing_ asks of the window: repainting, scrolling, moving the pointer, placing the caret and
 * telling the other panes. Commands are registered with state lambdas that ask editing_ or the
 * document whether they are enabled. Two timers run alongside the events: one blinks the caret,
 * the other keeps scrolling while a drag holds the pointer outside the pane. Scrolling a pane also
 * scrolls the panes that share its row or column in the same document frame.
 */
#include "editor/gui/VrformView.h"

#include "editor/VrformDoc.h"
#include "editor/editing/ClipboardFormats.h"
#include "editor/gui/MainFrame.h"
#include "editor/gui/VrformFrame.h"
#include "editor/gui/dialogs/EditorDialogs.h"
#include "imaging/qt/PastedPicture.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace vrn {

namespace {

constexpr int kAutoScrollInterval = 50;  // ms between steps while a drag waits outside

}  // namespace

CVrformView::CVrformView(CVrformDoc& document, QWidget* parent)
    : CScalableView(document, parent), editing_(document, *this)
{
    // With this set, typed compositions reach inputMethodEvent and inputMethodQuery.
    setAttribute(Qt::WA_InputMethodEnabled);
    // Moves without a pressed button also reach mouseMoveEvent, which keeps the cursor shape
    // current while hovering.
    viewport()->setMouseTracking(true);
    const int flash = QApplication::cursorFlashTime();
    // Each toggle takes half the platform's flash time, so one on-off cycle takes the whole of it.
    // A non-positive value falls back to 500 ms per toggle.
    caretBlink_.setInterval(flash > 0 ? flash / 2 : 500);
    connect(&caretBlink_, &QTimer::timeout, this, [this] {
        caretVisible_ = !caretVisible_;
        // Only the caret's rectangle is repainted on each blink.
        if (caret_)
            viewport()->update(*caret_);
    });
    autoScroll_.setInterval(kAutoScrollInterval);
    connect(&autoScroll_, &QTimer::timeout, this, &CVrformView::keepScrolling);
    registerCommands();
}

// This is null when the top-level window is not the main frame, as for a pane on its own.
CMainFrame* CVrformView::mainFrame() const { return qobject_cast<CMainFrame*>(window()); }

CVrformFrame* CVrformView::documentFrame() const
{
    // The pane sits inside splitters, so the search walks up the parents until it reaches a
    // CVrformFrame.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* frame = qobject_cast<CVrformFrame*>(w))
            return frame;
    return nullptr;
}

void CVrformView::registerCommands()
{
    // These commands are never shown checked; only the image tool below reports a checked state.
    const auto enabledIf = [](bool enabled) { return CommandState{enabled, false}; };
    // Delete is enabled while a selection is shown or while text is being typed.
    OnCommand(ID_EDIT_DELETE, [this] { editing_.Delete(); }, [this, enabledIf] {
        return enabledIf(GetDocument().selectionShown() || editing_.inTextEntry());
    });
    OnCommand(ID_EDIT_COPY, [this] { setClipboard(editing_.Copy()); },
              [this, enabledIf] { return enabledIf(editing_.CanCopy()); });
    OnCommand(ID_EDIT_CUT, [this] { setClipboard(editing_.Cut()); },
              [this, enabledIf] { return enabledIf(editing_.CanCopy()); });
    OnCommand(ID_EDIT_PASTE, [this] { paste(); }, [enabledIf] {
        return enabledIf(EditingController::CanPaste(QGuiApplication::clipboard()->mimeData()));
    });
    OnCommand(ID_EDIT_UNDO, [this] { editing_.Undo(); },
              [this, enabledIf] { return enabledIf(editing_.CanUndo()); });
    OnCommand(ID_EDIT_SELECT_ALL, [this] { editing_.SelectAll(); },
              [this, enabledIf] { return enabledIf(editing_.CanSelectAll()); });
    OnCommand(ID_BRING_TO_FRONT, [this] { editing_.BringToFront(); },
              [this, enabledIf] { return enabledIf(editing_.CanArrange()); });
    OnCommand(ID_SEND_TO_BACK, [this] { editing_.SendToBack(); },
              [this, enabledIf] { return enabledIf(editing_.CanArrange()); });
    OnCommand(ID_COORDINATES, [this] { runCoordinates(); },
              [this, enabledIf] { return enabledIf(editing_.CanCoordinates()); });
    // In a document window the image tool inserts a picture.
    OnCommand(ID_TOOL_IMAGE, [this] { insertImage(); }, [this] {
        const CMainFrame* frame = mainFrame();
        // The entry is always enabled, and it is checked when the main frame's current tool is the
        // image tool.
        return CommandState{true, frame && frame->currentTool() == ID_TOOL_IMAGE};
    });
    OnCommand(ID_TEXT_PROPERTY, [this] { GetDocument().Execute(ID_TEXT_PROPERTY); },
              [this] { return propertyState(ID_TEXT_PROPERTY, tool() == ID_TOOL_SELECT); });
    OnCommand(ID_IMAGE_PROPERTY, [this] { GetDocument().Execute(ID_IMAGE_PROPERTY); }, [this] {
        const CVrformDoc& doc = GetDocument();
        // The non-empty test is needed because all_of on an empty selection is true; without it an
        // empty selection would enable Image Property.
        const bool images =
            doc.selectionShown() && !doc.selection().empty() &&
            std::all_of(doc.selection().begin(), doc.selection().end(), [](const CObElement* o) {
                return CVrformDoc::ObjectType(o) == OBJ_IMAGE;
            });
        return propertyState(ID_IMAGE_PROPERTY, images);
    });
}

CommandState CVrformView::propertyState(int command, bool allowed) const
{
    // The state that Update fills in is ignored; only whether the document handled the command
    // counts. For example, a handled command that is not allowed comes out disabled.
    CommandState state;
    const bool handled = GetDocument().Update(command, state);
    return CommandState{handled && allowed, false};
}

// --- what the editing rules ask of the window ----------------------------------------------

void CVrformView::repaintAll() { invalidate(viewport()->rect()); }

void CVrformView::tellOtherViews(int hint, CObElement* object)
{
    // A pane outside a document frame has no other panes to tell.
    CVrformFrame* frame = documentFrame();
    if (!frame)
        return;
    for (CScalableView* view : frame->views())
        if (view && view != this)
            view->OnUpdate(hint, object);
}

void CVrformView::selectFrameTool(int tool)
{
    // With a main frame, the tool change goes through it instead of straight to this pane.
    if (CMainFrame* frame = mainFrame()) {
        frame->SetTool(tool);
        return;
    }
    // A pane on its own (tests): it is its own frame.
    if (tool != this->tool())
        OnToolChange(tool);
}

void CVrformView::setCaret(std::optional<QPoint> pixel, int height)
{
    // The old caret area is repainted with a one-pixel margin so no trace of it is left.
    if (caret_)
        viewport()->update(caret_->adjusted(-1, -1, 1, 1));
    if (pixel) {
        // The caret is one pixel wide and at least one pixel tall. It starts visible so a moved
        // caret shows at once, rather than after the next blink.
        caret_ = QRect(*pixel, QSize(1, std::max(height, 1)));
        caretVisible_ = true;
        caretBlink_.start();
        viewport()->update(caret_->adjusted(-1, -1, 1, 1));
    } else {
        caret_.reset();
        caretBlink_.stop();
        // Removing the caret also discards any unfinished composition.
        preedit_.clear();
    }
    // The input method works only while a text is being typed into, at the caret.
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImCursorRectangle);
}

void CVrformView::scrollToShow(LogoPoint dot, bool margin)
{
    const QPoint pixel = DotsToPixels(dot);
    const QSize line = margin ? geometry().lineStep() : QSize(0, 0);
    const QRect client = viewport()->rect();
    int dx = 0;
    int dy = 0;
    // The caret is scrolled just into view, plus one line step when margin is set. For a
    // 400-pixel-wide pane with right() at 399, a point at x 420 and a line step of 16, dx is 420 -
    // 399 + 16 = 37; without the margin it is 21.
    if (pixel.x() < client.left())
        dx = pixel.x() - client.left() - line.width();
    else if (pixel.x() > client.right())
        dx = pixel.x() - client.right() + line.width();
    if (pixel.y() < client.top())
        dy = pixel.y() - client.top() - line.height();
    else if (pixel.y() > client.bottom())
        dy = pixel.y() - client.bottom() + line.height();
    scrollBy(dx, dy);
}

void CVrformView::scrollBy(int dx, int dy)
{
    if (dx == 0 && dy == 0)
        return;
    // QScrollBar clamps each value to its range, so near the page edge the pane may scroll less
    // than asked.
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
    // The other panes are aligned after every scroll.
    alignPanes();
}

void CVrformView::alignPanes()
{
    CVrformFrame* frame = documentFrame();
    if (!frame)
        return;
    const auto& views = frame->views();
    // Panes are listed row by row, so row = index / 2 and column = index % 2. For example, pane 1
    // shares its vertical position with pane 0 and its horizontal position with pane 3.
    const auto here = std::find(views.begin(), views.end(), this) - views.begin();
    for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(views.size()); ++i) {
        CScalableView* other = views[static_cast<std::size_t>(i)];
        if (!other || other == this)
            continue;
        if (i / 2 == here / 2)  // same row
            other->verticalScrollBar()->setValue(verticalScrollBar()->value());
        if (i % 2 == here % 2)  // same column
            other->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    }
}

void CVrformView::movePointerTo(LogoPoint dot)
{
    // The dot is first converted to viewport pixels and then to screen coordinates.
    QCursor::setPos(viewport()->mapToGlobal(DotsToPixels(dot)));
}

void CVrformView::showReady()
{
    if (CMainFrame* frame = mainFrame())
        frame->ShowIdleMessage();
}

// --- hints, tools, painting ------------------------------------------------------------------

void CVrformView::OnUpdate(int hint, CObElement* object)
{
    const bool objectHint = hint & (HINT_OBJECT_CHANGED | HINT_PROPERTIES_CHANGED | HINT_TOGGLE_MARKS);
    if (!(hint & HINT_OBJECT_CHANGED) && (hint & HINT_PROPERTIES_CHANGED))
        editing_.ForgetNewObjects();
    // Objects that no longer exist are forgotten on every hint, before the base class repaints.
    editing_.ForgetMissingObjects();
    CScalableView::OnUpdate(hint, object);
    // Only a zoom hint that carries none of the object bits goes on to recentre the caret.
    if (objectHint || !(hint & HINT_ZOOM_CHANGED))
        return;
    // Zoomed while typing: the caret comes to the middle of the pane.
    if (const std::optional<LogoPoint> caret = editing_.CaretDot()) {
        // The pane's visible span in dots is measured at the new zoom. In a pane 200 dots wide, a
        // caret at x 150 gives a left edge of 50, while a caret at x 40 is clamped to 0.
        const LogoPoint corner = PixelsToDots(QPoint(0, 0));
        const LogoPoint far = PixelsToDots(QPoint(viewport()->width(), viewport()->height()));
        ScrollToPosition({std::max(caret->x - (far.x - corner.x) / 2, 0),
                          std::max(caret->y - (far.y - corner.y) / 2, 0)});
        // The caret's pixel position is recomputed after the scroll.
        editing_.RefreshCaret();
    }
}

void CVrformView::scrollContentsBy(int dx, int dy)
{
    CScalableView::scrollContentsBy(dx, dy);
    // The caret's pixel position depends on the scroll position, so it is refreshed after every
    // scroll.
    editing_.RefreshCaret();
}

void CVrformView::OnToolChange(int tool)
{
    CScalableView::OnToolChange(tool);
    // The base class takes the new tool first; editing_ then reacts to it.
    editing_.OnToolChange(tool);
}

void CVrformView::OnDraw(DrawDevice& device, const QRect& clip)
{
    CScalableView::OnDraw(device, clip);
    // What is shown on top (a drag's outlines, the typed text's selection) is shown again
    // where the document is repainted, so that inverting it later takes it away.
    editing_.DrawOverlay(device);
}

void CVrformView::paintEvent(QPaintEvent* event)
{
    CScalableView::paintEvent(event);
    // The caret and any composition are painted straight onto the viewport, not into the surface,
    // so they never disturb the inverted marks there. They show only while this pane has focus.
    if (!caret_ || !hasFocus())
        return;
    QPainter painter(viewport());
    if (!preedit_.isEmpty()) {
        // The composition is not part of the text yet: shown underlined on white at the caret.
        QFont font = painter.font();
        // The font is three quarters of the caret height, with a minimum of 8: a 20-pixel caret
        // gives 15, and an 8-pixel caret gives 8 instead of 6.
        font.setPixelSize(std::max(caret_->height() * 3 / 4, 8));
        font.setUnderline(true);
        painter.setFont(font);
        const QRect box(caret_->topLeft(),
                        QSize(QFontMetrics(font).horizontalAdvance(preedit_) + 2, caret_->height()));
        painter.fillRect(box, Qt::white);
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, preedit_);
    } else if (caretVisible_) {
        painter.fillRect(*caret_, Qt::black);
    }
}

// --- mouse ----------------------------------------------------------------------------------

void CVrformView::updateCursor(LogoPoint dot)
{
    // editing_ picks the cursor shape. A main frame maps it to its own cursors; without one, only
    // the I-beam and the arrow are told apart.
    const int shape = editing_.CursorAt(dot);
    if (const CMainFrame* frame = mainFrame())
        viewport()->setCursor(frame->cursor(shape));
    else
        viewport()->setCursor(shape == CURSOR_IBEAM ? Qt::IBeamCursor : Qt::ArrowCursor);
}

void CVrformView::mousePressEvent(QMouseEvent* event)
{
    const LogoPoint dot = dotAt(event->position());
    if (event->button() == Qt::RightButton) {
        // Before the menu opens, every view of the document gets HINT_REPAINT through the host.
        // The menu then runs modally and is deleted when it closes.
        GetDocument().host().UpdateAllViews(GetDocument(), HINT_REPAINT, nullptr);
        std::unique_ptr<QMenu> menu(ContextMenu());
        menu->exec(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // The cursor shape is not changed while a press is already in progress.
    if (!editing_.pressed())
        updateCursor(dot);
    editing_.MousePress(dot, event->modifiers() & Qt::ShiftModifier);
    // The press position is kept for auto-scrolling.
    lastPointer_ = event->position().toPoint();
}

bool CVrformView::scrollTowardsPointer()
{
    const QRect client = viewport()->rect();
    const QPoint p = lastPointer_;
    const QPoint before(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QSize line = geometry().lineStep();
    int dx = 0;
    int dy = 0;
    // The left and top edges use <=, so a pointer on column 0 or row 0 already scrolls; the right
    // and bottom edges need the pointer past the last pixel.
    if (p.x() <= client.left())
        dx = -line.width();
    else if (p.x() > client.right())
        dx = line.width();
    if (p.y() <= client.top())
        dy = -line.height();
    else if (p.y() > client.bottom())
        dy = line.height();
    scrollBy(dx, dy);
    // The result is true only if a bar actually moved. At the end of the range it is false, and
    // that stops the timer.
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()) != before;
}

void CVrformView::keepScrolling()
{
    // The timer stops once the button is released or nothing more can be scrolled.
    if (!editing_.pressed() || !scrollTowardsPointer()) {
        autoScroll_.stop();
        return;
    }
    // After a scroll, the same pixel lies over a different dot, so the drag is moved to it.
    editing_.MouseMove(dotAt(lastPointer_));
}

void CVrformView::mouseMoveEvent(QMouseEvent* event)
{
    lastPointer_ = event->position().toPoint();
    if (!editing_.pressed()) {
        // Without a pressed button, a move is a hover: editing_ sees it and the cursor shape is
        // updated.
        editing_.MouseMove(dotAt(event->position()));
        updateCursor(dotAt(event->position()));
        return;
    }
    // The timer starts only when this move has already scrolled, and it keeps going while the
    // pointer stays outside.
    if (scrollTowardsPointer() && !autoScroll_.isActive())
        autoScroll_.start();
    editing_.MouseMove(dotAt(event->position()));
}

void CVrformView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Releasing the button ends any auto-scroll.
    autoScroll_.stop();
    editing_.MouseRelease(dotAt(event->position()));
    updateCursor(dotAt(event->position()));
}

void CVrformView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        editing_.DoubleClick(dotAt(event->position()));
}

// --- keyboard and input method ----------------------------------------------------------------

bool CVrformView::scrollKey(int key, bool typing)
{
    const QSize line = geometry().lineStep();
    const QSize page = geometry().pageStep();
    // Page Up, Page Down, Up and Down scroll even while typing. Left and Right scroll only outside
    // a text, and while typing they are reported as not handled.
    switch (key) {
    case Qt::Key_PageUp:
        scrollBy(0, -page.height());
        return true;
    case Qt::Key_PageDown:
        scrollBy(0, page.height());
        return true;
    case Qt::Key_Up:
        scrollBy(0, -line.height());
        return true;
    case Qt::Key_Down:
        scrollBy(0, line.height());
        return true;
    case Qt::Key_Left:
        if (!typing)
            scrollBy(-line.width(), 0);
        return !typing;
    case Qt::Key_Right:
        if (!typing)
            scrollBy(line.width(), 0);
        return !typing;
    default:
        return false;
    }
}

void CVrformView::keyPressEvent(QKeyEvent* event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // editing_ gets the key first; only keys it declines are tried as scroll keys.
    if (editing_.KeyDown(event->key(), event->count(), shift) ||
        scrollKey(event->key(), editing_.inTextEntry())) {
        event->accept();
        return;
    }
    // Keys held with Ctrl, Alt or Meta are not typed as text.
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!command && editing_.inTextEntry() && !event->text().isEmpty()) {
        // Characters arrive as their bytes in the text's code page, a double-byte one as its
        // lead byte and then its trail byte.
        const std::string bytes =
            Utf8ToBytes(editing_.textEntry().codePage(), event->text().toStdString());
        // Each byte is a separate call, so a double-byte character arrives as two calls.
        for (const char byte : bytes)
            editing_.Character(static_cast<std::uint8_t>(byte));
        event->accept();
        return;
    }
    // Keys that nobody used go to the base class.
    CScalableView::keyPressEvent(event);
}

void CVrformView::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty())
        editing_.CommitText(event->commitString());
    // The composition is kept only while a text is being typed; otherwise it is cleared.
    preedit_ = editing_.inTextEntry() ? event->preeditString() : QString();
    // The whole viewport is repainted, because the composition box can grow or shrink.
    viewport()->update();
    event->accept();
}

QVariant CVrformView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        // The input method is enabled exactly while a text is being typed.
        return editing_.inTextEntry();
    case Qt::ImCursorRectangle:
        // An empty rectangle is reported while there is no caret.
        return caret_ ? QVariant(*caret_) : QVariant(QRect());
    default:
        return CScalableView::inputMethodQuery(query);
    }
}

void CVrformView::focusInEvent(QFocusEvent* event)
{
    CScalableView::focusInEvent(event);
    editing_.FocusIn();
    const CVrformDoc& doc = GetDocument();
    // Gaining focus also sends the document's size and zoom to the host's status display.
    GetDocument().host().UpdateStatus(doc.LogoSize().width(), doc.LogoSize().height(),
                                      doc.ZoomPercent());
}

void CVrformView::focusOutEvent(QFocusEvent* event)
{
    CScalableView::focusOutEvent(event);
    editing_.FocusOut();
}

// --- commands -----------------------------------------------------------------------------

QMenu* CVrformView::ContextMenu()
{
    auto* menu = new QMenu(this);
    CVrformFrame* frame = documentFrame();
    CMainFrame* main = mainFrame();
    // The enabled state of each item is computed once, when the menu is built, through this view,
    // its document, its frame and the main window.
    const CommandRoute route{this, &GetDocument(), frame, main};
    const std::pair<int, const char*> items[] = {
        {ID_EDIT_CUT, QT_TR_NOOP("Cu&t")},
        {ID_EDIT_COPY, QT_TR_NOOP("&Copy")},
        {ID_EDIT_PASTE, QT_TR_NOOP("&Paste")},
        {0, nullptr},
        {ID_COORDINATES, QT_TR_NOOP("Setting Point...")},
        {0, nullptr},
        {ID_BRING_TO_FRONT, QT_TR_NOOP("Bring to Front")},
        {ID_SEND_TO_BACK, QT_TR_NOOP("Send to Back")},
        {0, nullptr},
        {ID_TEXT_PROPERTY, QT_TR_NOOP("Text Property...")},
        {ID_IMAGE_PROPERTY, QT_TR_NOOP("Image Property...")},
    };
    for (const auto& [command, text] : items) {
        // An entry without text stands for a separator.
        if (!text) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(tr(text));
        action->setData(command);
        action->setEnabled(route.Update(command).enabled);
        // With a main frame, the choice is routed through it; a pane on its own runs the command
        // itself.
        connect(action, &QAction::triggered, this, [this, command] {
            if (CMainFrame* frame = mainFrame())
                frame->Route(command);
            else
                Execute(command);
        });
    }
    // The caller owns the menu.
    return menu;
}

void CVrformView::setClipboard(QMimeData* data)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The clipboard takes ownership of the data it is given.
    if (data)
        clipboard->setMimeData(data);
    else
        clipboard->clear();  // no memory for the block: nothing is left on it
}

void CVrformView::paste()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return;
    // Pasted objects are placed at the dot under the pane's top-left corner. The callback turns
    // offered picture data into a picture only when editing_ asks for one.
    editing_.Paste(*data, PixelsToDots(QPoint(0, 0)), [this](const QMimeData& offered) {
        PastedPicture pasted = PastePicture(this, offered);
        return EditingController::OfferedPicture{std::move(pasted.picture), pasted.width,
                                                 pasted.height};
    });
}

void CVrformView::insertImage()
{
    // Every insertion starts from an empty file name.
    QString fileName;
    CVrformDoc& doc = GetDocument();
    int mode = doc.defaultImageMode();
    // The tool switches to select before the dialog opens, even if the insertion is then
    // cancelled.
    selectFrameTool(ID_TOOL_SELECT);
    std::optional<InsertedPicture> inserted =
        InsertPictureFromFile(this, fileName, mode, doc.LogoSize().width());
    if (!inserted)
        return;
    editing_.InsertPicture(std::move(inserted->picture), inserted->size.width,
                           inserted->size.height,
                           static_cast<std::uint16_t>(std::max(inserted->drawingMode, 0)), false);
}

void CVrformView::runCoordinates()
{
    const CoordinatesRequest request = editing_.Coordinates();
    CoordinatesValues values;
    // The subject rectangle and its limits are copied into the dialog's fields one by one.
    values.x1 = request.subject.left;
    values.y1 = request.subject.top;
    values.x2 = request.subject.right;
    values.y2 = request.subject.bottom;
    values.minX = request.limits.left;
    values.minY = request.limits.top;
    values.maxX = request.limits.right;
    values.maxY = request.limits.bottom;
    // Only a confirmed dialog moves the subject, and only its top-left corner (x1, y1) is used.
    if (RunCoordinatesDialog(this, values))
        editing_.PlaceAt({values.x1, values.y1});
}

}  // namespace vrn
