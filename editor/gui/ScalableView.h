#pragma once
// CScalableView: a document window's pane. It shows the logo page at the document's zoom,
// scrolls over it, and paints the page edges, the shadow, the grid, the objects back to
// front and the selection marks. The editing view derives from it: Qt's mouse and keyboard
// handlers stay virtual, and the conversions between dots and the pane's pixels are public.
//
// What is on the screen is kept in a surface image, so that objects can invert pixels on it
// (outlines, selection marks) the way they would on a window; a repaint request renders the
// area from the document and then shows the surface.

#include "editor/EditorCommands.h"
#include "editor/ScrollGeometry.h"
#include "logo/DrawDevice.h"
#include "logo/ObjectHost.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QRegion>

namespace vrn {

class CObElement;
class CVrformDoc;

class CScalableView : public QAbstractScrollArea, public ObjectHost, public CommandTarget {
    Q_OBJECT
public:
    explicit CScalableView(CVrformDoc& document, QWidget* parent = nullptr);

    CVrformDoc& GetDocument() const { return document_; }

    // The page of `width` x `height` dots at 1:1, then the zoom; both update the bars and
    // repaint.
    void SetScrollSizes(int width, int height);
    void SetZoom(int numerator, int denominator);
    const ScrollGeometry& geometry() const { return geometry_; }

    QPoint GetDeviceScrollPosition() const;
    // Scrolls so that `dot` is at the top-left corner, as far as the bars' ranges allow.
    void ScrollToPosition(LogoPoint dot);
    void ScrollToDevicePosition(QPoint position);

    // Dots <-> pixels of the pane (viewport) at the current zoom and scroll position.
    DeviceMapping mapping() const;
    QPoint DotsToPixels(LogoPoint dot) const;
    LogoPoint PixelsToDots(QPoint pixel) const;
    // The surface the objects draw on, mapped like the pane.
    DrawDevice device();

    // First attachment to the document: the main frame's current drawing tool, and the page
    // size and zoom of the document.
    virtual void OnInitialUpdate(int currentTool);
    // A document's notification (ViewHint bits, optionally about one object).
    virtual void OnUpdate(int hint, CObElement* object);
    // The main frame's drawing tool changed.
    virtual void OnToolChange(int tool);
    int tool() const { return tool_; }

    // Inverts the selection marks of `object` on the surface: four pixels square at its
    // corners (two for the line kinds), the same size at every zoom; twice removes them.
    void DrawSelectionMarks(const CObElement& object);

    // ObjectHost.
    void invalidate(const QRect& deviceRect) override;
    void surfaceChanged(const QRect& deviceRect) override;

    // The surface as shown, for tests and the screenshot.
    const QImage& surface() const { return surface_; }
    // Renders what is waiting to be repainted into the surface now.
    void RenderPending();

protected:
    // Paints the document into `device` within `clip` (pixels): page, shadow, grid, objects
    // and, when the document shows its selection, the selection marks.
    virtual void OnDraw(DrawDevice& device, const QRect& clip);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    // The wheel neither scrolls nor zooms a document window.
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

    int tool_ = ID_TOOL_SELECT;

private:
    void UpdateBars();
    void InvalidateAll();
    void ChangeZoom();
    void DrawPage(QImage& image, const DeviceMapping& mapping) const;
    void DrawGrid(QImage& image, const DeviceMapping& mapping, const QRect& clip) const;

    CVrformDoc& document_;
    ScrollGeometry geometry_;
    QImage surface_;
    QRegion pending_;
    bool updatingBars_ = false;
};

// The colour of a 0x00BBGGRR value.
QColor ColourOf(std::uint32_t colour);

}  // namespace vrn
