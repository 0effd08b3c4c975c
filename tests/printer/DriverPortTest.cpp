// The driver port: two-way talk through the status-monitor library (its stand-in talks to the
// virtual printer over TCP), print jobs through a real CUPS queue when one is set up.

#include "printer/DriverPort.h"
#include "printer/NvGraphics.h"

#include "PrinterTestSupport.h"
#include "VirtualPrinterFixture.h"

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <cstdlib>

namespace vrn {
namespace {

using namespace vrn::test;

// Starts a virtual printer and steers the driver port at it through the fake monitor library.
class DriverPortTest : public VirtualPrinterFixture {
protected:
    void startDriverPrinter(VirtualPrinterOptions options = {})
    {
        startPrinter(options, true);
        // The fake library connects to the address in VRN_STM_ADDRESS, so this points it at the
        // virtual printer's port on loopback.
        const std::string address = "127.0.0.1:" + std::to_string(CurrentPortSettings().networkPort);
        ::setenv("VRN_STM_ADDRESS", address.c_str(), 1);
        CurrentPortSettings().monitorLibrary = VRN_FAKE_MONITOR_LIBRARY;
        request_.portItem = "Veltrodriver";
        const char* queue = std::getenv("VRN_CUPS_QUEUE");
        // The queue from VRN_CUPS_QUEUE is used when it is set; otherwise "vrntest" is used.
        request_.driverName = queue ? queue : "vrntest";
    }

    // The address variable is cleared before the base teardown, so later tests do not inherit it.
    void TearDown() override
    {
        ::unsetenv("VRN_STM_ADDRESS");
        VirtualPrinterFixture::TearDown();
    }
};

TEST_F(DriverPortTest, KeyListCapacityAndCommandsGoThroughTheLibrary)
{
    VirtualPrinterOptions options;
    // Three keys a block with seven keys stored means the key list has to be read over three
    // blocks: 3 + 3 + 1.
    options.keysPerBlock = 3;
    options.capacity = 5000;
    startDriverPrinter(options);
    std::vector<NvKey> stored;
    for (char c = '1'; c <= '7'; ++c) {
        stored.push_back(NvKey{'D', static_cast<std::uint8_t>(c)});
        // Each stored key takes 100 units, so the seven keys use 700 of the 5000 capacity.
        printer_->storeForTest(stored.back(), 100);
    }
    auto port = open();
    ASSERT_TRUE(port);
    // The "Veltrodriver" port item makes open() return a DriverPort.
    ASSERT_TRUE(dynamic_cast<DriverPort*>(port.get()));
    std::vector<NvKey> keys;
    EXPECT_EQ(GetNvKeyList(*port, keys), 7);
    EXPECT_EQ(keys, stored);
    EXPECT_EQ(GetNvCapacity(*port), 5000 - 700);
    port->Close();

    // These calls open their own ports from request_, after the port above has been closed.
    EXPECT_EQ(PrintNvGraphics(request_, NvKey{'D', '3'}), 1);
    EXPECT_EQ(DeleteNvGraphics(request_, NvKey{'D', '1'}), 1);
    // The printer may act on print and delete only later, so the test waits for one print and for
    // six keys to remain.
    EXPECT_TRUE(Eventually([&] { return printer_->prints().size() == 1 && printer_->keys().size() == 6; }));
    EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(DriverPortTest, MissingLibraryIsReportedBeforeTheOperationsOwnMessage)
{
    startDriverPrinter();
    CurrentPortSettings().monitorLibrary = "/nonexistent/libVrnStmApi.so";
    const Bitmap picture = MakePrinterPicture(8, 8, 1, {kBlackRgb, kWhiteRgb}, [](int, int) { return 0; });
    NvJob job;
    job.colours.firstColour = kBlackRgb;
    // The picture is copied into a ByteBlock, since TestPrintPicture takes its picture by value.
    EXPECT_EQ(TestPrintPicture(ByteBlock::copyOf(picture.data(), picture.size()), job, request_), 0);
    const std::vector<Message>& shown = messages_.messages();
    ASSERT_EQ(shown.size(), 2u);
    // The library message comes first, with caption ERROR, followed by the test print's own
    // failure message.
    EXPECT_EQ(shown[0].text, "PrnMonAPI is already used or not installed.");
    EXPECT_EQ(shown[0].caption, "ERROR");
    EXPECT_EQ(shown[1].text, "Test printing failure. Please confirm the printer settings.");
}

TEST_F(DriverPortTest, IncompleteLibraryOrRefusedPrinterFailsSilently)
{
    startDriverPrinter();
    CurrentPortSettings().monitorLibrary = "libm.so.6";  // loads, but has none of the functions
    EXPECT_EQ(OpenPrinterPort(request_), nullptr);
    CurrentPortSettings().monitorLibrary = VRN_FAKE_MONITOR_LIBRARY;
    ::setenv("VRN_STM_ADDRESS", "127.0.0.1:1", 1);  // nobody listens: the open is refused
    EXPECT_EQ(OpenPrinterPort(request_), nullptr);
    // Neither failed open puts up a message.
    EXPECT_TRUE(messages_.messages().empty());
}

// Waits for the queue's device file to hold exactly `expected`.
bool SpooledBytesArrive(const std::string& path, const std::vector<std::uint8_t>& expected)
{
    // Polls every 50 ms for up to 20 seconds and compares the whole file, so a partly spooled job
    // does not count as a match.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        if (ReadFileBytes(path) == expected)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// Where CI sets up CUPS (scripts/test) the test must run; elsewhere it is skipped.
#define SKIP_WITHOUT_CUPS(reason)                       \
    do {                                                \
        if (std::getenv("VRN_REQUIRE_CUPS"))            \
            FAIL() << reason;                           \
        GTEST_SKIP() << reason;                         \
    } while (false)

TEST_F(DriverPortTest, PrintJobsGoThroughTheSpooler)
{
    const char* queue = std::getenv("VRN_CUPS_QUEUE");
    const char* output = std::getenv("VRN_CUPS_OUTPUT");
    // Without both variables the test is skipped, or fails when VRN_REQUIRE_CUPS is set.
    if (!queue || !output)
        SKIP_WITHOUT_CUPS("no CUPS queue set up (scripts/start-cups sets VRN_CUPS_QUEUE and VRN_CUPS_OUTPUT)");
    // cupsGetNamedDest returns null when the queue cannot be found; a destination that is found is
    // freed at once.
    if (cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue, nullptr))
        cupsFreeDests(1, dest);
    else
        SKIP_WITHOUT_CUPS("CUPS queue '" << queue << "' is not reachable: " << cupsLastErrorString());
    std::error_code ignored;
    std::filesystem::remove(output, ignored);  // an earlier run's job must not pass for this one

    VirtualPrinterOptions options;
    options.capacity = 100000;
    startDriverPrinter(options);
    const Bitmap picture = MakePrinterPicture(20, 9, 8, {kBlackRgb, kRedRgb, kWhiteRgb},
                                              [](int x, int y) { return (x * y) % 3; });
    NvJob job;
    job.colours.firstColour = kBlackRgb;
    job.colours.secondColour = kRedRgb;

    // What a command file of the same registration holds is what the spooler must deliver.
    ScratchDir dir;
    FilePort file;
    file.path = (dir / "EXPECTED.BIN").string();
    ASSERT_TRUE(file.Open());
    NvJob fileJob = job;
    fileJob.printToFile = true;
    // Registering the same picture under the same key into a file gives the reference bytes for
    // the spooled job.
    ASSERT_EQ(RegisterNvGraphicsPicture(file, ByteBlock::copyOf(picture.data(), picture.size()), fileJob,
                                        NvKey{'C', 'P'}), 1);
    file.Close();
    const std::vector<std::uint8_t> expected = ReadFileBytes(file.path);

    auto port = open();
    ASSERT_TRUE(port);
    // The job without printToFile takes the driver path this time.
    EXPECT_EQ(RegisterNvGraphicsPicture(*port, ByteBlock::copyOf(picture.data(), picture.size()), job,
                                        NvKey{'C', 'P'}), 1);
    port->Close();
    EXPECT_TRUE(SpooledBytesArrive(output, expected));
    EXPECT_TRUE(printer_->keys().empty()) << "the graphics went to the spooler, not the library";

    // A test print is one job of bands and print commands, as it would be in a file.
    PortRequest toFile;
    toFile.printToFile = true;
    toFile.filePath = (dir / "TEST.BIN").string();
    // The file test print gives the reference bytes; the spooler output is removed afterwards, so
    // only the next job can match.
    ASSERT_EQ(TestPrintPicture(ByteBlock::copyOf(picture.data(), picture.size()), job, toFile), 1);
    std::filesystem::remove(output, ignored);
    EXPECT_EQ(TestPrintPicture(ByteBlock::copyOf(picture.data(), picture.size()), job, request_), 1);
    EXPECT_TRUE(SpooledBytesArrive(output, ReadFileBytes(toFile.filePath)));
    EXPECT_TRUE(messages_.messages().empty());
}

}  // namespace
}  // namespace vrn
