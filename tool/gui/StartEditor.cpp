/*
 * Looks for the editor program beside the running tool and runs it as a child process. A local
 * event loop waits until the editor ends, so the caller's window stays painted but disabled
 * meanwhile. If the editor cannot start, a message is shown and 0 is returned.
 */
#include "tool/gui/StartEditor.h"

#include "tool/ToolStrings.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>

namespace vrn {

std::string EditorPathBesideTool()
{
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/vrnledit");
    const QFileInfo editor(path);
    // Empty when the path is missing, is a folder or is not executable.
    return editor.isFile() && editor.isExecutable() ? path.toStdString() : std::string();
}

int StartEditor(QWidget* window, const std::string& editorPath, const QStringList& arguments)
{
    window->setEnabled(false);
    QProcess editor;
    QEventLoop wait;
    bool failedToStart = false;
    QObject::connect(&editor, &QProcess::finished, &wait, &QEventLoop::quit);
    // Only FailedToStart ends the wait here; other errors still lead to finished, which quits the
    // loop itself.
    QObject::connect(&editor, &QProcess::errorOccurred, &wait, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            failedToStart = true;
            wait.quit();
        }
    });
    editor.start(QString::fromStdString(editorPath), arguments);
    // The error may already have been reported while starting.
    if (!failedToStart && editor.state() != QProcess::NotRunning)
        wait.exec();
    else if (editor.state() == QProcess::NotRunning && editor.error() == QProcess::FailedToStart)
        failedToStart = true;
    window->setEnabled(true);
    if (failedToStart) {
        ShowMessage(IDS_CANNOT_INITIALISE);
        return 0;
    }
    window->raise();
    window->activateWindow();
    return 1;
}

}  // namespace vrn
