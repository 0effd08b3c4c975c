#pragma once
// "ZOOM": the logo as the printer will print it, one printer dot per device pixel, with
// scroll bars when it does not fit, titled with its size and ink rates.

#include "imaging/Bitmap.h"
#include "tool/ToolState.h"

#include <QDialog>
#include <QImage>

#include <cstdint>

class QScrollBar;
class QStyle;

namespace vrn {

// The window-frame sizes the opening size is measured in, from the style.
struct PreviewMetrics {
    int captionButtonWidth = 18;
    int captionButtonHeight = 18;
    int menuBarHeight = 20;
};
PreviewMetrics PreviewMetricsOf(const QStyle* style);

// The size the window opens with for a picture of `picture` pixels: about 300 x 300 with room
// for the scroll bars the picture needs, or just the picture when it is smaller.
QSize PreviewWindowSize(QSize picture, const PreviewMetrics& metrics);

class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    PreviewWindow(const Bitmap& picture, int dpi, const std::uint32_t colours[2], QWidget* owner);

    QScrollBar* horizontalBar() const { return horizontal_; }
    QScrollBar* verticalBar() const { return vertical_; }
    QWidget* panel() const { return panel_; }
    QPoint scrollPosition() const { return position_; }
    // The picture's size on the screen (device pixels over the device pixel ratio).
    QSize pictureSize() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupScrollBars();
    void paintPanel();

    QImage image_;
    QWidget* panel_ = nullptr;
    QScrollBar* horizontal_ = nullptr;
    QScrollBar* vertical_ = nullptr;
    QPoint position_;
};

// "&Preview...": prepares the printer picture and shows the window modally over `owner`;
// message 15 and no window when there is no picture.
void ShowPreviewWindow(QWidget* owner, ToolState& state);

}  // namespace vrn
