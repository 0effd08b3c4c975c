// How port items become ports, and what opening them does to the line and to files.

#include "printer/DriverPort.h"
#include "printer/NvGraphics.h"

#include "PrinterTestSupport.h"
#include "VirtualPrinterFixture.h"

#include <gtest/gtest.h>

#include <termios.h>
#include <fcntl.h>
#include <unistd.h>

namespace vrn {
namespace {

using namespace vrn::test;

// Every request uses 9600 baud and the same driver name; only the port item and the line settings
// vary.
PortRequest Request(const char* item, int bits = 8, const char* parity = "None", const char* flow = "DTR/DSR")
{
    PortRequest request;
    request.portItem = item;
    request.baudRate = 9600;
    request.bitLength = bits;
    request.parityItem = parity;
    request.flowItem = flow;
    request.driverName = "QX queue";
    return request;
}

TEST(PortItems, SelectTheKindOfPort)
{
    // Port items and the parity and flow names are matched without regard to case: com3 with odd
    // parity and XON/XOFF gives serial port 3 with 7 data bits and stop bits 0.
    auto serial = MakePrinterPort(Request("com3", 7, "odd", "XON/XOFF"));
    auto* com = dynamic_cast<SerialPort*>(serial.get());
    ASSERT_TRUE(com);
    EXPECT_EQ(com->name(), "COM3:");
    EXPECT_EQ(com->comNumber(), 3);
    EXPECT_EQ(com->dataBits, 7);
    EXPECT_EQ(com->parity, Parity::Odd);
    EXPECT_EQ(com->stopBits, 0);
    EXPECT_EQ(com->flowFlags, kFlowXonXoff);
    EXPECT_EQ(com->baudRate, 9600);

    auto even = MakePrinterPort(Request("COM12", 8, "EVEN", "dtr/dsr"));
    auto* com12 = dynamic_cast<SerialPort*>(even.get());
    ASSERT_TRUE(com12);
    EXPECT_EQ(com12->name(), "COM12:");
    EXPECT_EQ(com12->dataBits, 8);
    EXPECT_EQ(com12->parity, Parity::Even);
    EXPECT_EQ(com12->flowFlags, kFlowDtrDsr);

    // LPT2 still opens LPT1:, and an item that is neither COM, LPT nor NET becomes a driver port
    // named after driverName.
    auto lpt = MakePrinterPort(Request("LPT2"));
    ASSERT_TRUE(dynamic_cast<ParallelPort*>(lpt.get()));
    EXPECT_EQ(lpt->name(), "LPT1:") << "every parallel item opens LPT1:";

    auto driver = MakePrinterPort(Request("VeltroDriver (USB)"));
    ASSERT_TRUE(dynamic_cast<DriverPort*>(driver.get()));
    EXPECT_EQ(driver->name(), "QX queue");

    auto network = MakePrinterPort(Request("NET1"));
    EXPECT_TRUE(dynamic_cast<NetworkPort*>(network.get()));

    // printToFile takes precedence over the COM1 item and gives a file port.
    PortRequest toFile = Request("COM1");
    toFile.printToFile = true;
    toFile.filePath = "/tmp/x.bin";
    EXPECT_TRUE(MakePrinterPort(toFile)->isFilePort());
}

TEST(PortSettingsTest, DevicePathsAndAddresses)
{
    PortSettings settings;
    EXPECT_EQ(settings.serialDevicePath(1), "/dev/ttyS0");
    settings.serialDevices[3] = "/dev/ttyUSB0";
    EXPECT_EQ(settings.serialDevicePath(3), "/dev/ttyUSB0");
    settings.parallelDevice = "/dev/usb/lp1";
    EXPECT_EQ(settings.parallelDevicePath(), "/dev/usb/lp1");

    // host:port sets both parts, while a bare host keeps the port set before it, 9101.
    EXPECT_TRUE(SetNetworkAddress(settings, "192.168.0.9:9101"));
    EXPECT_EQ(settings.networkHost, "192.168.0.9");
    EXPECT_EQ(settings.networkPort, 9101);
    EXPECT_TRUE(SetNetworkAddress(settings, "printer.local"));
    EXPECT_EQ(settings.networkHost, "printer.local");
    EXPECT_EQ(settings.networkPort, 9101);
    // Rejected are an empty port, 0, 70000, a port with a trailing letter, an empty host and an
    // empty string.
    for (const char* bad : {"host:", "host:0", "host:70000", "host:12x", ":9100", ""})
        EXPECT_FALSE(SetNetworkAddress(settings, bad)) << bad;
}

class SerialLineTest : public VirtualPrinterFixture {};

TEST_F(SerialLineTest, OpenSetsTheLineAndSendsTheInitialiseCommand)
{
    startPrinter();
    request_ = Request("COM3", 7, "Odd", "XON/XOFF");
    auto port = OpenPrinterPort(request_);
    ASSERT_TRUE(port);
    // The device is opened separately, only to read the line settings the port applied, and is
    // closed again at once.
    const int fd = ::open(device_.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    termios line{};
    ASSERT_EQ(::tcgetattr(fd, &line), 0);
    ::close(fd);
    // A pseudo-terminal always keeps 8 bits without parity; the rest of the line is ours.
    EXPECT_FALSE(line.c_cflag & CSTOPB);
    EXPECT_FALSE(line.c_cflag & CRTSCTS);
    EXPECT_TRUE(line.c_iflag & IXON);
    EXPECT_TRUE(line.c_iflag & IXOFF);
    EXPECT_EQ(::cfgetospeed(&line), static_cast<speed_t>(B9600));
    // Opening the port also sends the two-byte initialise command to the printer.
    EXPECT_TRUE(Eventually([&] { return printer_->bytesReceived() == 2; })) << "1B 40";

    // The device is not shared while the port holds it.
    EXPECT_EQ(OpenPrinterPort(request_), nullptr);
    port->Close();
}

TEST_F(SerialLineTest, UnknownBaudRateFailsTheOpen)
{
    startPrinter();
    // 12345 matches no speed that the line supports, so the open fails.
    request_.baudRate = 12345;
    EXPECT_EQ(OpenPrinterPort(request_), nullptr);
}

TEST(FilePortTest, ReplacesTheFileAndSendsNoInitialiseCommand)
{
    ScratchDir dir;
    const auto path = dir / "OLD.BIN";
    { std::ofstream(path) << "previous content"; }
    PortRequest request;
    request.printToFile = true;
    request.filePath = path.string();
    auto port = OpenPrinterPort(request);
    ASSERT_TRUE(port);
    port->Close();
    EXPECT_EQ(std::filesystem::file_size(path), 0u);

    std::uint8_t byte = 0;
    std::size_t count = 0;
    // Reading from the file port fails even for one byte.
    EXPECT_FALSE(port->ReadExact(&byte, 1, count)) << "a file has no replies";

    // A file in a folder that does not exist cannot be created, so the open returns null.
    request.filePath = (dir / "missing" / "X.BIN").string();
    EXPECT_EQ(OpenPrinterPort(request), nullptr);
}

}  // namespace
}  // namespace vrn
