// The editing pane in the running editor: a logo made, copied, deleted, restored and saved
// with the keyboard alone, and typing through an input method.
#include "editor/VrformDoc.h"
#include "editor/editing/ClipboardFormats.h"
#include "editor/gui/MainFrame.h"
#include "editor/gui/VrformApp.h"
#include "editor/gui/VrformFrame.h"
#include "editor/gui/VrformView.h"
#include "logo/ObText.h"
#include "platform/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace vrn {
namespace {

// Each test starts the whole editor inside its own temporary folder and shuts it down afterwards.
class EditingViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        // User settings go into the temporary folder, so the tests neither read nor change the
        // real configuration.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           folder_.filePath(QStringLiteral("config")));
        // The old value is kept so that TearDown can put it back.
        previousRuntime_ = qgetenv("XDG_RUNTIME_DIR");
        const QString runtime = folder_.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        // The runtime folder is made readable, writable and enterable by its owner only, as Qt
        // expects of XDG_RUNTIME_DIR.
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
        // "-w512 -sub" opens a new 512 × 340 logo, which is the size CommandLineTest expects for
        // this line.
        ASSERT_TRUE(editor_.InitInstance(QStringLiteral("-w512 -sub")));
        frame_ = editor_.mainFrame();
        frame_->show();
        frame_->activateWindow();
        // Key clicks reach the view only once the window really is active, so the test waits for
        // it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame_));
        view_ = dynamic_cast<CVrformView*>(frame_->activeView());
        ASSERT_NE(view_, nullptr);
        view_->setFocus();
    }
    void TearDown() override
    {
        // With the modified flag cleared, the document has no unsaved change when the editor
        // exits.
        if (frame_)
            frame_->activeFrame()->document().SetModifiedFlag(false);
        editor_.ExitInstance();
        qputenv("XDG_RUNTIME_DIR", previousRuntime_);
    }

    CVrformDoc& doc() const { return view_->GetDocument(); }
    // A key as the user presses it: the commands' states are brought up to date first, as the
    // idle update does between two key presses.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // A dialog that just closed may have left the main window inactive.
        if (!frame_->isActiveWindow()) {
            frame_->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(frame_));
            view_->setFocus();
        }
        frame_->UpdateCommandStates();
        QTest::keyClick(view_, key, modifiers);
    }
    // Picks the text tool, clicks to place a new text at `at`, types into it, and ends entry with
    // Escape.
    void typeNewText(QPoint at, const QString& text)
    {
        frame_->Route(ID_TOOL_TEXT);
        QTest::mouseClick(view_->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::keyClicks(view_, text);
        press(Qt::Key_Escape);
    }

    QTemporaryDir folder_;
    QByteArray previousRuntime_;
    CVrformApp editor_;
    CMainFrame* frame_ = nullptr;
    CVrformView* view_ = nullptr;
};

TEST_F(EditingViewTest, ALogoIsEditedAndSavedWithTheKeyboardAlone)
{
    typeNewText(QPoint(40, 80), QStringLiteral("Shop"));
    ASSERT_EQ(doc().objects().size(), 1u);
    const auto* text = dynamic_cast<const CObText*>(doc().objects().front().get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Shop");
    // Ending entry puts the editor back on the selection tool.
    EXPECT_EQ(frame_->currentTool(), ID_TOOL_SELECT);

    press(Qt::Key_A, Qt::ControlModifier);  // Select All
    EXPECT_TRUE(doc().selectionShown());
    press(Qt::Key_C, Qt::ControlModifier);  // Copy
    // Copy places the editor's own transfer format on the system clipboard.
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(kTransferMimeType));
    press(Qt::Key_Delete);
    EXPECT_TRUE(doc().objects().empty());
    press(Qt::Key_Backspace, Qt::AltModifier);  // Undo
    EXPECT_EQ(doc().objects().size(), 1u);
    press(Qt::Key_V, Qt::ControlModifier);  // Paste
    // The clipboard still holds the copy, so pasting adds a second object next to the restored
    // one.
    EXPECT_EQ(doc().objects().size(), 2u);
    press(Qt::Key_Z, Qt::ControlModifier);  // Undo takes the pasted copy away
    EXPECT_EQ(doc().objects().size(), 1u);
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete, Qt::ShiftModifier);  // Cut
    EXPECT_TRUE(doc().objects().empty());
    press(Qt::Key_Insert, Qt::ShiftModifier);  // Paste
    EXPECT_EQ(doc().objects().size(), 1u);

    const QString path = folder_.filePath(QStringLiteral("shop.QLF"));
    // The file chooser is replaced, so saving answers with this path instead of opening a dialog.
    frame_->chooseFile = [path](QWidget*, ImgFileDialog& dialog, const std::string&) {
        dialog.path = path.toStdString();
        return true;
    };
    press(Qt::Key_S, Qt::ControlModifier);
    // One non-empty text is a 143-byte record, the same section length DocumentTest checks, on top
    // of 64 bytes.
    EXPECT_EQ(QFileInfo(path).size(), 64 + 143);
    // A successful save clears the modified flag.
    EXPECT_FALSE(doc().IsModified());
}

TEST_F(EditingViewTest, CoordinatesPutATextsFootAtTheEnteredPoint)
{
    typeNewText(QPoint(40, 80), QStringLiteral("Shop"));
    press(Qt::Key_A, Qt::ControlModifier);
    const LogoRect before = doc().objects().front()->rect();
    // The handler is registered before F9 because the dialog is modal and blocks until it closes.
    // The handler fills the "x" and "y" fields and accepts.
    test::WhenModalOpens([](QWidget* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("x"))->setText(QStringLiteral("100"));
        dialog->findChild<QLineEdit*>(QStringLiteral("y"))->setText(QStringLiteral("200"));
        static_cast<QDialog*>(dialog)->accept();
    });
    press(Qt::Key_F9);
    const LogoRect after = doc().objects().front()->rect();
    // The point set is the text's left edge and its foot, that is, its bottom.
    EXPECT_EQ(after.left, 100);
    EXPECT_EQ(after.bottom, 200);
    // The width stays the same, so the command moves the text without resizing it.
    EXPECT_EQ(after.width(), before.width());
    press(Qt::Key_Backspace, Qt::AltModifier);
    // One undo step restores the rectangle the text had before.
    EXPECT_EQ(doc().objects().front()->rect(), before);
}

TEST_F(EditingViewTest, ContextMenuOffersTheEditingCommandsByTheirRules)
{
    typeNewText(QPoint(40, 80), QStringLiteral("Shop"));
    press(Qt::Key_A, Qt::ControlModifier);
    // The caller owns the returned menu; the unique_ptr deletes it.
    std::unique_ptr<QMenu> menu(view_->ContextMenu());
    QStringList texts;
    QStringList enabled;
    // Separators are skipped, and texts keep their & mnemonics, which the expected lists repeat.
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) {
            texts << action->text();
            if (action->isEnabled())
                enabled << action->text();
        }
    EXPECT_EQ(texts, QStringList({"Cu&t", "&Copy", "&Paste", "Setting Point...", "Bring to Front",
                                  "Send to Back", "Text Property...", "Image Property..."}));
    for (const char* text : {"Cu&t", "&Copy", "Setting Point...", "Bring to Front", "Send to Back"})
        EXPECT_TRUE(enabled.contains(QString::fromLatin1(text))) << text;
    // With a text selected, the image command stays disabled.
    EXPECT_FALSE(enabled.contains(QStringLiteral("Image Property...")));  // a text is selected
}

TEST_F(EditingViewTest, KeysScrollThePaneAndThePaneBesideIt)
{
    frame_->Route(ID_ZOOM_IN);
    frame_->Route(ID_ZOOM_IN);  // 400 %: far larger than the panes
    CVrformFrame* window = frame_->activeFrame();
    // A 2 × 2 split gives four panes. The code takes views()[1] as the pane beside the first and
    // views()[2] as the pane below it.
    window->Split(2, 2);
    // Processing events lets the new panes lay out, so their scroll bars get ranges before the
    // checks.
    QCoreApplication::processEvents();
    view_ = dynamic_cast<CVrformView*>(window->views()[0]);
    view_->setFocus();
    CScalableView* beside = window->views()[1];
    CScalableView* below = window->views()[2];
    // Without a vertical range, PageDown could not scroll, and the checks below would prove
    // nothing.
    ASSERT_GT(view_->verticalScrollBar()->maximum(), 0);

    press(Qt::Key_PageDown);
    press(Qt::Key_Right);
    const int y = view_->verticalScrollBar()->value();
    const int x = view_->horizontalScrollBar()->value();
    EXPECT_GT(y, 0);
    EXPECT_GT(x, 0);
    // The pane beside follows the vertical scroll, and the pane below follows the horizontal
    // scroll.
    EXPECT_EQ(beside->verticalScrollBar()->value(), y);
    EXPECT_EQ(below->horizontalScrollBar()->value(), x);
    // The pane beside does not take the horizontal scroll.
    EXPECT_EQ(beside->horizontalScrollBar()->value(), 0);
}

TEST_F(EditingViewTest, InputMethodTextGoesIntoTheTextBeingTyped)
{
    frame_->Route(ID_TOOL_TEXT);
    QTest::mouseClick(view_->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 80));
    // Clicking with the text tool starts typing into a new, empty text.
    ASSERT_TRUE(view_->editing().inTextEntry());
    // The cast reaches QWidget's public inputMethodQuery.
    EXPECT_TRUE(static_cast<QWidget*>(view_)->inputMethodQuery(Qt::ImEnabled).toBool());
    EXPECT_TRUE(view_->caret().has_value());

    // Composing shows at the caret but is not text yet.
    QInputMethodEvent composing(QStringLiteral("caf"), {});
    QCoreApplication::sendEvent(view_, &composing);
    EXPECT_EQ(view_->composition(), QStringLiteral("caf"));
    const auto* text = dynamic_cast<const CObText*>(doc().objects().front().get());
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->text().empty());

    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("Caf\u00E9"));
    QCoreApplication::sendEvent(view_, &commit);
    EXPECT_TRUE(view_->composition().isEmpty());
    // The text holds bytes in its font's code page, so they are converted back to UTF-8 for the
    // comparison.
    EXPECT_EQ(BytesToUtf8(TextCodePage(text->font().charSet), text->text()), "Caf\u00E9");

    // While typing, Left moves the caret rather than the view.
    press(Qt::Key_Left);
    // The caret was at the end after the commit and moves one byte left.
    EXPECT_EQ(text->caret(), text->text().size() - 1);
}

}  // namespace
}  // namespace vrn
