#pragma once
// CSpinArrows: the small arrow-button control right of a number field. Pressing a half
// notifies the dialog once, and again every 50 ms after 400 ms while the pointer stays on that
// half; the pressed arrow flashes inverted for each notification.

#include <QTimer>
#include <QWidget>

class QPainter;

namespace vrn {

class CSpinArrows : public QWidget {
    Q_OBJECT
public:
    // The notifications, numbered as the dialogs have always known them.
    enum Arrow : int { ArrowUp = 0x0401, ArrowDown = 0x0402, ArrowLeft = 0x0403, ArrowRight = 0x0404 };

    static constexpr int kWidth = 15;
    // Margin inside which a press counts.
    static constexpr int kPressInset = 3;
    static constexpr int kRestoreMs = 200;
    static constexpr int kStartRepeatMs = 400;
    static constexpr int kRepeatMs = 50;
    static constexpr int kRepeatRestoreMs = 25;

    // Up above down (every number field of the editor), or left and right.
    explicit CSpinArrows(Qt::Orientation orientation = Qt::Vertical, QWidget* parent = nullptr);

    Qt::Orientation orientation() const { return orientation_; }
    // Whether the pressed arrow is shown inverted right now.
    bool showsInverted() const { return inverted_; }
    QSize sizeHint() const override;

signals:
    void arrowPressed(int arrow);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The rectangle of the half that `arrow` occupies, inside the frame.
    QRect halfRect(int arrow) const;
    void press(QPoint point);
    void notify();
    void setInverted(bool inverted);
    void repeatTick();
    // Button up, or the press taken away (hidden, disabled, window deactivated).
    void stopTracking();
    void drawTriangle(QPainter& painter, int arrow, const QColor& colour) const;

    Qt::Orientation orientation_;
    int pressedArrow_ = 0;       // 0 while nothing is pressed
    bool inverted_ = false;
    QRect pressedHalf_;
    QPoint pointer_;
    QTimer restoreTimer_;
    QTimer startRepeatTimer_;
    QTimer repeatTimer_;
};

}  // namespace vrn
