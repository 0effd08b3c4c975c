#pragma once
// CVrformApp: the editor's process. It lets only one editor run per user, makes the main
// window, opens or creates what the command line asks for, keeps the recent-file list, and
// handles New, Open, the recent files, About and Exit.

#include "editor/EditorCommands.h"
#include "editor/gui/VrformFrame.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace vrn {

class CMainFrame;
class CVrformDoc;
class SingleInstance;

class CVrformApp : public QObject, public CommandTarget {
    Q_OBJECT
public:
    CVrformApp();
    ~CVrformApp() override;

    // Start-up; false when this process is to end at once (another editor runs, or the main
    // window could not be made). `commandLine` is the text after the program name.
    bool InitInstance(const QString& commandLine);
    // Writes what is kept at exit (the main window's settings, the recent files).
    void ExitInstance();

    CMainFrame* mainFrame() const { return mainFrame_.get(); }

    // Panes are made by this; the editing view replaces the plain one here.
    const ViewFactory& viewFactory() const { return viewFactory_; }
    void setViewFactory(ViewFactory factory) { viewFactory_ = std::move(factory); }

    // "File > New": a new document, sized by the pending size or the Logo Size dialog.
    CVrformDoc* NewDocument();
    // Opens `path`, or shows the window that has it open already; null on failure.
    CVrformDoc* OpenDocument(const QString& path);
    void ProcessCommandLine(const QString& commandLine);

    const QStringList& recentFiles() const { return recentFiles_; }
    void AddRecentFile(const QString& path);

private:
    void registerCommands();
    void OnFileOpen();
    void OpenRecentFile(int index);
    void RaiseMainWindow();

    std::unique_ptr<SingleInstance> instance_;
    std::unique_ptr<CMainFrame> mainFrame_;
    ViewFactory viewFactory_;
    QStringList recentFiles_;
    int untitledCount_ = 0;
};

}  // namespace vrn
