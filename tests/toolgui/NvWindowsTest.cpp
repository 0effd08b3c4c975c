// "Control Printer Registry" and "Setting Key" against the virtual printer on loopback TCP.

#include "ToolGuiFixture.h"

#include "printer/NvGraphics.h"
#include "printer/PortSettings.h"
#include "printer/VirtualPrinter.h"
#include "printer/gui/KeyInDialog.h"
#include "printer/gui/NvManageDialog.h"
#include "tool/ToolStrings.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <thread>

namespace vrn::test {
namespace {

// Builds a key from the first two characters of text, so the text must have at least two.
NvKey key(const char* text) { return NvKey{static_cast<std::uint8_t>(text[0]), static_cast<std::uint8_t>(text[1])}; }

class NvWindowsTest : public ToolGuiTest {
protected:
    // The virtual printer listens on a loopback port that the system chooses when asked for port
    // 0. The global port settings are saved and then pointed at it, and the printer runs on its
    // own thread. The last assertion makes sure the definition's port is NET, so the dialogs use
    // these network settings.
    void SetUp() override
    {
        ToolGuiTest::SetUp();
        std::string error;
        const int port = printer_.listenTcp("127.0.0.1", 0, error);
        ASSERT_GT(port, 0) << error;
        savedSettings_ = CurrentPortSettings();
        CurrentPortSettings().networkHost = "127.0.0.1";
        CurrentPortSettings().networkPort = port;
        server_ = std::thread([this] { printer_.run(); });
        state_ = makeState();
        ASSERT_TRUE(state_);
        ASSERT_EQ(state_->definition().selectedPort(), "NET");
    }
    void TearDown() override
    {
        // Stopping the printer ends run(), so the join can return. The saved global settings are
        // then restored for later tests.
        printer_.stop();
        if (server_.joinable())
            server_.join();
        CurrentPortSettings() = savedSettings_;
        ToolGuiTest::TearDown();
    }

    // A picture source the key dialog can register.
    void usePictureSource()
    {
        // Sets the state by hand, as for a loaded picture: type 1, a 360-dot printable width, a
        // destination file and the definition's colours.
        state_->sourcePath = WriteTwoColourPicture(folder_.file("logo.bmp"), 90, 30);
        state_->sourceType = 1;
        state_->printableWidth = 360;
        state_->dstPath = folder_.file("~$$$ldst.bmp");
        TakeColoursFromDefinition(*state_);
    }

    // The key texts as listed in the dialog, top to bottom.
    QStringList listedKeys(const NvManageDialog& dialog)
    {
        QStringList keys;
        for (int row = 0; row < dialog.keyList()->count(); ++row)
            keys << dialog.keyList()->item(row)->text();
        return keys;
    }

    // Runs on server_ from SetUp to TearDown.
    VirtualPrinter printer_;
    std::thread server_;
    // Global port settings as they were before SetUp, restored in TearDown.
    PortSettings savedSettings_;
    std::unique_ptr<ToolState> state_;
};

TEST_F(NvWindowsTest, KeyDialogRefusesAnythingButTwoPrintableCharactersWithoutOpeningAPort)
{
    usePictureSource();
    KeyInDialog dialog(*state_, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Setting Key"));
    EXPECT_EQ(dialog.keyEdit()->text(), QStringLiteral("00"));
    EXPECT_EQ(dialog.keyEdit()->maxLength(), 2);
    // The cases are one character, none, a control character after a letter, DEL before a letter,
    // and a non-ASCII letter. Each must give the bad-key message and leave the dialog rejected.
    for (const QString& text : {QStringLiteral("A"), QString(), QStringLiteral("A\x1f"), QStringLiteral("\x7f" "A"),
                                QString::fromUtf8("\xC3\xA9" "A")}) {
        SCOPED_TRACE(text.toStdString());
        messages_.clear();
        dialog.keyEdit()->setText(text);
        dialog.execute();
        EXPECT_EQ(messageTexts(), std::vector<std::string>{ToolString(IDS_BAD_KEY)});
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    // The printer received no bytes, so no port was opened for any refused key.
    EXPECT_EQ(printer_.bytesReceived(), 0u);
}

// The dialog offers "00" selected, so that the key typed replaces it; Enter registers.
TEST_F(NvWindowsTest, KeyTypedIntoTheDialogIsTheKeyRegistered)
{
    usePictureSource();
    KeyInDialog dialog(*state_, nullptr);
    // Shows and activates the dialog so that the focus and the selection checks are real.
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ASSERT_TRUE(dialog.keyEdit()->hasFocus());
    EXPECT_EQ(dialog.keyEdit()->selectedText(), QStringLiteral("00"));
    // The typed characters replace the selected "00".
    QTest::keyClicks(dialog.keyEdit(), QStringLiteral("01"));
    EXPECT_EQ(dialog.keyEdit()->text(), QStringLiteral("01"));
    QTest::keyClick(dialog.keyEdit(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(messageTexts().empty());
    // The printer stores the key on its own thread, so the check waits for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return printer_.keys() == std::vector<NvKey>{key("01")}; }));
}

TEST_F(NvWindowsTest, KeyDialogRefusesAKeyThePrinterHoldsAndRegistersANewOne)
{
    usePictureSource();
    // Stores AB beforehand, so that registering AB is refused as an existing key.
    printer_.storeForTest(key("AB"), 100);
    KeyInDialog dialog(*state_, nullptr);
    dialog.keyEdit()->setText(QStringLiteral("AB"));
    dialog.execute();
    EXPECT_EQ(messageTexts(), std::vector<std::string>{ToolString(IDS_KEY_EXISTS)});
    EXPECT_EQ(printer_.keys().size(), 1u);

    messages_.clear();
    dialog.keyEdit()->setText(QStringLiteral("ab"));  // keys are case-sensitive
    dialog.execute();
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The printer takes the bytes on its own thread.
    EXPECT_TRUE(QTest::qWaitFor([&] { return printer_.keys().size() == 2; }));
    EXPECT_EQ(printer_.keys(), (std::vector<NvKey>{key("AB"), key("ab")}));
}

TEST_F(NvWindowsTest, ManageListsTheKeysInTheOrderReceived)
{
    // The keys are stored out of alphabetical order, so that the list is shown to keep the order
    // received.
    for (const char* k : {"ZZ", "AA", "MM"})
        printer_.storeForTest(key(k), 100);
    NvManageDialog dialog(*state_, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Control Printer Registry"));
    auto* selectAll = child<QPushButton>(&dialog, "selectAll");
    auto* print = child<QPushButton>(&dialog, "print");
    // Before the list is fetched, Select All and Print are disabled.
    EXPECT_FALSE(selectAll->isEnabled());
    EXPECT_FALSE(print->isEnabled());

    QTest::mouseClick(child<QPushButton>(&dialog, "getKeycodeLists"), Qt::LeftButton);
    EXPECT_EQ(listedKeys(dialog), (QStringList{"ZZ", "AA", "MM"}));
    EXPECT_TRUE(selectAll->isEnabled());
    // Print also needs a selected key.
    EXPECT_FALSE(print->isEnabled());

    // Row 1 holds AA. Printing it sends a stored-graphics print for AA, and the row stays selected
    // afterwards.
    dialog.keyList()->item(1)->setSelected(true);
    EXPECT_TRUE(print->isEnabled());
    QTest::mouseClick(print, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return printer_.prints().size() == 1; }));
    const auto prints = printer_.prints();
    EXPECT_TRUE(prints[0].fromNv);
    EXPECT_EQ(prints[0].key, key("AA"));
    EXPECT_TRUE(dialog.keyList()->item(1)->isSelected());

    // Clearing the selection disables Print again. No message appears during the test.
    QTest::mouseClick(child<QPushButton>(&dialog, "removeSelect"), Qt::LeftButton);
    EXPECT_TRUE(dialog.keyList()->selectedItems().isEmpty());
    EXPECT_FALSE(print->isEnabled());
    EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(NvWindowsTest, DeletingThreeKeysAnsweredYesNoYesKeepsTheSecondSelected)
{
    for (const char* k : {"K1", "K2", "K3", "K4"})
        printer_.storeForTest(key(k), 100);
    NvManageDialog dialog(*state_, nullptr);
    dialog.getKeycodeLists();
    for (int row : {0, 1, 2})
        dialog.keyList()->item(row)->setSelected(true);
    // The answers are used in order by the three confirmations: Yes deletes K1, No keeps K2, Yes
    // deletes K3. K2 stays listed and selected, and K4 stays unselected.
    messages_.queueAnswer(MessageAnswer::Yes);
    messages_.queueAnswer(MessageAnswer::No);
    messages_.queueAnswer(MessageAnswer::Yes);
    QTest::mouseClick(child<QPushButton>(&dialog, "delete"), Qt::LeftButton);

    EXPECT_EQ(messageTexts(), (std::vector<std::string>{FormatToolString(IDS_CONFIRM_DELETE, "K1"),
                                                        FormatToolString(IDS_CONFIRM_DELETE, "K2"),
                                                        FormatToolString(IDS_CONFIRM_DELETE, "K3")}));
    EXPECT_EQ(listedKeys(dialog), (QStringList{"K2", "K4"}));
    EXPECT_TRUE(dialog.keyList()->item(0)->isSelected());
    EXPECT_FALSE(dialog.keyList()->item(1)->isSelected());
    // Delete stays enabled while K2 is still selected.
    EXPECT_TRUE(child<QPushButton>(&dialog, "delete")->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return printer_.keys().size() == 2; }));
    EXPECT_EQ(printer_.keys(), (std::vector<NvKey>{key("K2"), key("K4")}));
}

TEST_F(NvWindowsTest, SelectAllOnOneKeyAndAnEmptyPrinter)
{
    NvManageDialog dialog(*state_, nullptr);
    dialog.getKeycodeLists();
    // An empty printer gives the no-keys message, and Select All on the empty list leaves Delete
    // disabled.
    EXPECT_EQ(messageTexts(), std::vector<std::string>{ToolString(IDS_NO_KEYS)});
    dialog.selectAll();
    EXPECT_FALSE(child<QPushButton>(&dialog, "delete")->isEnabled());

    // After one key is stored and the list is fetched again, Select All selects it and enables
    // Delete and Print.
    printer_.storeForTest(key("QQ"), 10);
    dialog.getKeycodeLists();
    QTest::mouseClick(child<QPushButton>(&dialog, "selectAll"), Qt::LeftButton);
    ASSERT_EQ(dialog.keyList()->count(), 1);
    EXPECT_TRUE(dialog.keyList()->item(0)->isSelected());
    EXPECT_TRUE(child<QPushButton>(&dialog, "delete")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(&dialog, "print")->isEnabled());
}

// A printer that never answers: the list request waits for its time-out on a worker while the
// dialog keeps processing events, stays disabled, and ends with the same message as before.
TEST_F(NvWindowsTest, SilentPrinterLeavesTheWindowResponsiveUntilTheTimeOut)
{
    // A second printer that never answers, on its own port. Only the port changes, so the host is
    // still loopback, and TearDown restores the settings.
    VirtualPrinterOptions options;
    options.silent = true;
    VirtualPrinter silent(options);
    std::string error;
    const int port = silent.listenTcp("127.0.0.1", 0, error);
    ASSERT_GT(port, 0) << error;
    std::thread server([&] { silent.run(); });
    CurrentPortSettings().networkPort = port;

    NvManageDialog dialog(*state_, nullptr);
    dialog.show();
    int ticks = 0;
    bool disabledMeanwhile = true;
    // The timer fires every 50 ms while getKeycodeLists waits. It counts the ticks and records
    // whether the dialog was disabled on every one.
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        ++ticks;
        disabledMeanwhile = disabledMeanwhile && !dialog.isEnabled();
    });
    heartbeat.start(50);
    QElapsedTimer elapsed;
    elapsed.start();
    dialog.getKeycodeLists();
    const qint64 took = elapsed.elapsed();
    heartbeat.stop();
    silent.stop();
    server.join();

    // At least 20 ticks of 50 ms means about a second of event processing during a wait of at
    // least 2.9 seconds.
    EXPECT_GE(took, 2900) << "the read time-out is unchanged";
    EXPECT_GE(ticks, 20) << "events were processed while the printer stayed silent";
    EXPECT_TRUE(disabledMeanwhile);
    EXPECT_TRUE(dialog.isEnabled());
    EXPECT_EQ(messageTexts(), std::vector<std::string>{ToolString(IDS_KEY_LIST_FAILED)});
}

TEST_F(NvWindowsTest, PortThatCannotOpenShowsMessage34)
{
    // Both dialogs try to open the same address, and both must show the same message.
    CurrentPortSettings().networkPort = 1;  // nothing listens there
    NvManageDialog manage(*state_, nullptr);
    manage.getKeycodeLists();
    KeyInDialog keyIn(*state_, nullptr);
    keyIn.execute();
    // The second line names the address that was tried.
    const std::string failed = std::string(ToolString(IDS_PORT_FAILED)) + "\n127.0.0.1:1";
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{failed, failed}));
    // The failed open leaves the key dialog rejected.
    EXPECT_EQ(keyIn.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace vrn::test
