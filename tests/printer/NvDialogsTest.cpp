// The key dialog and the management dialog's logic against the virtual printer.

#include "printer/NvDialogs.h"
#include "printer/NvGraphics.h"
#include "tool/ToolState.h"
#include "tool/ToolStrings.h"

#include "PrinterTestSupport.h"
#include "VirtualPrinterFixture.h"

#include <gtest/gtest.h>

namespace vrn {
namespace {

using namespace vrn::test;

// Each test gets a tool state with exactly one printer definition whose only port item is COM3,
// which is why the tests point serialDevices[3] elsewhere when they need the open to fail.
class NvDialogsTest : public VirtualPrinterFixture {
protected:
    void SetUp() override
    {
        // The definition is added after the defaults and before TakeColoursFromDefinition, which
        // reads it; definitionCount is set by hand to match the one entry pushed.
        SetToolDefaults(state_);
        PrinterDefinition definition;
        definition.name = "QX-T";
        definition.firstColourItems = {"Black"};
        definition.secondColourItems = {"None"};
        definition.resolutions = {180};
        definition.portItems = {"COM3"};
        definition.baudRates = {19200};
        definition.bitLengths = {8};
        definition.parityItems = {"None"};
        definition.flowItems = {"DTR/DSR"};
        state_.definitions.push_back(definition);
        state_.definitionCount = 1;
        TakeColoursFromDefinition(state_);
    }

    // Registers a small one-ink logo, counting the calls.
    RegisterFunction registerSmallLogo()
    {
        // The lambda captures this, so the job is built from state_ as it stands when the dialog
        // calls it. x & 1 gives palette index 1 (white) on odd columns and index 0 (black) on even
        // ones.
        return [this](PrinterPort& port, NvKey key) {
            ++registerCalls_;
            NvJob job = NvJobFromToolState(state_);
            Bitmap picture = MakePrinterPicture(8, 8, 1, {kBlackRgb, kWhiteRgb}, [](int x, int) { return x & 1; });
            return RegisterNvGraphicsPicture(port, std::move(picture), job, key);
        };
    }

    // Collects the text of every message shown so far, in order, so tests can compare whole
    // sequences of messages.
    std::vector<std::string> shownTexts() const
    {
        std::vector<std::string> texts;
        for (const Message& m : messages_.messages())
            texts.push_back(m.text);
        return texts;
    }

    // The first two bytes of each string become one key, so every entry needs at least two
    // characters. Keys stored this way add nothing to the printer's received byte count.
    void storeKeys(const std::vector<const char*>& keys)
    {
        for (const char* key : keys)
            printer_->storeForTest(NvKey{static_cast<std::uint8_t>(key[0]), static_cast<std::uint8_t>(key[1])}, 10);
    }

    ToolState state_;
    // Counts how often the registration function actually ran, so a test can prove that a refused
    // key never reached it.
    int registerCalls_ = 0;
};

TEST_F(NvDialogsTest, BadKeysOpenNoPort)
{
    startPrinter();
    // Each text fails in its own way: one character, empty, a first byte below 0x20, a second byte
    // of 0x7F, two bytes above 0x7F, and three characters. Every one shows only the bad-key
    // string, and the zero byte count at the end shows that no port was opened.
    for (const char* text : {"1", "", "\x1F" "0", "0\x7F", "\xA4\xA2", "123"}) {
        messages_.clear();
        EXPECT_FALSE(ExecuteKeyIn(state_, text, registerSmallLogo()));
        EXPECT_EQ(shownTexts(), std::vector<std::string>{FormatToolString(IDS_BAD_KEY)}) << text;
    }
    EXPECT_EQ(printer_->bytesReceived(), 0u);
    EXPECT_EQ(registerCalls_, 0);
}

TEST_F(NvDialogsTest, ExistingKeyIsRefusedAfterTheKeyList)
{
    startPrinter();
    // 01 already exists, so the key must be refused, and only after the key list has been read
    // from the printer.
    storeKeys({"AB", "01"});
    EXPECT_FALSE(ExecuteKeyIn(state_, "01", registerSmallLogo()));
    EXPECT_EQ(shownTexts(), std::vector<std::string>{"Specified key already exists."});
    EXPECT_EQ(registerCalls_, 0);
    // Initialise, key list request, one acknowledge: nothing after the list.
    EXPECT_TRUE(Eventually([&] { return printer_->bytesReceived() == 2 + 9 + 1; }));

    messages_.clear();
    // A key that is not in the list passes, and registering it adds a third key beside AB and 01.
    EXPECT_TRUE(ExecuteKeyIn(state_, "0a", registerSmallLogo())) << "keys are case-sensitive";
    EXPECT_TRUE(messages_.messages().empty());
    EXPECT_TRUE(Eventually([&] { return printer_->keys().size() == 3; }));
}

TEST_F(NvDialogsTest, CommandFileModeNeverContactsThePrinter)
{
    startPrinter();
    ScratchDir dir;
    // With printToFile set, the registration goes to the output file: the printer receives
    // nothing, and the file must start with the three command bytes checked below.
    state_.printToFile = 1;
    state_.outputPath = (dir / "LOGO.BIN").string();
    EXPECT_TRUE(ExecuteKeyIn(state_, "01", registerSmallLogo()));
    EXPECT_EQ(registerCalls_, 1);
    const auto file = ReadFileBytes(dir / "LOGO.BIN");
    ASSERT_GE(file.size(), 12u);
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin(), file.begin() + 3), (std::vector<std::uint8_t>{0x1D, 0x38, 0x4C}));
    EXPECT_EQ(printer_->bytesReceived(), 0u);
}

TEST_F(NvDialogsTest, UnopenablePortSays34)
{
    startPrinter();
    // COM3 is the definition's port item. Pointing its device at a missing path makes both the key
    // dialog and the list fetch fail, each with the same two-line message.
    CurrentPortSettings().serialDevices[3] = "/nonexistent/ttyVRN";
    EXPECT_FALSE(ExecuteKeyIn(state_, "01", registerSmallLogo()));
    NvManageList list;
    list.getKeycodeLists(state_);
    // The second line names the device that was tried.
    const std::string failed = "Failed to open printer port.\n/nonexistent/ttyVRN";
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{failed, failed}));
}

TEST_F(NvDialogsTest, EmptyPrinterShowsMessage27AndKeepsTheList)
{
    startPrinter();
    NvManageList list;
    // Before any list is fetched, both buttons are disabled.
    EXPECT_FALSE(list.selectAllEnabled());
    EXPECT_FALSE(list.selectionButtonsEnabled());
    // An empty printer shows the no-key message and leaves the list empty, so select-all stays
    // disabled.
    list.getKeycodeLists(state_);
    EXPECT_EQ(shownTexts(), std::vector<std::string>{"No Key code exist in NV graphics."});
    EXPECT_TRUE(list.entries().empty());
    EXPECT_FALSE(list.selectAllEnabled());
}

TEST_F(NvDialogsTest, DeleteAsksForEachSelectedKey)
{
    startPrinter();
    storeKeys({"K1", "K2", "K3"});
    NvManageList list;
    list.getKeycodeLists(state_);
    ASSERT_EQ(list.entries().size(), 3u);
    EXPECT_TRUE(list.selectAllEnabled());
    // Keys exist but none is selected, so only select-all is enabled.
    EXPECT_FALSE(list.selectionButtonsEnabled());

    // toggle flips one entry, and toggling the same index again clears it.
    list.toggle(1);
    EXPECT_TRUE(list.selectionButtonsEnabled());
    list.toggle(1);
    EXPECT_FALSE(list.selectionButtonsEnabled());

    list.selectAll();
    // Answers are used one per selected key, in list order: K1 Yes, K2 No, K3 Yes. Only K1 and K3
    // are deleted, and K2 stays in the list, still selected.
    messages_.queueAnswer(MessageAnswer::Yes);
    messages_.queueAnswer(MessageAnswer::No);
    messages_.queueAnswer(MessageAnswer::Yes);
    list.deleteSelected(state_);
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Do you want to delete NV graphics \"K1\" ?",
                                                      "Do you want to delete NV graphics \"K2\" ?",
                                                      "Do you want to delete NV graphics \"K3\" ?"}));
    ASSERT_EQ(list.entries().size(), 1u);
    EXPECT_EQ(list.entries()[0].key, (NvKey{'K', '2'}));
    EXPECT_TRUE(list.entries()[0].selected);
    EXPECT_TRUE(list.selectionButtonsEnabled());
    EXPECT_TRUE(Eventually([&] { return printer_->keys() == std::vector<NvKey>{NvKey{'K', '2'}}; }));

    // removeSelect clears the selection without deleting anything, which disables the selection
    // buttons again.
    list.removeSelect();
    EXPECT_FALSE(list.entries()[0].selected);
    EXPECT_FALSE(list.selectionButtonsEnabled());
}

TEST_F(NvDialogsTest, SelectAllOnOneKeyAndPrint)
{
    startPrinter();
    storeKeys({"P1"});
    NvManageList list;
    list.getKeycodeLists(state_);
    list.selectAll();
    ASSERT_EQ(list.entries().size(), 1u);
    EXPECT_TRUE(list.entries()[0].selected);
    EXPECT_TRUE(list.selectionButtonsEnabled());

    list.printSelected(state_);
    EXPECT_TRUE(Eventually([&] { return printer_->prints().size() == 1; }));
    EXPECT_TRUE(messages_.messages().empty());

    // Pointing COM3 at a missing device after a good print makes the second print fail; the
    // message names the key, and the entry keeps its selection.
    CurrentPortSettings().serialDevices[3] = "/nonexistent/ttyVRN";
    list.printSelected(state_);
    EXPECT_EQ(shownTexts(), std::vector<std::string>{"Failed to print of NV graphics \"P1\" ."});
    EXPECT_TRUE(list.entries()[0].selected) << "printing keeps the selection";
}

}  // namespace
}  // namespace vrn
