// The NV graphics flows against the virtual printer over a real pseudo-terminal.

#include "printer/NvGraphics.h"
#include "tool/ToolStrings.h"

#include "PrinterTestSupport.h"
#include "VirtualPrinterFixture.h"

#include <gtest/gtest.h>

#include <QImage>

#include <fstream>
#include <iterator>

namespace vrn {
namespace {

using namespace vrn::test;

// EXPECT rather than ASSERT records a parse failure in the calling test and still returns the key,
// so the helper can be used inside expressions.
NvKey Key(const char* text)
{
    NvKey key;
    EXPECT_TRUE(ParseNvKey(text, key));
    return key;
}

// A raster job with black as its only ink; kNoColour marks the second colour as unused.
NvJob RasterJob()
{
    NvJob job;
    job.variant = CommandVariant::Raster;
    job.colours.firstColour = kBlackRgb;
    job.colours.secondColour = kNoColour;
    return job;
}

// 16 x 10, one ink: its one plane takes 1 + 2 x 10 = 21 bytes.
Bitmap SmallLogo()
{
    return MakePrinterPicture(16, 10, 1, {kBlackRgb, kWhiteRgb}, [](int x, int y) { return (x ^ y) & 1; });
}
// The plane bytes of SmallLogo, used as the base of the capacity cases below.
constexpr std::int64_t kSmallLogoTotal = 21;

class PrinterFlowTest : public VirtualPrinterFixture {
protected:
    // Opens a port from the fixture, asks for the key list and checks the count it returns; if the
    // open fails, the list is empty and no count is checked.
    std::vector<NvKey> listKeys(int expectedCount)
    {
        std::vector<NvKey> keys;
        auto port = open();
        if (!port)
            return keys;
        EXPECT_EQ(GetNvKeyList(*port, keys), expectedCount);
        port->Close();
        return keys;
    }

    // Returns the registration result, or -1 when the port could not be opened, so that case stays
    // apart from a refused registration's 0.
    int registerLogo(const char* key)
    {
        auto port = open();
        if (!port)
            return -1;
        const int result = RegisterNvGraphicsPicture(*port, SmallLogo(), RasterJob(), Key(key));
        port->Close();
        return result;
    }
};

TEST_F(PrinterFlowTest, RegisterListPrintDelete)
{
    VirtualPrinterOptions options;
    ScratchDir renders;
    // Renders go to a scratch folder so the printed picture can be read back as a PNG.
    options.renderDirectory = renders.path().string();
    startPrinter(options);

    EXPECT_TRUE(listKeys(0).empty());
    EXPECT_EQ(registerLogo("01"), 1);
    EXPECT_EQ(registerLogo("A~"), 1);
    // Keys are listed in the order they were registered.
    EXPECT_EQ(listKeys(2), (std::vector<NvKey>{Key("01"), Key("A~")}));

    // PrintNvGraphics and DeleteNvGraphics each open their own port from request_.
    EXPECT_EQ(PrintNvGraphics(request_, Key("A~")), 1);
    ASSERT_TRUE(Eventually([&] { return printer_->prints().size() == 1; }));
    const PrintRecord printed = printer_->prints()[0];
    EXPECT_TRUE(printed.fromNv);
    EXPECT_EQ(printed.key, Key("A~"));
    EXPECT_EQ(printed.width, 16);
    EXPECT_EQ(printed.height, 10);
    QImage picture(QString::fromStdString(printed.pngPath));
    ASSERT_FALSE(picture.isNull());
    // At (0, 0), (x ^ y) & 1 is 0, which is palette index 0, black; at (1, 0) it is 1, which is
    // white.
    EXPECT_EQ(picture.pixel(0, 0), qRgb(0, 0, 0)) << "(0, 0) is ink";
    EXPECT_EQ(picture.pixel(1, 0), qRgb(255, 255, 255));

    EXPECT_EQ(DeleteNvGraphics(request_, Key("01")), 1);
    EXPECT_EQ(listKeys(1), (std::vector<NvKey>{Key("A~")}));
    EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(PrinterFlowTest, TestPrintGoesThroughThePrintBuffer)
{
    startPrinter();
    NvJob job = RasterJob();
    // A test print sends the picture directly, so its record is not marked as coming from NV.
    EXPECT_EQ(TestPrintPicture(SmallLogo(), job, request_), 1);
    ASSERT_TRUE(Eventually([&] { return printer_->prints().size() == 1; }));
    EXPECT_FALSE(printer_->prints()[0].fromNv);
    EXPECT_EQ(printer_->prints()[0].height, 10);
}

TEST_F(PrinterFlowTest, RendersAreNumberedAfterThoseAlreadyInTheFolder)
{
    ScratchDir renders;
    // The highest number among the print- and nv- files is 12, so the new render must be
    // print-0013. The 99 of the notes- file does not count, and the earlier print file is left
    // unchanged.
    for (const char* earlier : {"print-0007.png", "nv-3031-0012.png", "notes-0099.png"})
        std::ofstream(renders.path() / earlier) << "earlier";
    VirtualPrinterOptions options;
    options.renderDirectory = renders.path().string();
    startPrinter(options);
    EXPECT_EQ(TestPrintPicture(SmallLogo(), RasterJob(), request_), 1);
    ASSERT_TRUE(Eventually([&] { return printer_->prints().size() == 1; }));
    EXPECT_EQ(printer_->prints()[0].pngPath, (renders.path() / "print-0013.png").string());
    std::ifstream earlier(renders.path() / "print-0007.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlier), {}), "earlier");
}

TEST_F(PrinterFlowTest, KeyListInSeveralBlocks)
{
    VirtualPrinterOptions options;
    // Seven keys at three per block arrive as blocks of 3, 3 and 1, joined in order.
    options.keysPerBlock = 3;
    startPrinter(options);
    std::vector<NvKey> stored;
    for (char c = 'a'; c < 'h'; ++c) {
        stored.push_back(NvKey{'k', static_cast<std::uint8_t>(c)});
        printer_->storeForTest(stored.back(), 100);
    }
    EXPECT_EQ(listKeys(7), stored);
}

TEST_F(PrinterFlowTest, MoreThan255KeysKeepsTheFirstAndDrainsTheRest)
{
    VirtualPrinterOptions options;
    options.keysPerBlock = 40;
    // 300 stored keys of 10 bytes each must leave 100000 - 3000 = 97000 for the later capacity
    // check.
    options.capacity = 100000;
    startPrinter(options);
    std::vector<NvKey> stored;
    for (int i = 0; i < 300; ++i) {
        // Both bytes stay printable and all keys differ: i / 90 gives first bytes from 0x21 to
        // 0x24, and i % 90 gives second bytes from 0x21 to 0x7A.
        stored.push_back(NvKey{static_cast<std::uint8_t>(0x21 + i / 90), static_cast<std::uint8_t>(0x21 + i % 90)});
        printer_->storeForTest(stored.back(), 10);
    }
    auto port = open();
    ASSERT_TRUE(port);
    std::vector<NvKey> keys;
    // The list stops at 255 keys, the first ones stored, and the remaining keys are still read off
    // the port.
    EXPECT_EQ(GetNvKeyList(*port, keys), 255);
    EXPECT_EQ(keys, std::vector<NvKey>(stored.begin(), stored.begin() + 255));
    // The next request on the same port gets its own reply, not the rest of the list.
    EXPECT_EQ(GetNvCapacity(*port), 100000 - 3000);
    port->Close();
}

TEST_F(PrinterFlowTest, CapacityJustEnoughAndOneByteShort)
{
    struct Case {
        std::int64_t capacity;
        int result;
    } cases[] = {{kSmallLogoTotal + 30, 1}, {kSmallLogoTotal + 29, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capacity);
        VirtualPrinterOptions options;
        options.capacity = c.capacity;
        startPrinter(options);
        messages_.clear();
        EXPECT_EQ(registerLogo("01"), c.result);
        if (c.result == 1) {
            EXPECT_TRUE(messages_.messages().empty());
            EXPECT_TRUE(Eventually([&] { return printer_->keys().size() == 1; }));
        } else {
            ASSERT_EQ(messages_.messages().size(), 1u);
            EXPECT_EQ(messages_.messages()[0].text, "Insufficient NV graphics memory.");
            EXPECT_TRUE(listKeys(0).empty()) << "nothing was sent after the capacity request";
        }
        // Each case gets a fresh printer with its own capacity.
        stopPrinter();
    }
}

TEST_F(PrinterFlowTest, SilentPrinterFailsAndTheReadTimeOutFallsBack)
{
    VirtualPrinterOptions options;
    options.silent = true;
    startPrinter(options);
    auto port = open();
    ASSERT_TRUE(port);
    // With no reply the capacity read returns -1, and afterwards the read timeout constant is 1.
    EXPECT_EQ(GetNvCapacity(*port), -1);
    EXPECT_EQ(ReadTimeoutConstant(), 1);
    port->Close();
    // Registration stops at the failed capacity request and shows only that one message.
    EXPECT_EQ(registerLogo("01"), 0) << "no capacity, no registration";
    const std::vector<Message>& shown = messages_.messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Failed to get NV graphics capacity.");
}

TEST_F(PrinterFlowTest, SlowPrinterStillAnswers)
{
    VirtualPrinterOptions options;
    // At 100 ms per byte, the reply still arrives within the port's reads.
    options.byteDelayMs = 100;
    options.capacity = 4321;
    startPrinter(options);
    auto port = open();
    ASSERT_TRUE(port);
    EXPECT_EQ(GetNvCapacity(*port), 4321);
    port->Close();
}

TEST_F(PrinterFlowTest, BusyPrinterAsksAndGoesOnAfterRetry)
{
    startPrinter();
    for (MessageAnswer answer : {MessageAnswer::Retry, MessageAnswer::Cancel}) {
        SCOPED_TRACE(answer == MessageAnswer::Retry ? "retry" : "cancel");
        messages_.clear();
        // Short write timeouts and a busy prompt after 200 make the prompt appear while the
        // printer is paused.
        auto port = MakePrinterPort(request_);
        port->writeTotalMultiplier = 0;
        port->writeTotalConstant = 50;
        port->busyPromptAfter = 200;
        ASSERT_TRUE(port->Open());
        const std::size_t before = printer_->bytesReceived();
        // Reading pauses for 1500 ms in the Retry round, so later retries get through, and for
        // 60000 ms in the Cancel round, so the write is still stalled when the answer comes.
        printer_->pauseReading(std::chrono::milliseconds(answer == MessageAnswer::Retry ? 1500 : 60000));
        // Enough answers are queued that the prompt cannot run out of them during the write.
        for (int i = 0; i < 100; ++i)
            messages_.queueAnswer(answer);
        // One MiB of zeros is written while reading is paused.
        std::vector<std::uint8_t> data(1 << 20, 0x00);
        // Write returns true only when Retry let all the data through; with Cancel it returns
        // false.
        EXPECT_EQ(port->Write(data.data(), data.size()), answer == MessageAnswer::Retry);
        ASSERT_GE(messages_.messages().size(), 1u);
        EXPECT_EQ(messages_.messages()[0].text, "Printer is busy. Would you retry?");
        EXPECT_EQ(messages_.messages()[0].caption, "Inquiry");
        if (answer == MessageAnswer::Retry)
            EXPECT_TRUE(Eventually([&] { return printer_->bytesReceived() - before == data.size(); }));
        else
            EXPECT_EQ(messages_.messages().size(), 1u) << "Cancel ends the write at once";
        port->Close();
        // Reading resumes before the next round starts.
        printer_->pauseReading(std::chrono::milliseconds(0));
    }
}

TEST_F(PrinterFlowTest, MissingDeviceFailsTheOperation)
{
    startPrinter();
    // COM3's device points at a missing path, and the failed open records ENOENT along with that
    // path.
    CurrentPortSettings().serialDevices[3] = "/nonexistent/ttyVRN";
    EXPECT_EQ(OpenPrinterPort(request_), nullptr);
    EXPECT_EQ(LastPortOpenFailure().error, ENOENT);
    EXPECT_EQ(LastPortOpenFailure().path, "/nonexistent/ttyVRN");
    // Both operations return 0, but only the test print shows a message, so exactly one message is
    // expected.
    EXPECT_EQ(TestPrintPicture(SmallLogo(), RasterJob(), request_), 0);
    EXPECT_EQ(PrintNvGraphics(request_, Key("01")), 0);
    ASSERT_EQ(messages_.messages().size(), 1u);
    EXPECT_EQ(messages_.messages()[0].text, "Test printing failure. Please confirm the printer settings.");
}

TEST_F(PrinterFlowTest, NetworkPortTalksLikeTheSerialOne)
{
    VirtualPrinterOptions options;
    options.capacity = 999;
    // The fixture's second argument starts the same printer behind the network port; registering
    // and listing must work as they do on the serial line.
    startPrinter(options, true);
    EXPECT_EQ(registerLogo("NT"), 1);
    EXPECT_EQ(listKeys(1), (std::vector<NvKey>{Key("NT")}));
}

}  // namespace
}  // namespace vrn
