#pragma once
// The wait cursor for the length of a blocking operation (file, printer and library calls all
// run on the window's thread).

#include <QApplication>
#include <QCursor>

namespace vrn {

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { restore(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    // Back to the normal cursor before the guard ends (before a message box, say).
    void restore()
    {
        if (active_)
            QApplication::restoreOverrideCursor();
        active_ = false;
    }

private:
    bool active_ = true;
};

}  // namespace vrn
