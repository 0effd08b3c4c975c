#pragma once
// A framed panel that shows a picture one printer dot per device pixel, on white, clipped to
// the inside of its frame. The picture is read on every paint, so the panel follows whatever
// the tool state holds.

#include "imaging/Bitmap.h"

#include <QFrame>

#include <functional>

namespace vrn {

class PreviewPanel : public QFrame {
    Q_OBJECT
public:
    using PictureSource = std::function<const Bitmap*()>;

    PreviewPanel(PictureSource picture, QSize size, QWidget* parent = nullptr);

    // Width of the panel in device pixels: what the pipeline sizes its pictures for (it
    // takes one pixel of frame off each side).
    int deviceWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureSource picture_;
};

}  // namespace vrn
