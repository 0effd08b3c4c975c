/*
 * Starts the editor application in-process from command lines such as "-w512 -sub" and checks what
 * the user then sees. The checks cover menus and translations, status panes, bars and window
 * state, recent files, and how tool and zoom commands reach views. Each test drives the main frame
 * through Route and UpdateCommandStates, then closes it and calls ExitInstance, which is when
 * settings are written. The fixture points QSettings and XDG_RUNTIME_DIR at a private temporary
 * folder, so the settings file and the single-instance socket belong to one test. The last test
 * starts the built executable twice to check that the second run hands over to the first.
 */
#include "editor/VrformDoc.h"
#include "editor/gui/MainFrame.h"
#include "editor/gui/ScalableView.h"
#include "editor/gui/SingleInstance.h"
#include "editor/gui/VrformApp.h"
#include "editor/gui/VrformFrame.h"
#include "platform/Language.h"
#include "platform/MessageSink.h"
#include "platform/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDeadlineTimer>
#include <QFile>
#include <QMenuBar>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>

namespace vrn {
namespace {

// A private settings file and runtime folder for every test.
class EditorAppTest : public testing::Test {
protected:
    // Redirects INI user settings into folder_/config and gives the run its own runtime folder.
    // Owner-only permissions are set on that folder as the XDG runtime-directory rules require.
    // The old XDG_RUNTIME_DIR is kept for TearDown.
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.filePath(QStringLiteral("config")));
        runtime_ = folder_.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime_);
        QFile::setPermissions(runtime_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        previousRuntime_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime_.toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", previousRuntime_); }

    // Opens the INI file the editor writes under the redirected settings path, so tests can seed
    // it before a run or read it afterwards.
    QSettings settingsFile() const
    {
        return QSettings(folder_.filePath(QStringLiteral("config/VARNO/QX Color LOGO Editor.ini")), QSettings::IniFormat);
    }
    // Returns the menu bar's top-level titles in order. Callers refresh command states first,
    // because the set of menus changes with whether a document is open.
    QStringList menuTitles(const CMainFrame& frame) const
    {
        QStringList titles;
        for (QAction* menu : frame.menuBar()->actions())
            titles << menu->text();
        return titles;
    }

    QTemporaryDir folder_;
    QString runtime_;
    QByteArray previousRuntime_;
};

// Under a Japanese run the menus, their shortcuts and the status bar speak Japanese.
TEST_F(EditorAppTest, MenusAndStatusBarInAJapaneseRun)
{
    // The destructor switches back to English even when an ASSERT leaves the test early, so later
    // tests do not run in Japanese.
    struct EnglishAgain {
        ~EnglishAgain() { InstallTranslations(UiLanguage::English); }
    } englishAgain;
    // InstallTranslations returns the language it actually installed. Japanese comes back only
    // when the build's translation files were found.
    ASSERT_EQ(InstallTranslations(UiLanguage::Japanese, {QStringLiteral(VRN_BUILD_TRANSLATIONS_DIR)}),
              UiLanguage::Japanese);
    CVrformApp editor;
    ASSERT_TRUE(editor.InitInstance(QStringLiteral("-w512 -sub")));
    CMainFrame& frame = *editor.mainFrame();
    frame.UpdateCommandStates();
    EXPECT_EQ(menuTitles(frame), QStringList({QString::fromUtf8("ファイル(&F)"), QString::fromUtf8("編集(&E)"),
                                              QString::fromUtf8("表示(&V)"), QString::fromUtf8("ツール(&T)"),
                                              QString::fromUtf8("ウィンドウ(&W)"), QString::fromUtf8("ヘルプ(&H)")}));
    // An action's text carries its shortcut after a tab.
    EXPECT_EQ(frame.action(ID_FILE_SAVE)->text(), QString::fromUtf8("上書き保存(&S)\tCtrl+S"));
    EXPECT_EQ(frame.action(ID_BRING_TO_FRONT)->text(), QString::fromUtf8("最前面へ移動(&F)\tCtrl+K"));
    EXPECT_EQ(frame.action(ID_FILE_SAVE)->toolTip(), QString::fromUtf8("上書き保存"));
    EXPECT_EQ(frame.action(ID_TOOL_IMAGE)->toolTip(), QString::fromUtf8("イメージ"));
    EXPECT_EQ(frame.action(ID_TOOL_SELECT)->statusTip(), QString::fromUtf8("描画オブジェクトを選択します"));
    EXPECT_EQ(frame.statusSizeText(), QString::fromUtf8("512 x 340 ドット"));
}

// Before any document the pane after the size is a lock indicator: caps lock, or kana lock in
// a Japanese run, which has caps lock as a fourth pane. The first status update makes that pane
// the zoom; the Japanese caps-lock pane stays and keeps following the key.
TEST_F(EditorAppTest, TheLockIndicatorsUntilTheZoomTakesTheirPlace)
{
    struct Case {
        UiLanguage language;
        QStringList locksOn, locksOff, withDocument, withDocumentCapsOff;
    };
    const QString kana = QString::fromUtf8("カナ");
    const QString japaneseSize = QString::fromUtf8("512 x 340 ドット");
    // Before any document, English has the size pane and one lock pane, while Japanese adds a kana
    // pane before CAP. After UpdateStatus the lock pane after the size shows the zoom. Only the
    // Japanese CAP pane still follows the key.
    const Case cases[] = {
        {UiLanguage::English, {"", "CAP"}, {"", ""}, {"512 x 340 dot", "100%"}, {"512 x 340 dot", "100%"}},
        {UiLanguage::Japanese, {"", kana, "CAP"}, {"", "", ""}, {japaneseSize, "100%", "CAP"}, {japaneseSize, "100%", ""}},
    };
    struct EnglishAgain {
        ~EnglishAgain() { InstallTranslations(UiLanguage::English); }
    } englishAgain;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language == UiLanguage::Japanese ? "Japanese" : "English");
        ASSERT_EQ(InstallTranslations(c.language, {QStringLiteral(VRN_BUILD_TRANSLATIONS_DIR)}), c.language);
        CVrformApp editor;
        ASSERT_TRUE(editor.InitInstance(QString()));
        CMainFrame& frame = *editor.mainFrame();
        KeyboardLocks locks{true, true};
        // readLocks is replaced so that the test decides the key states RefreshIndicators sees.
        frame.readLocks = [&locks] { return locks; };
        frame.RefreshIndicators();
        EXPECT_EQ(frame.statusPaneTexts(), c.locksOn);
        locks = {};
        frame.RefreshIndicators();
        EXPECT_EQ(frame.statusPaneTexts(), c.locksOff);

        locks = {true, true};
        frame.UpdateStatus(512, 340, 100);
        frame.RefreshIndicators();
        EXPECT_EQ(frame.statusPaneTexts(), c.withDocument);
        locks = {};
        frame.RefreshIndicators();
        EXPECT_EQ(frame.statusPaneTexts(), c.withDocumentCapsOff);
        // Each language gets a fresh editor, so the first one is closed and exited before the loop
        // starts the next.
        frame.close();
        editor.ExitInstance();
    }
}

TEST_F(EditorAppTest, TheToolsNewDocumentShowsItsSizeAndZoomAndTheSettingsAreKept)
{
    {
        CVrformApp editor;
        ASSERT_TRUE(editor.InitInstance(QStringLiteral("-w512 -sub")));
        CMainFrame& frame = *editor.mainFrame();
        ASSERT_EQ(frame.frames().size(), 1u);
        EXPECT_EQ(frame.statusSizeText(), QStringLiteral("512 x 340 dot"));
        EXPECT_EQ(frame.statusZoomText(), QStringLiteral("100%"));
        frame.UpdateCommandStates();
        EXPECT_EQ(menuTitles(frame), QStringList({QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&View"),
                                                  QStringLiteral("&Tool"), QStringLiteral("&Window"), QStringLiteral("&Help")}));

        // Resting on a button shows its command's sentence in the status bar; the tip is its name.
        QAction* select = frame.action(ID_TOOL_SELECT);
        EXPECT_EQ(select->toolTip(), QStringLiteral("Drawing object selection"));
        select->showStatusText(frame.drawingBar());
        EXPECT_EQ(frame.statusBar()->currentMessage(), QStringLiteral("Select a drawing object"));
        // An empty status tip, as sent when the pointer leaves a button, puts "Ready" back.
        QStatusTipEvent leftTheButton{QString()};
        QCoreApplication::sendEvent(&frame, &leftTheButton);
        EXPECT_EQ(frame.statusBar()->currentMessage(), QStringLiteral("Ready"));
        EXPECT_EQ(frame.action(ID_FILE_MRU_FIRST)->statusTip(), QStringLiteral("Open this logo file"));

        EXPECT_TRUE(frame.Route(ID_ZOOM_IN));
        EXPECT_EQ(frame.statusZoomText(), QStringLiteral("200%"));
        EXPECT_EQ(frame.activeView()->geometry().totalDevice(), QSize(1044, 700));
        frame.Route(ID_DISPLAY_GRIDS);
        frame.UpdateCommandStates();
        EXPECT_TRUE(frame.action(ID_DISPLAY_GRIDS)->isChecked());
        EXPECT_TRUE(frame.action(ID_ZOOM_OUT)->isEnabled());
        EXPECT_FALSE(frame.action(ID_EDIT_COPY_OBJECT)->isEnabled());  // no handler anywhere

        // File > New after the command line's document asks for the size again.
        test::WhenModalOpens([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
        frame.Route(ID_FILE_NEW);
        EXPECT_EQ(frame.frames().size(), 1u);

        EXPECT_TRUE(frame.close());
        frame.UpdateCommandStates();
        // With every document closed, only File, View and Help remain.
        EXPECT_EQ(menuTitles(frame), QStringList({QStringLiteral("&File"), QStringLiteral("&View"), QStringLiteral("&Help")}));
        editor.ExitInstance();
    }
    // These values were written at ExitInstance. They include the zoom and grid set above and the
    // toolbar state.
    const QSettings saved = settingsFile();
    EXPECT_EQ(saved.value(QStringLiteral("Settings/Scale")).toInt(), 4);
    EXPECT_EQ(saved.value(QStringLiteral("Settings/Grid")).toInt(), 1);
    EXPECT_TRUE(saved.value(QStringLiteral("Settings/WindowPos")).toString().startsWith(QStringLiteral("0,9,")));
    EXPECT_TRUE(saved.contains(QStringLiteral("ToolBarState")));
    EXPECT_EQ(saved.value(QStringLiteral("Settings/DefaultFontName")).toString(), QStringLiteral("Arial"));
}

TEST_F(EditorAppTest, BarsAndTheWindowReopenAsTheyWereLeftButNeverMaximised)
{
    QRect normal;
    {
        CVrformApp editor;
        ASSERT_TRUE(editor.InitInstance(QString()));
        CMainFrame& frame = *editor.mainFrame();
        EXPECT_TRUE(frame.drawingBar()->isVisible());
        EXPECT_TRUE(frame.frames().empty());
        // The normal geometry is set before maximising. The next run restores this rectangle
        // rather than the maximised one.
        frame.setGeometry(40, 50, 700, 500);
        normal = frame.geometry();
        frame.Route(ID_VIEW_DRAWING_BAR);
        frame.UpdateCommandStates();
        EXPECT_FALSE(frame.action(ID_VIEW_DRAWING_BAR)->isChecked());
        frame.showMaximized();
        EXPECT_TRUE(frame.close());
        editor.ExitInstance();
    }
    CVrformApp editor;
    ASSERT_TRUE(editor.InitInstance(QString()));
    CMainFrame& frame = *editor.mainFrame();
    EXPECT_FALSE(frame.drawingBar()->isVisible());
    EXPECT_TRUE(frame.standardBar()->isVisible());
    EXPECT_FALSE(frame.isMaximized());
    EXPECT_EQ(frame.geometry(), normal);
    frame.close();
    editor.ExitInstance();
}

TEST_F(EditorAppTest, ARecentFileThatCannotBeOpenedLeavesTheList)
{
    // The recent list is seeded with a file that does not exist. Opening it fails with one
    // message, the entry is removed, and the MRU command is disabled.
    settingsFile().setValue(QStringLiteral("Recent File List/File1"), folder_.filePath(QStringLiteral("gone.QLF")));
    RecordingMessageSink messages;
    ScopedMessageSink sink(messages);
    CVrformApp editor;
    ASSERT_TRUE(editor.InitInstance(QString()));
    CMainFrame& frame = *editor.mainFrame();
    ASSERT_EQ(editor.recentFiles().size(), 1);
    frame.UpdateCommandStates();
    EXPECT_TRUE(frame.action(ID_FILE_MRU_FIRST)->isEnabled());
    frame.Route(ID_FILE_MRU_FIRST);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text, "Cannot open the file.");
    EXPECT_TRUE(editor.recentFiles().isEmpty());
    EXPECT_TRUE(frame.frames().empty());
    frame.UpdateCommandStates();
    EXPECT_FALSE(frame.action(ID_FILE_MRU_FIRST)->isEnabled());
    frame.close();
    editor.ExitInstance();
}

TEST_F(EditorAppTest, TheCommandLineOpensALogoFileAsTheDesktopAndTheToolPassIt)
{
    // A logo file in a folder with a blank in its name, saved by the editor itself.
    QDir().mkpath(folder_.filePath(QStringLiteral("My Logos")));
    const QString path = folder_.filePath(QStringLiteral("My Logos/shop.qlf"));
    {
        // The document is saved by the editor's own code. SetPendingLogoSize supplies the 300 x
        // 100 size that OnNewDocument uses without asking.
        EditorSettings settings;
        CVrformDoc document(settings);
        SetPendingLogoSize(300, 100);
        ASSERT_TRUE(document.OnNewDocument());
        ASSERT_TRUE(document.DoSave(path));
    }
    // The desktop entry passes "-f FILE", the tool "-fFILE -sub".
    for (const QString& commandLine : {QStringLiteral("-f ") + path, QStringLiteral("-f") + path + QStringLiteral(" -sub")}) {
        SCOPED_TRACE(commandLine.toStdString());
        CVrformApp editor;
        ASSERT_TRUE(editor.InitInstance(commandLine));
        CMainFrame& frame = *editor.mainFrame();
        ASSERT_EQ(frame.frames().size(), 1u);
        EXPECT_EQ(frame.frames()[0]->document().pathName(), path);
        EXPECT_EQ(frame.statusSizeText(), QStringLiteral("300 x 100 dot"));
        EXPECT_EQ(editor.recentFiles().value(0), path);
        frame.close();
        editor.ExitInstance();
    }
}

// A pane that counts the tool changes it is told of and takes Zoom In itself.
class CountingView : public CScalableView {
public:
    // Registers this view's own Zoom In handler, which only counts, so that the test can see which
    // view the command reached.
    CountingView(CVrformDoc& document, QWidget* parent) : CScalableView(document, parent)
    {
        OnCommand(ID_ZOOM_IN, [this] { ++zoomsTaken; });
    }
    // Counts each tool change, then calls the base class so that the view's tool is still set.
    void OnToolChange(int tool) override
    {
        ++toolChanges;
        CScalableView::OnToolChange(tool);
    }
    int toolChanges = 0;
    int zoomsTaken = 0;
};

TEST_F(EditorAppTest, ToolChangesReachEveryPaneAndTheActivePaneIsAskedFirst)
{
    CVrformApp editor;
    // The factory makes every view a CountingView, which lets the static_casts below succeed.
    editor.setViewFactory([](CVrformDoc& document, QWidget* parent) { return new CountingView(document, parent); });
    ASSERT_TRUE(editor.InitInstance(QStringLiteral("-w300 -h100")));
    CMainFrame& frame = *editor.mainFrame();
    ASSERT_EQ(frame.frames().size(), 1u);
    auto* pane = static_cast<CountingView*>(frame.frames()[0]->views()[3]);
    const int before = pane->toolChanges;

    frame.Route(ID_TOOL_SELECT);  // already the current tool: nobody is told
    EXPECT_EQ(pane->toolChanges, before);
    frame.Route(ID_TOOL_TEXT);
    EXPECT_EQ(pane->toolChanges, before + 1);
    EXPECT_EQ(pane->tool(), ID_TOOL_TEXT);
    frame.UpdateCommandStates();
    EXPECT_TRUE(frame.action(ID_TOOL_TEXT)->isChecked());
    EXPECT_FALSE(frame.action(ID_TOOL_SELECT)->isChecked());

    // A document opened later starts with the current tool.
    SetPendingLogoSize(100, 100);
    frame.Route(ID_FILE_NEW);
    ASSERT_EQ(frame.frames().size(), 2u);
    EXPECT_EQ(frame.frames()[1]->views()[0]->tool(), ID_TOOL_TEXT);

    auto* active = static_cast<CountingView*>(frame.activeView());
    // The active view's handler takes Zoom In. The document's zoom stays at 100%, unlike the 200%
    // an unhandled zoom gave in the earlier test.
    frame.Route(ID_ZOOM_IN);
    EXPECT_EQ(active->zoomsTaken, 1);
    EXPECT_EQ(frame.activeFrame()->document().ZoomPercent(), 100);

    frame.frames()[0]->Split(2, 2);
    EXPECT_EQ(frame.frames()[0]->rowCount(), 2);
    EXPECT_EQ(frame.frames()[0]->columnCount(), 2);
    frame.close();
    editor.ExitInstance();
}

TEST_F(EditorAppTest, ASecondEditorBringsTheFirstForwardAndEndsAtOnce)
{
    // Both processes get the test's runtime and config folders and the offscreen platform. The
    // second run can then find the first's socket, and no window needs a display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder_.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // This entry is seeded in the shared settings. Checking it afterwards shows whether the second
    // process wrote its own list.
    settingsFile().setValue(QStringLiteral("Recent File List/File1"), QStringLiteral("/logos/kept.QLF"));
    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(QStringLiteral(VRN_VRNLEDIT_PATH), {QStringLiteral("-w512"), QStringLiteral("-sub")});
    ASSERT_TRUE(first.waitForStarted());
    // The first is ready for later editors once its socket exists.
    const QString socket = runtime_ + QStringLiteral("/vrnledit.socket");
    // Polls every 20 ms for up to 20 seconds until the first process has created its socket.
    QDeadlineTimer deadline(20000);
    while (!QFile::exists(socket) && !deadline.hasExpired())
        QThread::msleep(20);
    ASSERT_TRUE(QFile::exists(socket));

    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(QStringLiteral(VRN_VRNLEDIT_PATH), {QStringLiteral("-w300"), QStringLiteral("-sub")});
    // The second process must end by itself with a normal exit and code 0 while the first keeps
    // running.
    EXPECT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    first.terminate();
    first.waitForFinished(20000);
    // The second one wrote nothing of its own over the user's settings.
    EXPECT_EQ(settingsFile().value(QStringLiteral("Recent File List/File1")).toString(), QStringLiteral("/logos/kept.QLF"));
}

}  // namespace
}  // namespace vrn
