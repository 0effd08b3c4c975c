/*
 * Runs the editor's main window, which holds a multi-document area of CVrformFrame windows, menus,
 * two tool bars and a status bar. createActions makes one QAction per command from the two menu
 * tables and the accelerator list, and menus, bars and shortcuts share it. A trigger calls Route,
 * which hands the command to a CommandRoute built on the active view, document and frame. Before
 * the event loop blocks, UpdateCommandStates asks that route for each command's state and swaps
 * the menu set when document windows appear or all go. Create must follow the constructor, because
 * it makes the area, the actions and the bars that the other members use.
 */
#include "editor/gui/MainFrame.h"

#include "editor/CommandPrompts.h"
#include "editor/EditorMessages.h"
#include "editor/gui/EditorArtwork.h"
#include "editor/gui/ScalableView.h"
#include "editor/gui/VrformApp.h"
#include "editor/gui/VrformFrame.h"
#include "editor/gui/dialogs/EditorDialogs.h"
#include "platform/Language.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>

namespace vrn {

namespace {

// Menu entries: a command and its text, a separator (0), or a sub-menu.
struct MenuItem {
    // An entry without text is a separator. An entry with text and a sub-menu opens the sub-menu,
    // and its command is not used.
    int command = 0;
    const char* text = nullptr;
    std::vector<MenuItem> submenu = {};
};
struct Menu {
    const char* title;
    std::vector<MenuItem> items;
};

// The menus' texts are marked for the catalogue here and translated where the menus are built
// (MenuText).
const std::vector<Menu>& MenusWithoutDocument()
{
    // This set is shown while no document frame is active; UpdateCommandStates switches between
    // the two sets. ID_FILE_MRU_FIRST stands for the whole list of recent files.
    static const std::vector<Menu> menus{
        {QT_TRANSLATE_NOOP("vrn::CMainFrame", "&File"),
         {{ID_FILE_NEW, QT_TRANSLATE_NOOP("vrn::CMainFrame", "&New...\tCtrl+N")},
          {ID_FILE_OPEN, QT_TRANSLATE_NOOP("vrn::CMainFrame", "&Open...\tCtrl+O")},
          {},
          {ID_FILE_MRU_FIRST, QT_TRANSLATE_NOOP("vrn::CMainFrame", "Recently used files")},
          {},
          {ID_APP_EXIT, QT_TRANSLATE_NOOP("vrn::CMainFrame", "E&xit")}}},
        {QT_TRANSLATE_NOOP("vrn::CMainFrame", "&View"),
         {{0,
           QT_TRANSLATE_NOOP("vrn::CMainFrame", "&Tool Bar"),
           {{ID_VIEW_STANDARD_BAR, QT_TRANSLATE_NOOP("vrn::CMainFrame", "St&andard")},
            {ID_VIEW_DRAWING_BAR, QT_TRANSLATE_NOOP("vrn::CMainFrame", "&Figure")}}},
          {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("vrn::CMainFrame", "&Status Bar")}}},
        {QT_TRANSLATE_NOOP("vrn::CMainFrame", "&Help"),
         {{ID_APP_ABOUT, QT_TRANSLATE_NOOP("vrn::CMainFrame", "&About...")}}},
    };
    return menus;
}

const std::vector<Menu>& MenusWithDocument()
{
    static const std::vector<Menu> menus{
        {QT_TRANSLATE_NOOP("vrn::CMainFrame", "&File"),
         {{ID_FILE_NEW, QT_TRANSLATE_NOOP("vrn::CMainFrame", "&New...\tCtrl+N")},
          {ID_FILE_OPEN, QT_TRANSLATE_NOOP("vrn::CMainFrame", "&Open...\tCtrl+O")},
          {ID_FILE_CLOSE, QT_TRANSLATE_NOOP("vrn::CMainFrame", "&Close")},
          {ID_FILE_SAVE, QT_TRANSLATE_NOOP("vrn::CMainFrame", "&Save\tCtrl+S")},
          {ID_FILE_SAVE_AS, QT_TRANSLATE_NOOP("vrn::CMainFrame", "Save &As...")},
          {},
          {ID_LOGO_SIZE, QT_TRANSLATE_NOOP("vrn::CMainFrame", "&Logo Size...")},
          {},
          {ID_FILE_MRU_FIRST, QT_TRANSLATE_NOOP("vrn::CMainFrame", "Recently used files")},
          {},
          {ID_APP_EXIT, QT_TRANSLATE_NOOP("vrn::CMainFrame", "E&xit")}}},
        {QT_TRANSLATE_NOOP("vrn::CMainFrame", "&Edit"),
         {{ID_EDIT_UNDO, QT_TRANSLATE_NOOP("vrn::CMainFrame", "&Undo\tCtrl+Z")},
          {},
          {ID_EDIT_CUT, QT_TRANSLATE_NOOP("vrn::CMainFrame", "Cu&t\tCtrl+X")},
          {ID_EDIT_COPY, QT_TRANSLATE_NOOP("vrn::CMainFrame", "C&opy\tCtrl+C")},
          {ID_EDIT_PASTE, QT_TRANSLATE_NOOP("vrn::CMainFrame", "&Paste\tCtrl+V")},
          {},
          {ID_EDIT_SELECT_ALL, QT_TRANSLATE_NOOP("vrn::CMainFrame", "Select Al&l\tCtrl+A")},
          {ID_TOOL_SELECT, QT_TRANSLATE_NOOP("vrn::CMainFrame", "Select an o&bject\tCtrl+S")}}},
        {QT_TRANSLATE_NOOP("vrn::CMainFrame", "&View"),
         {{ID_ZOOM_IN, QT_TRANSLATE_NOOP("vrn::CMainFrame", "Zoom &In\tF7")},
          {ID_ZOOM_OUT, QT_TRANSLATE_NOOP("vrn::CMainFrame", "Zoom &Out\tSHIFT+F7")},
          {},
          {0,
           QT_TRANSLATE_NOOP("vrn::CMainFrame", "&Tool Bar"),
           {{ID_VIEW_STANDARD_BAR, QT_TRANSLATE_NOOP("vrn::CMainFrame", "&Standard")},
            {ID_VIEW_DRAWING_BAR, QT_TRANSLATE_NOOP("vrn::CMainFrame", "&Drawing")}}},
          {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("vrn::CMainFrame", "&Status Bar")},
          {},
          {ID_DISPLAY_GRIDS, QT_TRANSLATE_NOOP("vrn::CMainFrame", "&Display Grids")},
          {ID_SNAP_TO_GRID, QT_TRANSLATE_NOOP("vrn::CMainFrame", "Snap to Grid")},
          {ID_GRID_SETTINGS, QT_TRANSLATE_NOOP("vrn::CMainFrame", "&Grid Settings...")}}},
        {QT_TRANSLATE_NOOP("vrn::CMainFrame", "&Tool"),
         {{0,
           QT_TRANSLATE_NOOP("vrn::CMainFrame", "&Insertion"),
           {{ID_TOOL_TEXT, QT_TRANSLATE_NOOP("vrn::CMainFrame", "&Text")},
            {ID_TOOL_IMAGE, QT_TRANSLATE_NOOP("vrn::CMainFrame", "I&mage...")}}},
          {ID_TEXT_PROPERTY, QT_TRANSLATE_NOOP("vrn::CMainFrame", "&Text Property...")},
          {ID_IMAGE_PROPERTY, QT_TRANSLATE_NOOP("vrn::CMainFrame", "I&mage Property...")},
          {},
          {ID_COORDINATES, QT_TRANSLATE_NOOP("vrn::CMainFrame", "&Coordinates...\tF9")},
          {},
          {ID_BRING_TO_FRONT, QT_TRANSLATE_NOOP("vrn::CMainFrame", "Bring to &Front\tCtrl+K")},
          {ID_SEND_TO_BACK, QT_TRANSLATE_NOOP("vrn::CMainFrame", "Send to &Back\tCtrl+L")}}},
        {QT_TRANSLATE_NOOP("vrn::CMainFrame", "&Window"),
         {{ID_WINDOW_CASCADE, QT_TRANSLATE_NOOP("vrn::CMainFrame", "&Cascade")},
          {ID_WINDOW_TILE_HORZ, QT_TRANSLATE_NOOP("vrn::CMainFrame", "&Tile Horizontal")},
          {ID_WINDOW_ARRANGE, QT_TRANSLATE_NOOP("vrn::CMainFrame", "&Arrange Icon")}}},
        {QT_TRANSLATE_NOOP("vrn::CMainFrame", "&Help"),
         {{ID_APP_ABOUT, QT_TRANSLATE_NOOP("vrn::CMainFrame", "&About VARNO QX Color LOGO Editor...")}}},
    };
    return menus;
}

// The keyboard accelerators; some commands have two.
const std::vector<std::pair<int, const char*>>& Accelerators()
{
    // Pairs rather than a map, so one command can appear twice; createActions merges them into one
    // list of shortcuts per action, for example Copy on both Ctrl+C and Ctrl+Insert. The text
    // after a tab in the menu tables is only shown; the keys that work are the ones listed here.
    static const std::vector<std::pair<int, const char*>> keys{
        {ID_EDIT_SELECT_ALL, "Ctrl+A"}, {ID_EDIT_COPY, "Ctrl+C"}, {ID_EDIT_COPY_OBJECT, "Ctrl+D"},
        {ID_BRING_TO_FRONT, "Ctrl+K"}, {ID_SEND_TO_BACK, "Ctrl+L"}, {ID_FILE_NEW, "Ctrl+N"},
        {ID_FILE_OPEN, "Ctrl+O"}, {ID_FILE_SAVE, "Ctrl+S"}, {ID_EDIT_PASTE, "Ctrl+V"},
        {ID_EDIT_UNDO, "Alt+Backspace"}, {ID_EDIT_DELETE, "Delete"}, {ID_EDIT_CUT, "Shift+Delete"},
        {ID_NEXT_PANE, "F6"}, {ID_PREV_PANE, "Shift+F6"}, {ID_ZOOM_IN, "F7"}, {ID_ZOOM_OUT, "Shift+F7"},
        {ID_COORDINATES, "F9"}, {ID_EDIT_COPY, "Ctrl+Insert"}, {ID_EDIT_PASTE, "Shift+Insert"},
        {ID_EDIT_CUT, "Ctrl+X"}, {ID_EDIT_UNDO, "Ctrl+Z"},
    };
    return keys;
}

// Commands whose menu entry carries a tick.
bool Tickable(int command)
{
    // These actions are made checkable, and UpdateCommandStates sets their tick from the state
    // each command reports.
    switch (command) {
    case ID_TOOL_SELECT:
    case ID_TOOL_TEXT:
    case ID_TOOL_IMAGE:
    case ID_DISPLAY_GRIDS:
    case ID_SNAP_TO_GRID:
    case ID_VIEW_STANDARD_BAR:
    case ID_VIEW_DRAWING_BAR:
    case ID_VIEW_STATUS_BAR:
        return true;
    default:
        return false;
    }
}

// A menu text of the tables above in the language of the run.
QString MenuText(const char* text) { return QCoreApplication::translate("vrn::CMainFrame", text); }

QString ToolTipOf(const char* text)
{
    // Example: "&Save\tCtrl+S" gives "Save", and "&New...\tCtrl+N" gives "New". Without a tab,
    // indexOf gives -1 and left keeps the whole text.
    QString tip = MenuText(text);
    tip = tip.left(tip.indexOf(QLatin1Char('\t')));
    // A Japanese entry carries its access key in brackets behind the text ("保存(&S)"); the
    // bracket goes with it, or the tip would read "保存(S)".
    static const QRegularExpression bracketedKey(QStringLiteral("\\(&[^)]\\)"));
    tip.remove(bracketedKey);
    tip.remove(QLatin1Char('&'));
    if (tip.endsWith(QStringLiteral("...")))
        tip.chop(3);
    return tip;
}

void AddItems(QMenu* menu, const std::vector<MenuItem>& items, const std::map<int, QAction*>& actions,
              const QStringList& recentFiles)
{
    for (const MenuItem& item : items) {
        // A separator is told apart by its missing text, not by command 0, which sub-menu holders
        // have too.
        if (!item.text) {
            menu->addSeparator();
        } else if (!item.submenu.empty()) {
            AddItems(menu->addMenu(MenuText(item.text)), item.submenu, actions, recentFiles);
        } else if (item.command == ID_FILE_MRU_FIRST && !recentFiles.isEmpty()) {
            for (int i = 0; i < recentFiles.size(); ++i)
                menu->addAction(actions.at(ID_FILE_MRU_FIRST + i));
        } else {
            // at throws for a command without an action; createActions makes one for every entry
            // of both tables.
            QAction* action = actions.at(item.command);
            action->setText(MenuText(item.text));
            menu->addAction(action);
        }
    }
}

}  // namespace

CMainFrame::CMainFrame(CVrformApp& app) : app_(app)
{
    setWindowTitle(QString::fromLatin1(EditorCaption()));
    // Settings are loaded here, so settings_ is filled before Create builds anything.
    LoadFrameSettings(EditorSettingsStore(), settings_);
    // This only stores the handlers and state lambdas; the handlers use the bars and the area, so
    // they must not run before Create has made them.
    registerCommands();
}

CMainFrame::~CMainFrame()
{
    // The document windows go after this part of the object; their last activation must not
    // reach it.
    if (mdi_)
        mdi_->disconnect(this);
    QSettings store = EditorSettingsStore();
    // settings_ goes back to the store here; closeEvent writes the bar state and the placement.
    SaveFrameSettings(store, settings_);
}

bool CMainFrame::Create()
{
    mdi_ = new QMdiArea;
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);
    // An activation retitles the main window and refreshes the status panes for the new document.
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) { subWindowActivated(w); });
    // The actions must exist before any bar, because createBar looks them up with actions_.at.
    createActions();

    RestorePlacement();
    standardBar_ = createBar(tr("Standard"), ID_VIEW_STANDARD_BAR,
                             {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_EDIT_CUT, ID_EDIT_COPY,
                              ID_EDIT_PASTE, 0, ID_BRING_TO_FRONT, ID_SEND_TO_BACK});
    standardBar_->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    addToolBar(Qt::TopToolBarArea, standardBar_);

    createStatusPanes();

    LoadDefaultFont(EditorSettingsStore(), settings_);
    // The drawn cursors keep EditorCursor's numbers; 0 and 1 are the system arrow and I-beam.
    for (int number : {17, 18, 19, 20, 22})
        cursors_[number] = EditorCursor(number);
    cursors_[0] = QCursor(Qt::ArrowCursor);
    cursors_[1] = QCursor(Qt::IBeamCursor);

    drawingBar_ = createBar(tr("Drawing"), ID_VIEW_DRAWING_BAR, {ID_TOOL_SELECT, ID_TOOL_TEXT, ID_TOOL_IMAGE});
    drawingBar_->setIconSize(QSize(16, 16));
    drawingBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Every button on the drawing bar gets the same fixed size.
    for (QAction* tool : drawingBar_->actions())
        if (QWidget* button = drawingBar_->widgetForAction(tool))
            button->setFixedSize(23, 22);
    addToolBar(Qt::RightToolBarArea, drawingBar_);

    // restoreState finds the bars by object name, so it runs only after both createBar calls.
    restoreState(LoadToolBarState(EditorSettingsStore()));
    // Menus start without a document; UpdateCommandStates switches them once a document frame is
    // active.
    BuildMenus(false);

    // aboutToBlock fires each time the loop runs out of events, so enabled and ticked states
    // follow every change without being pushed.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { UpdateCommandStates(); });
    return true;
}

namespace {

// Marked for the translation catalogue here; tr translates them where a pane shows them.
const char* const kCapsIndicator = QT_TRANSLATE_NOOP("vrn::CMainFrame", "CAP");
const char* const kKanaIndicator = QT_TRANSLATE_NOOP("vrn::CMainFrame", "KANA");

// An indicator pane is as wide as its text and blank while its lock is off.
QLabel* IndicatorPane(const QString& name, const QString& text)
{
    auto* pane = new QLabel;
    pane->setObjectName(name);
    // The minimum width comes from the indicator's text, so the pane keeps its width while blank.
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(text) + 2 * pane->margin() + 4);
    pane->setAlignment(Qt::AlignCenter);
    return pane;
}

}  // namespace

void CMainFrame::createStatusPanes()
{
    sizePane_ = new QLabel;
    sizePane_->setObjectName(QStringLiteral("pane%1").arg(ID_PANE_LOGO_SIZE));
    statusBar()->addPermanentWidget(sizePane_);
    // This pane starts as a lock indicator (KANA in a Japanese interface, CAP otherwise) until
    // UpdateStatus turns it into the zoom pane for good.
    zoomPane_ = IndicatorPane(QStringLiteral("pane%1").arg(ID_PANE_ZOOM),
                              tr(IsJapaneseUi() ? kKanaIndicator : kCapsIndicator));
    statusBar()->addPermanentWidget(zoomPane_);
    // Only a Japanese interface gets a separate CAP pane; elsewhere capsPane_ stays null and the
    // zoom pane carries CAP.
    if (IsJapaneseUi()) {
        capsPane_ = IndicatorPane(QStringLiteral("paneCaps"), tr(kCapsIndicator));
        statusBar()->addPermanentWidget(capsPane_);
    }
    ShowIdleMessage();
    RefreshIndicators();
    // The lights change while other windows have the focus too, so they are looked at often.
    auto* indicatorTimer = new QTimer(this);
    connect(indicatorTimer, &QTimer::timeout, this, [this] { RefreshIndicators(); });
    indicatorTimer->start(300);
}

void CMainFrame::RefreshIndicators()
{
    const KeyboardLocks locks = readLocks();
    const auto show = [this](QLabel* pane, bool on, const char* text) {
        // A lock that is off leaves the pane blank instead of showing its word.
        const QString shown = on ? tr(text) : QString();
        if (pane->text() != shown)
            pane->setText(shown);
    };
    // Once UpdateStatus has run, the zoom pane holds the zoom percent and is left alone. When
    // capsPane_ exists, the zoom pane shows the Kana lock.
    if (zoomPaneIsIndicator_)
        show(zoomPane_, capsPane_ ? locks.kanaLock : locks.capsLock, capsPane_ ? kKanaIndicator : kCapsIndicator);
    if (capsPane_)
        show(capsPane_, locks.capsLock, kCapsIndicator);
}

QStringList CMainFrame::statusPaneTexts() const
{
    QStringList texts;
    // Panes that do not exist give no entry: capsPane_ outside a Japanese interface, or all three
    // before createStatusPanes.
    for (const QLabel* pane : {sizePane_, zoomPane_, capsPane_})
        if (pane)
            texts << pane->text();
    return texts;
}

QToolBar* CMainFrame::createBar(const QString& title, int number, std::initializer_list<int> commands)
{
    auto* bar = new QToolBar(title, this);
    // The title doubles as the object name that saveState and restoreState use to find the bar.
    bar->setObjectName(title);
    // barNumber holds the View command that shows or hides this bar.
    bar->setProperty("barNumber", number);
    for (int command : commands) {
        if (command == 0)
            bar->addSeparator();
        else
            bar->addAction(actions_.at(command));
    }
    return bar;
}

void CMainFrame::createActions()
{
    const auto make = [this](int command) {
        // The slot is a reference into actions_, so a new action is stored there at once. A
        // command listed more than once, in both tables or in a table and the accelerators, gets a
        // single action.
        QAction*& slot = actions_[command];
        if (slot)
            return slot;
        slot = new QAction(this);
        slot->setData(command);
        // Tickable commands become checkable; the tick itself comes from UpdateCommandStates.
        slot->setCheckable(Tickable(command));
        slot->setIcon(CommandIcon(command));
        slot->setStatusTip(PromptOf(command).statusText);
        // Every trigger goes through Route, so whichever document is active at that moment decides
        // what the command acts on.
        connect(slot, &QAction::triggered, this, [this, command] { Route(command); });
        return slot;
    };
    for (const auto* menus : {&MenusWithoutDocument(), &MenusWithDocument()})
        for (const Menu& menu : *menus) {
            // The table with a document is walked second, so its texts replace the first table's
            // where both list a command; AddItems sets the texts again when the menus are built.
            std::function<void(const std::vector<MenuItem>&)> walk = [&](const std::vector<MenuItem>& items) {
                for (const MenuItem& item : items) {
                    if (!item.submenu.empty())
                        walk(item.submenu);
                    else if (item.text) {
                        QAction* action = make(item.command);
                        action->setText(MenuText(item.text));
                        const QString tip = PromptOf(item.command).toolTip;
                        // A prompt's own tool tip wins; otherwise the menu text, trimmed by
                        // ToolTipOf, is used.
                        action->setToolTip(tip.isEmpty() ? ToolTipOf(item.text) : tip);
                    }
                }
            };
            walk(menu.items);
        }
    // This makes actions for the further recent-file slots, which no table lists.
    for (int i = 0; i < kRecentFileCount; ++i)
        make(ID_FILE_MRU_FIRST + i);
    std::map<int, QList<QKeySequence>> keys;
    for (const auto& [command, key] : Accelerators())
        keys[command].append(QKeySequence(QString::fromLatin1(key)));
    for (const auto& [command, sequences] : keys) {
        // make returns the existing action for a command that has a menu entry, so the key and the
        // entry trigger the same action. Commands with no menu entry, such as ID_EDIT_DELETE or
        // ID_NEXT_PANE, get their action here.
        QAction* action = make(command);
        action->setShortcuts(sequences);
        // Accelerators work whichever menu is shown, in any pane of any document.
        addAction(action);
    }
}

void CMainFrame::BuildMenus(bool withDocument)
{
    menusWithDocument_ = withDocument;
    menusBuilt_ = true;
    // The menus go with their entries; the commands' actions stay, shared by both sets.
    for (QAction* entry : menuBar()->actions())
        if (QMenu* menu = entry->menu())
            menu->deleteLater();
    menuBar()->clear();
    const QStringList recent = app_.recentFiles();
    // Only the first recent.size() slots get a name; the others keep their old text, and AddItems
    // never adds them.
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* entry = actions_.at(ID_FILE_MRU_FIRST + i);
        if (i < recent.size()) {
            QString shown = recent[i];
            // Example: a 40-character path shows as "..." followed by its last 27 characters, 30
            // in all.
            if (shown.size() > 30)
                shown = QStringLiteral("...") + shown.right(27);
            // The leading & makes the slot's number its access key.
            entry->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        }
    }
    for (const Menu& menu : withDocument ? MenusWithDocument() : MenusWithoutDocument())
        AddItems(menuBar()->addMenu(MenuText(menu.title)), menu.items, actions_, recent);
}

void CMainFrame::registerCommands()
{
    // Each tool command is ticked while it is the current tool, so the three act as one choice.
    for (int tool : {ID_TOOL_SELECT, ID_TOOL_TEXT, ID_TOOL_IMAGE})
        OnCommand(tool, [this, tool] { SetTool(tool); },
                  [this, tool] { return CommandState{true, currentTool_ == tool}; });
    // Each toggle inverts the bar's visibility, and the state lambda reads it back for the tick.
    OnCommand(ID_VIEW_STANDARD_BAR, [this] { standardBar_->setVisible(!standardBar_->isVisible()); },
              [this] { return CommandState{true, standardBar_ && standardBar_->isVisible()}; });
    OnCommand(ID_VIEW_DRAWING_BAR, [this] { drawingBar_->setVisible(!drawingBar_->isVisible()); },
              [this] { return CommandState{true, drawingBar_ && drawingBar_->isVisible()}; });
    OnCommand(ID_VIEW_STATUS_BAR, [this] { statusBar()->setVisible(!statusBar()->isVisible()); },
              [this] { return CommandState{true, statusBar()->isVisible()}; });
    // These commands are enabled only while activeFrame finds a document frame.
    const auto withDocument = [this] { return CommandState{activeFrame() != nullptr, false}; };
    OnCommand(ID_FILE_CLOSE, [this] { mdi_->closeActiveSubWindow(); }, withDocument);
    OnCommand(ID_WINDOW_CASCADE, [this] { mdi_->cascadeSubWindows(); }, withDocument);
    OnCommand(ID_WINDOW_TILE_HORZ, [this] { mdi_->tileSubWindows(); }, withDocument);
    OnCommand(ID_WINDOW_ARRANGE, [this] { mdi_->tileSubWindows(); }, withDocument);
    OnCommand(ID_NEXT_PANE, [this] { mdi_->activateNextSubWindow(); }, withDocument);
    OnCommand(ID_PREV_PANE, [this] { mdi_->activatePreviousSubWindow(); }, withDocument);
}

void CMainFrame::SetTool(int tool)
{
    // Views are told only of a real change; picking the current tool again sends nothing.
    // currentTool_ still holds the old tool while they are told.
    if (tool != currentTool_)
        for (CVrformFrame* frame : frames())
            for (CScalableView* view : frame->views())
                view->OnToolChange(tool);
    currentTool_ = tool;
}

const QCursor& CMainFrame::cursor(int number) const
{
    const auto found = cursors_.find(number);
    // An unknown number gets one static arrow, so the returned reference stays valid after the
    // call.
    static const QCursor arrow(Qt::ArrowCursor);
    return found != cursors_.end() ? found->second : arrow;
}

CVrformFrame* CMainFrame::AddDocument(std::unique_ptr<CVrformDoc> document)
{
    CVrformDoc* doc = document.get();
    // The frame is handed the document. WA_DeleteOnClose below makes closing the window delete the
    // frame.
    auto* frame = new CVrformFrame(std::move(document), app_.viewFactory(), currentTool_);
    QMdiSubWindow* window = mdi_->addSubWindow(frame);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(doc->title());
    window->setWindowIcon(CommandIcon(ID_FILE_NEW));
    // The filter sends the window's Close event through eventFilter, which asks to save changes
    // first.
    window->installEventFilter(this);
    // Example: a 576 x 200 logo opens a 636 x 260 window; the size never exceeds 700 x 500.
    window->resize(std::min(doc->LogoSize().width() + 60, 700), std::min(doc->LogoSize().height() + 60, 500));
    window->show();
    frame->views()[0]->setFocus();
    UpdateStatus(doc->LogoSize().width(), doc->LogoSize().height(), doc->ZoomPercent());
    return frame;
}

std::vector<CVrformFrame*> CMainFrame::frames() const
{
    std::vector<CVrformFrame*> result;
    if (mdi_)
        for (QMdiSubWindow* window : mdi_->subWindowList())
            if (auto* frame = qobject_cast<CVrformFrame*>(window->widget()))
                result.push_back(frame);
    return result;
}

CVrformFrame* CMainFrame::activeFrame() const
{
    QMdiSubWindow* window = mdi_ ? mdi_->activeSubWindow() : nullptr;
    // Qt reports no active sub-window while the main window itself is inactive. The current
    // sub-window then stands in, so commands still reach the last document.
    if (!window && mdi_ && !mdi_->subWindowList().isEmpty())
        window = mdi_->currentSubWindow();
    return window ? qobject_cast<CVrformFrame*>(window->widget()) : nullptr;
}

CScalableView* CMainFrame::activeView() const
{
    CVrformFrame* frame = activeFrame();
    return frame ? frame->activeView() : nullptr;
}

CVrformFrame* CMainFrame::frameOf(const CVrformDoc& document) const
{
    // Frames are matched by the document's address, not by its path or title.
    for (CVrformFrame* frame : frames())
        if (&frame->document() == &document)
            return frame;
    return nullptr;
}

bool CMainFrame::CloseAllDocuments()
{
    // Windows close in list order, and the first refusal stops the loop; those already closed stay
    // closed.
    for (QMdiSubWindow* window : mdi_->subWindowList())
        if (!window->close())
            return false;
    return true;
}

bool CMainFrame::Route(int command)
{
    CScalableView* view = activeView();
    CVrformFrame* frame = activeFrame();
    // View, document and frame may each be null when no document window exists; the route decides
    // per command what that means.
    const CommandRoute route{view, frame ? &frame->document() : nullptr, frame, this, &app_};
    return route.Execute(command);
}

void CMainFrame::UpdateCommandStates()
{
    CScalableView* view = activeView();
    CVrformFrame* frame = activeFrame();
    const CommandRoute route{view, frame ? &frame->document() : nullptr, frame, this, &app_};
    for (const auto& [command, action] : actions_) {
        const CommandState state = route.Update(command);
        // An action is changed only where its state differs from the reported one.
        if (action->isEnabled() != state.enabled)
            action->setEnabled(state.enabled);
        if (action->isCheckable() && action->isChecked() != state.checked)
            action->setChecked(state.checked);
    }
    // menusBuilt_ keeps this from building menus before Create's BuildMenus. After that, the menu
    // set follows whether a frame is active.
    if (menusBuilt_ && menusWithDocument_ != (frame != nullptr))
        BuildMenus(frame != nullptr);
}

QAction* CMainFrame::action(int command) const
{
    const auto found = actions_.find(command);
    return found != actions_.end() ? found->second : nullptr;
}

void CMainFrame::SetMessageText(const QString& text) { statusBar()->showMessage(text); }

void CMainFrame::ShowIdleMessage() { SetMessageText(tr("Ready")); }

QString CMainFrame::statusSizeText() const { return sizePane_ ? sizePane_->text() : QString(); }

QString CMainFrame::statusZoomText() const { return zoomPane_ ? zoomPane_->text() : QString(); }

void CMainFrame::UpdateAllViews(CVrformDoc& document, int hint, CObElement* object)
{
    if (CVrformFrame* frame = frameOf(document))
        frame->UpdateAllViews(hint, object);
}

void CMainFrame::UpdateStatus(int width, int height, int zoomPercent)
{
    if (!sizePane_)
        return;
    // A width or height of 0 or less leaves the old size text.
    if (width > 0 && height > 0)
        sizePane_->setText(tr("%1 x %2 dot").arg(width).arg(height));
    // From the first call on, the zoom pane shows the zoom, and RefreshIndicators no longer writes
    // to it.
    zoomPaneIsIndicator_ = false;
    // The indicator's minimum width and centring are dropped, so the percent sits at the left.
    zoomPane_->setMinimumWidth(0);
    zoomPane_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    zoomPane_->setText(QStringLiteral("%1%").arg(zoomPercent));
}

bool CMainFrame::AskLogoSize(int& width, int& height) { return RunLogoSizeDialog(this, width, height); }

bool CMainFrame::AskGrid(GridAttributes& grid, int logoWidth, int logoHeight)
{
    // Any non-zero style counts as intersections only and comes back as 1.
    GridDialogValues values{grid.style != 0, grid.colour, grid.x, grid.y};
    if (!RunGridDialog(this, values, logoWidth, logoHeight))
        return false;
    grid = {static_cast<std::uint16_t>(values.onlyIntersection ? 1 : 0), values.colour,
            static_cast<std::uint16_t>(values.xSpacing), static_cast<std::uint16_t>(values.ySpacing)};
    return true;
}

bool CMainFrame::AskTextProperty(TextPropertyValues& values, int screenDpi)
{
    return RunTextPropertyDialog(this, values, screenDpi);
}

bool CMainFrame::AskImageProperty(ImagePropertyValues& values) { return RunImagePropertyDialog(this, values); }

bool CMainFrame::AskSavePath(QString& path)
{
    ImgFileDialog dialog;
    dialog.open = false;
    dialog.title = tr("Save As").toStdString();
    dialog.filter = tr("Logo Files (*.QLF)~*.QLF~").toStdString();
    dialog.defaultExtension = "QLF";
    dialog.extensions = "QLF";
    dialog.overwritePrompt = true;
    const QFileInfo proposal(path);
    dialog.initialName = proposal.fileName().toStdString();
    // Only an absolute path proposes a folder; a bare name leaves the dialog's own default folder.
    if (proposal.isAbsolute())
        dialog.initialFolder = proposal.absolutePath().toStdString();
    // On cancel, path keeps the proposal it came in with.
    if (!chooseFile(this, dialog, InvalidFileNameText().toStdString()))
        return false;
    path = QString::fromStdString(dialog.path);
    return true;
}

void CMainFrame::RepaintAllDocuments()
{
    for (CVrformFrame* frame : frames())
        frame->UpdateAllViews(HINT_REPAINT, nullptr);
}

void CMainFrame::FileUsed(const QString& path)
{
    app_.AddRecentFile(path);
    // Every window is retitled, since saving under a new name changes a document's title.
    for (QMdiSubWindow* window : mdi_->subWindowList())
        if (auto* frame = qobject_cast<CVrformFrame*>(window->widget()))
            window->setWindowTitle(frame->document().title());
    // Run again for the active window so that the main caption and the status panes match it.
    subWindowActivated(mdi_->activeSubWindow());
}

QSize CMainFrame::ScreenResolution()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QSize(96, 96);
    return QSize(qRound(screen->logicalDotsPerInchX()), qRound(screen->logicalDotsPerInchY()));
}

void CMainFrame::subWindowActivated(QMdiSubWindow* window)
{
    // This is null when the last window has closed or the widget is not a document frame; the
    // caption then shows the program's name alone.
    auto* frame = window ? qobject_cast<CVrformFrame*>(window->widget()) : nullptr;
    if (!frame) {
        setWindowTitle(QString::fromLatin1(EditorCaption()));
        return;
    }
    setWindowTitle(QStringLiteral("%1 - %2").arg(QString::fromLatin1(EditorCaption()), frame->document().title()));
    const CVrformDoc& doc = frame->document();
    UpdateStatus(doc.LogoSize().width(), doc.LogoSize().height(), doc.ZoomPercent());
}

bool CMainFrame::event(QEvent* event)
{
    // A command's status sentence ends when the pointer leaves its entry or button; the bar
    // then says "Ready" again instead of falling silent.
    if (event->type() == QEvent::StatusTip && static_cast<QStatusTipEvent*>(event)->tip().isEmpty()) {
        ShowIdleMessage();
        return true;
    }
    return QMainWindow::event(event);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    // When SaveModified returns false, the event is ignored and consumed, so the window stays
    // open. Its close() then returns false, which stops CloseAllDocuments.
    if (event->type() == QEvent::Close)
        if (auto* window = qobject_cast<QMdiSubWindow*>(watched))
            if (auto* frame = qobject_cast<CVrformFrame*>(window->widget()))
                if (!frame->document().SaveModified()) {
                    event->ignore();
                    return true;
                }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    QSettings store = EditorSettingsStore();
    // Bar state and placement are stored before any document is asked, so they are saved even if
    // closing is then cancelled.
    SaveToolBarState(store, saveState());
    SaveWindowPlacement(store, CurrentPlacement());
    if (!CloseAllDocuments()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void CMainFrame::RestorePlacement()
{
    const std::optional<WindowPlacement> placement = LoadWindowPlacement(EditorSettingsStore());
    if (!placement)
        return;
    // The stored right and bottom lie one past the window, while a QRect built from two points
    // includes its bottom-right corner; hence the - 1. Example: left 100 and right 900 give a
    // width of 800.
    setGeometry(QRect(QPoint(placement->left, placement->top), QPoint(placement->right - 1, placement->bottom - 1)));
}

WindowPlacement CMainFrame::CurrentPlacement() const
{
    // For a maximised or minimised window, normalGeometry is its size before that change, and this
    // is what gets stored; geometry is used when normalGeometry is invalid.
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    WindowPlacement placement;
    placement.left = normal.left();
    placement.top = normal.top();
    // The inverse of RestorePlacement: QRect's right is the last dot, while the store's right is
    // one past it.
    placement.right = normal.right() + 1;
    placement.bottom = normal.bottom() + 1;
    return placement;
}

}  // namespace vrn
