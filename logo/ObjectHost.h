#pragma once
// What drawing objects need from the window that shows them: repaint requests. The editor's
// view provides it; tests record the calls. All rectangles are in device pixels.

#include <QRect>

namespace vrn {

class ObjectHost {
public:
    virtual ~ObjectHost() = default;
    // The area must be repainted from the document (background erased first).
    virtual void invalidate(const QRect& deviceRect) = 0;
    // Pixels of the area were drawn directly onto the device surface and must reach the
    // screen as they are.
    virtual void surfaceChanged(const QRect& deviceRect) = 0;
};

}  // namespace vrn
