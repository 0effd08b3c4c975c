/*
 * Runs the editor's process from start to exit. InitInstance first claims the single-instance lock
 * and returns false at once if another editor holds it. Otherwise it styles the dialogs, loads the
 * recent files, makes and shows the main window and handles the command line. Only after all that
 * does it start listening for later editors. The commands registered in the constructor send New,
 * Open, the recent-file entries, About and Exit to the methods below. New and opened documents are
 * handed to the main frame, while the recent-file list stays here until ExitInstance writes it
 * back.
 */
#include "editor/gui/VrformApp.h"

#include "editor/CommandLine.h"
#include "editor/EditorMessages.h"
#include "editor/VrformDoc.h"
#include "editor/gui/AboutDialog.h"
#include "editor/gui/MainFrame.h"
#include "editor/gui/ScalableView.h"
#include "editor/gui/SingleInstance.h"
#include "editor/gui/VrformView.h"

#include <QApplication>
#include <QFileInfo>
#include <QMdiSubWindow>

namespace vrn {

namespace {

// Dialogs and message boxes of the editor are light grey with black text.
const char* const kDialogStyle = "QDialog, QMessageBox { background-color: rgb(192, 192, 192); color: black; }";

}  // namespace

// By default every pane is a CVrformView; setViewFactory can replace this before any document
// window is made.
CVrformApp::CVrformApp()
    : viewFactory_([](CVrformDoc& document, QWidget* parent) { return new CVrformView(document, parent); })
{
    registerCommands();
}

CVrformApp::~CVrformApp() = default;

bool CVrformApp::InitInstance(const QString& commandLine)
{
    instance_ = std::make_unique<SingleInstance>(QStringLiteral("vrnledit"));
    // A false Acquire means another editor holds the lock and has already been asked to come
    // forward. mainFrame_ is still null then, so ExitInstance skips saving.
    if (!instance_->Acquire())
        return false;
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
        application->setStyleSheet(QString::fromLatin1(kDialogStyle));
    // The list is read once here and kept in memory; changes are written back only in
    // ExitInstance.
    recentFiles_ = LoadRecentFiles(EditorSettingsStore());

    mainFrame_ = std::make_unique<CMainFrame>(*this);
    if (!mainFrame_->Create())
        return false;
    mainFrame_->show();
    // A blank or whitespace-only command line leaves the editor with an empty main window.
    if (!commandLine.trimmed().isEmpty())
        ProcessCommandLine(commandLine);
    // Listening starts last. A later editor that starts before this point finds the lock taken but
    // cannot connect, so it ends without raising this window.
    instance_->Listen([this] { RaiseMainWindow(); });
    return true;
}

void CVrformApp::ExitInstance()
{
    // An editor that never got its window (another one runs) has nothing of its own to keep.
    if (mainFrame_) {
        // Resetting the main frame destroys its document windows before the recent files are
        // written to a fresh settings store.
        mainFrame_.reset();
        QSettings store = EditorSettingsStore();
        SaveRecentFiles(store, recentFiles_);
    }
    // The destructor of SingleInstance closes the server and unlocks the lock file, so the next
    // editor to start becomes the first.
    instance_.reset();
}

void CVrformApp::RaiseMainWindow()
{
    if (!mainFrame_)
        return;
    // A minimised window is restored first, then raised and activated.
    if (mainFrame_->isMinimized())
        mainFrame_->showNormal();
    mainFrame_->raise();
    mainFrame_->activateWindow();
}

void CVrformApp::registerCommands()
{
    OnCommand(ID_FILE_NEW, [this] { NewDocument(); });
    OnCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
    // Entry ids count from ID_FILE_MRU_FIRST, so ID_FILE_MRU_FIRST + 2 opens recentFiles_[2]. With
    // two files in the list, that entry and all later ones are disabled.
    OnCommandRange(ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST, [this](int id) { OpenRecentFile(id - ID_FILE_MRU_FIRST); },
                   [this](int id) { return CommandState{id - ID_FILE_MRU_FIRST < recentFiles_.size(), false}; });
    OnCommand(ID_APP_ABOUT, [this] {
        AboutDialog about(mainFrame_.get());
        about.exec();
    });
    OnCommand(ID_APP_EXIT, [this] { mainFrame_->close(); });
}

CVrformDoc* CVrformApp::NewDocument()
{
    auto document = std::make_unique<CVrformDoc>(mainFrame_->settings(), mainFrame_.get());
    // The number shown is one past untitledCount_, so the first new document is titled "Logo
    // Document1".
    document->SetTitle(QStringLiteral("Logo Document%1").arg(untitledCount_ + 1));
    // On failure the document is dropped and the counter is not advanced, so the next attempt
    // reuses the same number.
    if (!document->OnNewDocument())
        return nullptr;
    ++untitledCount_;
    CVrformDoc* created = document.get();
    // The main frame takes ownership; the returned pointer stays valid only while that frame keeps
    // the document.
    mainFrame_->AddDocument(std::move(document));
    return created;
}

CVrformDoc* CVrformApp::OpenDocument(const QString& path)
{
    // Paths are compared as absolute paths, so a relative name from the command line matches a
    // window opened by its full path. The comparison is plain string equality.
    const QString wanted = QFileInfo(path).absoluteFilePath();
    for (CVrformFrame* frame : mainFrame_->frames())
        if (QFileInfo(frame->document().pathName()).absoluteFilePath() == wanted) {
            // A document that is already open is not loaded twice: its sub-window and active pane
            // get the focus, and the existing document is returned.
            if (auto* window = qobject_cast<QMdiSubWindow*>(frame->parentWidget()))
                window->setFocus();
            frame->activeView()->setFocus();
            return &frame->document();
        }
    auto document = std::make_unique<CVrformDoc>(mainFrame_->settings(), mainFrame_.get());
    // A document that fails to open is destroyed here and never reaches the main frame.
    if (!document->OnOpenDocument(wanted))
        return nullptr;
    CVrformDoc* opened = document.get();
    mainFrame_->AddDocument(std::move(document));
    return opened;
}

void CVrformApp::ProcessCommandLine(const QString& commandLine)
{
    bool tooLong = false;
    const EditorCommandLine request = ParseEditorCommandLine(commandLine, &tooLong);
    // A too-long command line only adds this message; the parsed action below is still carried
    // out.
    if (tooLong)
        ShowEditorMessage(tr("Cannot open the file."));
    switch (request.action) {
    case EditorCommandLine::Action::Open:
        OpenDocument(request.path);
        break;
    case EditorCommandLine::Action::New:
        // The size from the command line becomes the pending size that NewDocument uses.
        SetPendingLogoSize(request.width, request.height);
        NewDocument();
        break;
    case EditorCommandLine::Action::None:
        break;
    }
}

void CVrformApp::OnFileOpen()
{
    ImgFileDialog dialog;
    dialog.title = tr("Open").toStdString();
    dialog.filter = tr("Logo Files (*.QLF)~*.QLF~").toStdString();
    dialog.defaultExtension = "QLF";
    dialog.extensions = "QLF";
    // Only a confirmed choice is opened.
    if (mainFrame_->chooseFile(mainFrame_.get(), dialog, InvalidFileNameText().toStdString()))
        OpenDocument(QString::fromStdString(dialog.path));
}

void CVrformApp::OpenRecentFile(int index)
{
    // A command for an index past the end of the list does nothing.
    if (index >= recentFiles_.size())
        return;
    const QString path = recentFiles_[index];
    if (!OpenDocument(path)) {
        // An entry that no longer opens is removed, including any duplicates of it. The menus are
        // rebuilt for whether a document window is active, so the entry disappears at once.
        recentFiles_.removeAll(path);
        mainFrame_->BuildMenus(mainFrame_->activeFrame() != nullptr);
    }
}

void CVrformApp::AddRecentFile(const QString& path)
{
    // The path is stored in absolute form, so one file keeps one entry however it was named.
    vrn::AddRecentFile(recentFiles_, QFileInfo(path).absoluteFilePath());
    if (mainFrame_)
        mainFrame_->BuildMenus(mainFrame_->activeFrame() != nullptr);
}

}  // namespace vrn
