#pragma once
// CMainFrame: the editor's main window. It holds the document windows, the menus, the
// "Standard" and "Drawing" tool bars, the status bar with the logo size, the zoom and the lock
// indicators, the cursors,
// the current drawing tool, and the settings every document reads and updates. It routes each
// command from the active view through its document and frame to itself and the application,
// and sets every command's enabled and ticked state whenever the program is idle.

#include "editor/EditorCommands.h"
#include "editor/EditorSettings.h"
#include "editor/VrformDoc.h"
#include "platform/KeyboardLocks.h"
#include "platform/gui/ImgChooseFile.h"

#include <QMainWindow>

#include <functional>
#include <map>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QToolBar;

namespace vrn {

class CScalableView;
class CVrformApp;
class CVrformFrame;

class CMainFrame : public QMainWindow, public CommandTarget, public DocumentHost {
    Q_OBJECT
public:
    // Reads the settings held from construction on.
    explicit CMainFrame(CVrformApp& app);
    // Writes the settings (default font, colour, zoom, grid, templates).
    ~CMainFrame() override;

    // The window's parts: placement, bars, status bar, default font, cursors, bar state.
    bool Create();

    EditorSettings& settings() { return settings_; }
    int currentTool() const { return currentTool_; }
    // Makes `tool` current; a different one is first announced to every view.
    void SetTool(int tool);
    const QCursor& cursor(int number) const;

    // Shows a document in a window of its own; the window owns it.
    CVrformFrame* AddDocument(std::unique_ptr<CVrformDoc> document);
    std::vector<CVrformFrame*> frames() const;
    CVrformFrame* activeFrame() const;
    CScalableView* activeView() const;
    CVrformFrame* frameOf(const CVrformDoc& document) const;
    // Closes every document window, asking to save each modified one; false when one stays.
    bool CloseAllDocuments();

    // Routing and the idle update.
    bool Route(int command);
    void UpdateCommandStates();
    QAction* action(int command) const;
    // Pane 0's message.
    void SetMessageText(const QString& text);
    // Pane 0's message while nothing else is said: "Ready".
    void ShowIdleMessage();
    QString statusSizeText() const;
    QString statusZoomText() const;
    // The panes right of the message, left to right, as shown.
    QStringList statusPaneTexts() const;
    // Shows the lock keys' state in the indicator panes that are still indicators.
    void RefreshIndicators();
    QToolBar* standardBar() const { return standardBar_; }
    QToolBar* drawingBar() const { return drawingBar_; }

    // How Save As and Open ask for a file; tests put a scripted one here.
    FileChooser chooseFile = ImgChooseFile;
    // Where the indicators learn the lock keys' state; tests put a fixed one here.
    std::function<KeyboardLocks()> readLocks = [] { return ReadKeyboardLocks(); };

    // DocumentHost.
    void UpdateAllViews(CVrformDoc& document, int hint, CObElement* object) override;
    void UpdateStatus(int width, int height, int zoomPercent) override;
    bool AskLogoSize(int& width, int& height) override;
    bool AskGrid(GridAttributes& grid, int logoWidth, int logoHeight) override;
    bool AskTextProperty(TextPropertyValues& values, int screenDpi) override;
    bool AskImageProperty(ImagePropertyValues& values) override;
    bool AskSavePath(QString& path) override;
    void RepaintAllDocuments() override;
    void FileUsed(const QString& path) override;
    QSize ScreenResolution() override;

    // The menus for a window with or without a document.
    void BuildMenus(bool withDocument);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createActions();
    void createStatusPanes();
    QToolBar* createBar(const QString& title, int number, std::initializer_list<int> commands);
    void registerCommands();
    void subWindowActivated(QMdiSubWindow* window);
    void RestorePlacement();
    WindowPlacement CurrentPlacement() const;

    CVrformApp& app_;
    EditorSettings settings_;
    int currentTool_ = ID_TOOL_SELECT;
    std::map<int, QCursor> cursors_;
    std::map<int, QAction*> actions_;
    QMdiArea* mdi_ = nullptr;
    QToolBar* standardBar_ = nullptr;
    QToolBar* drawingBar_ = nullptr;
    QLabel* sizePane_ = nullptr;
    // Pane 2 starts as the first lock indicator (kana in a Japanese run, else caps lock) and
    // becomes the zoom pane at the first status update; a Japanese run keeps caps lock as pane 3.
    QLabel* zoomPane_ = nullptr;
    QLabel* capsPane_ = nullptr;
    bool zoomPaneIsIndicator_ = true;
    bool menusWithDocument_ = false;
    bool menusBuilt_ = false;
};

}  // namespace vrn
