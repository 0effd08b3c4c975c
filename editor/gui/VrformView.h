#pragma once
// CVrformView: the pane in which a logo is edited. It passes the mouse, the keyboard and the
// input method to the editing rules (EditingController) in logo dots, carries out what they
// ask of a window (caret, scrolling, the main frame's tool, the marks on the surface), and
// handles the editing commands: Delete, Coordinates, Insert Image, Cut, Copy, Paste, Undo,
// Select All, Bring to Front, Send to Back, and the context menu.

#include "editor/editing/EditingController.h"
#include "editor/gui/ScalableView.h"

#include <QTimer>

#include <optional>

class QMenu;

namespace vrn {

class CMainFrame;
class CVrformFrame;

class CVrformView : public CScalableView, public EditingWindow {
    Q_OBJECT
public:
    explicit CVrformView(CVrformDoc& document, QWidget* parent = nullptr);

    EditingController& editing() { return editing_; }
    // The caret's rectangle in the pane's pixels, while there is one.
    std::optional<QRect> caret() const { return caret_; }
    // What the input method is composing (not yet in the text).
    const QString& composition() const { return preedit_; }

    void OnUpdate(int hint, CObElement* object) override;
    void OnToolChange(int tool) override;

    // EditingWindow.
    DrawDevice device() override { return CScalableView::device(); }
    void repaintAll() override;
    void drawMarks(const CObElement& object) override { DrawSelectionMarks(object); }
    void flushRepaints() override { RenderPending(); }
    void tellOtherViews(int hint, CObElement* object) override;
    void selectFrameTool(int tool) override;
    void setCaret(std::optional<QPoint> pixel, int height) override;
    void scrollToShow(LogoPoint dot, bool margin) override;
    void takeFocus() override { setFocus(Qt::MouseFocusReason); }
    void movePointerTo(LogoPoint dot) override;
    void showReady() override;

    // The context menu as the right button shows it (built anew each time).
    QMenu* ContextMenu();

protected:
    void OnDraw(DrawDevice& device, const QRect& clip) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void registerCommands();
    CMainFrame* mainFrame() const;
    CVrformFrame* documentFrame() const;
    LogoPoint dotAt(const QPointF& pixel) const { return PixelsToDots(pixel.toPoint()); }
    void updateCursor(LogoPoint dot);
    // Scrolls by whole steps, and the panes beside and below along.
    void scrollBy(int dx, int dy);
    void alignPanes();
    // While a drag holds the pointer outside the pane, the pane scrolls towards it.
    bool scrollTowardsPointer();
    void keepScrolling();
    bool scrollKey(int key, bool typing);
    void insertImage();
    void runCoordinates();
    void paste();
    void setClipboard(QMimeData* data);
    // Text and Image Property belong to the document; enabled here by the view's rules.
    CommandState propertyState(int command, bool allowed) const;

    EditingController editing_;
    std::optional<QRect> caret_;
    QString preedit_;  // what the input method is composing, shown at the caret
    bool caretVisible_ = true;
    QTimer caretBlink_;
    QTimer autoScroll_;
    QPoint lastPointer_;
};

}  // namespace vrn
