#pragma once
// Starting the logo editor from the tool and waiting for it to end with the tool's window
// disabled but still painted.

#include <QStringList>

#include <string>

class QWidget;

namespace vrn {

// The editor beside the tool's own program ("vrnledit"); "" when there is no such file.
std::string EditorPathBesideTool();

// Disables `window`, runs `editorPath` with `arguments` and waits until it ends while the
// window's events are still handled; then enables and raises the window. 1 when the editor
// ran, 0 (after message 26) when it could not be started.
int StartEditor(QWidget* window, const std::string& editorPath, const QStringList& arguments);

}  // namespace vrn
