#pragma once
// The editor's own pictures: tool bar buttons (16 x 16) and the resize cursors (32 x 32,
// black and white), drawn here rather than kept as files.

#include <QCursor>
#include <QIcon>

namespace vrn {

// The button picture of a command on the "Standard" or "Drawing" bar; a null icon for others.
QIcon CommandIcon(int command);

// The editor's cursors by number: 17 diagonal top-left/bottom-right, 18 diagonal
// top-right/bottom-left, 19 horizontal, 20 vertical, 22 line end-point handle.
QCursor EditorCursor(int number);

}  // namespace vrn
