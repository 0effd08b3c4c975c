/*
 * Sizes, scrolls and paints the preview dialog. ShowPreviewWindow prepares the picture under a
 * wait cursor, reports a failed preparation or an image that cannot be built, and otherwise runs
 * the dialog modally. The dialog keeps the picture as a QImage tagged with the screen's device
 * pixel ratio, so pictureSize is in logical pixels. PreviewWindowSize picks the opening size from
 * style metrics, and setupScrollBars recomputes the bar ranges and the panel geometry on every
 * resize. Scroll bar changes move position_, and an event filter paints the inner panel with the
 * image shifted by that position.
 */
#include "tool/gui/PreviewWindow.h"

#include "imaging/qt/BitmapImage.h"
#include "tool/Pipeline.h"
#include "tool/ToolStrings.h"
#include "platform/gui/CentreOnScreen.h"
#include "platform/gui/WaitCursor.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyle>

#include <cmath>

namespace vrn {
namespace {

constexpr int kOpeningExtent = 300;

// Rounding up makes a partial logical pixel count as a whole one: 301 device pixels at ratio 2
// give 151.
int logicalLength(int devicePixels, qreal ratio)
{
    return static_cast<int>(std::ceil(devicePixels / ratio));
}

}  // namespace

PreviewMetrics PreviewMetricsOf(const QStyle* style)
{
    PreviewMetrics metrics;
    // The room kept for a scroll bar is one caption-button width, so it must hold one.
    metrics.captionButtonWidth = std::max(style->pixelMetric(QStyle::PM_TitleBarButtonSize),
                                          style->pixelMetric(QStyle::PM_ScrollBarExtent));
    metrics.captionButtonHeight = style->pixelMetric(QStyle::PM_TitleBarHeight);
    // One line of the application font, plus the menu bar's vertical margin and panel width on
    // both top and bottom.
    metrics.menuBarHeight = QFontMetrics(QGuiApplication::font()).height() +
                            2 * style->pixelMetric(QStyle::PM_MenuBarVMargin) +
                            2 * style->pixelMetric(QStyle::PM_MenuBarPanelWidth);
    return metrics;
}

QSize PreviewWindowSize(QSize picture, const PreviewMetrics& m)
{
    // With the default metrics, a 500 x 200 picture opens at 318 x 247. The width is 18 + 300,
    // with a horizontal bar. The height is 200 + 9 + 20, plus 18 for that bar.
    int width = m.captionButtonWidth + kOpeningExtent;
    bool horizontalBar = true;
    // A picture narrower than the opening extent needs no horizontal bar, so the window is the
    // picture's width plus half a button.
    if (picture.width() < width) {
        width = picture.width() + m.captionButtonWidth / 2;
        horizontalBar = false;
    }
    int height = m.menuBarHeight + m.captionButtonHeight + kOpeningExtent;
    // A picture at least as tall as the opening height keeps that height and gets a vertical bar,
    // so the width grows by one button height to hold it.
    if (picture.height() < height)
        height = picture.height() + m.captionButtonHeight / 2 + m.menuBarHeight;
    else
        width += m.captionButtonHeight;
    if (horizontalBar)
        height += m.captionButtonWidth;
    return {width, height};
}

PreviewWindow::PreviewWindow(const Bitmap& picture, int dpi, const std::uint32_t colours[2], QWidget* owner)
    : QDialog(owner), image_(ImageFromBitmap(picture))
{
    setObjectName(QStringLiteral("ZOOM"));
    setWindowTitle(QString::fromStdString(MeasurePrintImage(picture, dpi, colours)));
    // Tagging the image with the window's ratio makes Qt draw one picture pixel per device pixel;
    // pictureSize divides by this same ratio.
    image_.setDevicePixelRatio(devicePixelRatioF());
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("previewPanel"));
    // The panel's paint events are taken over in eventFilter, which draws the picture in place of
    // the plain widget.
    panel_->installEventFilter(this);
    horizontal_ = new QScrollBar(Qt::Horizontal, this);
    vertical_ = new QScrollBar(Qt::Vertical, this);
    const QSize size = pictureSize();
    horizontal_->setSingleStep(1);
    vertical_->setSingleStep(1);
    // A page step is a quarter of the picture, but at least 1, so a tiny picture still gets a
    // valid step.
    horizontal_->setPageStep(std::max(size.width() / 4, 1));
    vertical_->setPageStep(std::max(size.height() / 4, 1));
    // Each scroll moves position_ and repaints only the panel; setupScrollBars blocks these
    // signals while it resets the ranges.
    connect(horizontal_, &QScrollBar::valueChanged, this, [this](int value) {
        position_.setX(value);
        panel_->update();
    });
    connect(vertical_, &QScrollBar::valueChanged, this, [this](int value) {
        position_.setY(value);
        panel_->update();
    });

    resize(PreviewWindowSize(size, PreviewMetricsOf(style())));
    CentreOnScreen(this);
    setupScrollBars();
}

QSize PreviewWindow::pictureSize() const
{
    const qreal ratio = image_.devicePixelRatio();
    return {logicalLength(image_.width(), ratio), logicalLength(image_.height(), ratio)};
}

void PreviewWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    setupScrollBars();
}

// A bar is needed in one direction when the picture is larger than the room left in it,
// which the other direction's bar narrows.
void PreviewWindow::setupScrollBars()
{
    const QSize picture = pictureSize();
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    bool needH = picture.width() > width();
    bool needV = picture.height() > height() - (needH ? extent : 0);
    // A vertical bar can make a horizontal bar necessary. A 390 x 310 picture in a 400 x 300
    // window with 16-pixel bars first needs only the vertical bar. That bar leaves 384 pixels of
    // width, so the horizontal bar is needed too.
    needH = picture.width() > width() - (needV ? extent : 0);
    const QSize client(width() - (needV ? extent : 0), height() - (needH ? extent : 0));

    const auto setUp = [](QScrollBar* bar, bool needed, int pictureLength, int clientLength) {
        // Signals are blocked so range and value changes skip the scroll handlers; position_ is
        // read back from both bars afterwards instead.
        const QSignalBlocker blocker(bar);
        if (needed) {
            // The range covers the hidden overhang, so the largest value puts the picture's far
            // edge at the client's edge; setRange also clamps the current value into it.
            bar->setRange(0, pictureLength - clientLength);
        } else {
            bar->setRange(0, 0);
            bar->setValue(0);
        }
        bar->setVisible(needed);
    };
    setUp(horizontal_, needH, picture.width(), client.width());
    setUp(vertical_, needV, picture.height(), client.height());
    position_ = QPoint(horizontal_->value(), vertical_->value());

    horizontal_->setGeometry(0, client.height(), client.width(), extent);
    vertical_->setGeometry(client.width(), 0, extent, client.height());
    panel_->setGeometry(0, 0, client.width(), client.height());
    panel_->update();
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true stops the panel's own paint handling, so only paintPanel draws it.
    if (watched == panel_ && event->type() == QEvent::Paint) {
        paintPanel();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PreviewWindow::paintPanel()
{
    QPainter painter(panel_);
    const QSize picture = pictureSize();
    // White fills the panel only when the picture leaves part of it uncovered.
    if (picture.width() < panel_->width() || picture.height() < panel_->height())
        painter.fillRect(panel_->rect(), Qt::white);
    // Drawing at the negated scroll position shows the picture starting from that offset.
    painter.drawImage(QPoint(-position_.x(), -position_.y()), image_);
}

void ShowPreviewWindow(QWidget* owner, ToolState& state)
{
    Bitmap picture;
    {
        // The wait cursor covers only the preparation, so it is gone before any message or the
        // modal window appears.
        const WaitCursor wait;
        picture = PrepareZoomImage(state);
    }
    if (!picture) {
        ShowMessage(PreparationFailureMessage());
        return;
    }
    // A picture that cannot become a QImage is reported as lack of memory; the window's
    // constructor converts it again for display.
    if (ImageFromBitmap(picture).isNull()) {
        ShowMessage(IDS_NO_MEMORY);
        return;
    }
    // Without a definition, the resolution passed for the title is 0.
    const int dpi = state.hasDefinition() ? state.definition().selectedResolution() : 0;
    PreviewWindow window(picture, dpi, state.colours, owner);
    window.exec();
}

}  // namespace vrn
