// vrnl's printer subcommands end to end: `vrnl simulate` on a pseudo-terminal link, and
// register, keys, print, delete, capacity and decode through the serial path.

#include "PrinterTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>

#include <filesystem>
#include <thread>

#include <unistd.h>

namespace vrn {
namespace {

using namespace vrn::test;

// Outcome of one vrnl run; status stays -1 when the process does not finish in time.
struct VrnlRun {
    int status = -1;
    QString out, err;
};

// Runs the binary at VRN_VRNL_PATH and waits up to 60 seconds; on a timeout it returns status -1
// with no output, so checks on the status fail instead of hanging.
VrnlRun Vrnl(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(VRN_VRNL_PATH), arguments);
    VrnlRun run;
    if (!process.waitForFinished(60000))
        return run;
    // Output is read only after the process has ended, from what QProcess buffered.
    run.status = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// Each test gets its own simulator on a link inside a scratch directory; it writes its renderings
// into a prints folder and puts one key in each block.
class VrnlPrinterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        link_ = QString::fromStdString((dir_ / "qx").string());
        renders_ = QString::fromStdString((dir_ / "prints").string());
        std::filesystem::create_directory(dir_ / "prints");
        simulator_.start(QStringLiteral(VRN_VRNL_PATH),
                         {"simulate", "--link", link_, "--render", renders_, "--keys-per-block", "1"});
        // The first line the simulator writes is taken as the sign that it is ready, and that line
        // must be the link path.
        ASSERT_TRUE(simulator_.waitForReadyRead(10000)) << "the simulator printed no device";
        EXPECT_EQ(QString::fromLocal8Bit(simulator_.readLine()).trimmed(), link_);
    }

    void TearDown() override
    {
        // terminate sends SIGTERM; exit code 0 and the vanished link check that the simulator
        // shuts down cleanly on that signal.
        simulator_.terminate();
        EXPECT_TRUE(simulator_.waitForFinished(10000));
        EXPECT_EQ(simulator_.exitCode(), 0);
        EXPECT_FALSE(std::filesystem::exists(link_.toStdString())) << "the link goes with the simulator";
    }

    // Takes the arguments by value and appends the definitions folder, the QX-R5000 model and the
    // link as the device.
    QStringList printer(QStringList arguments) const
    {
        return arguments << "--defs" << QStringLiteral(VRN_PRINTER_DEFS_DIR) << "--printer" << "QX-R5000"
                         << "--device" << link_;
    }

    ScratchDir dir_;
    QString link_, renders_;
    QProcess simulator_;
};

TEST_F(VrnlPrinterTest, RegisterListPrintDeleteOverTheSerialPath)
{
    const QString logo = QStringLiteral(VRN_SAMPLES_DIR "/logo.bmp");
    // Key 01 is registered fitted to the paper, and key A2 with --monochrome 1.
    VrnlRun run = Vrnl(printer({"register", logo, "--key", "01", "--fit"}));
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    run = Vrnl(printer({"register", logo, "--key", "A2", "--monochrome", "1"}));
    ASSERT_EQ(run.status, 0) << run.err.toStdString();

    // Registering an existing key again must give exit status 1 and the printer's duplicate-key
    // message.
    run = Vrnl(printer({"register", logo, "--key", "01"}));
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("Specified key already exists.")) << run.err.toStdString();

    run = Vrnl(printer({"keys"}));
    EXPECT_EQ(run.status, 0);
    // With --keys-per-block 1, each registration sits in its own block, and keys lists them one
    // per line.
    EXPECT_EQ(run.out, "01\nA2\n") << "two blocks of one key each";

    // Printing 01 makes the simulator write a rendering; deleting 01 afterwards leaves only A2.
    run = Vrnl(printer({"print", "01"}));
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    run = Vrnl(printer({"delete", "01"}));
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    run = Vrnl(printer({"keys"}));
    EXPECT_EQ(run.out, "A2\n");

    // The print came out as a picture in the inks: 1st colour black and 2nd colour red.
    const auto printed = dir_ / "prints" / "nv-3031-0001.png";
    ASSERT_TRUE(std::filesystem::exists(printed));
    const QImage picture(QString::fromStdString(printed.string()));
    // Only exact pure black and pure red count, so tinted or blended pixels do not satisfy the
    // check.
    bool black = false, red = false;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            black |= picture.pixel(x, y) == qRgb(0, 0, 0);
            red |= picture.pixel(x, y) == qRgb(255, 0, 0);
        }
    EXPECT_TRUE(black && red);
    EXPECT_EQ(picture.width(), 512) << "fitted to the 80 mm paper";
}

TEST_F(VrnlPrinterTest, FailuresExitNonZeroWithTheMessage)
{
    // A one-character key is rejected with status 2, unlike the status 1 given by the operation
    // failures below.
    VrnlRun run = Vrnl(printer({"print", "0"}));
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains("Input a two-digit character from 0x20 to 0x7e for the key."));

    // A device path that does not exist gives status 1 and the port-open message.
    run = Vrnl({"keys", "--device", QString::fromStdString((dir_ / "missing").string())});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("Failed to open printer port."));

    // capacity is run with only --device, without --defs or --printer.
    run = Vrnl({"capacity", "--device", link_});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "393216\n");
}

// A printer switched off in the middle of a registration: vrnl reports it and ends instead of
// waiting on the port, and once the printer is back the same registration goes through.
TEST(VrnlVanishingPrinter, ARegistrationCutOffMidwayFailsAndTheNextOneWorks)
{
    // No fixture here: the simulator is started twice on the same link, once set to vanish and
    // once normally.
    ScratchDir dir;
    const QString link = QString::fromStdString((dir / "qx").string());
    // Returns whether the simulator wrote anything within 10 seconds, which is taken as it being
    // ready.
    const auto startPrinter = [&link](QProcess& simulator, const QStringList& options) {
        simulator.start(QStringLiteral(VRN_VRNL_PATH), QStringList{"simulate", "--link", link} + options);
        return simulator.waitForReadyRead(10000);
    };
    const QStringList registerLogo = {"register", QStringLiteral(VRN_SAMPLES_DIR "/logo.bmp"), "--key", "01",
                                      "--defs", QStringLiteral(VRN_PRINTER_DEFS_DIR), "--printer", "QX-R5000",
                                      "--device", link};

    // The capacity request takes a few bytes; the sample's define command is far longer.
    QProcess vanishing;
    ASSERT_TRUE(startPrinter(vanishing, {"--vanish-after", "2000"}));
    VrnlRun run = Vrnl(registerLogo);
    EXPECT_EQ(run.status, 1) << "ended with a failure, not hung: " << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("Failed to register")) << run.err.toStdString();
    // The vanishing simulator must also end on its own, freeing the link path for the restart.
    ASSERT_TRUE(vanishing.waitForFinished(10000));

    QProcess restarted;
    ASSERT_TRUE(startPrinter(restarted, {}));
    run = Vrnl(registerLogo);
    // The same command then succeeds against a fresh simulator, and keys lists only 01.
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    run = Vrnl({"keys", "--device", link});
    EXPECT_EQ(run.out, "01\n");
    // Stopped explicitly, since no fixture TearDown runs for a plain TEST.
    restarted.terminate();
    EXPECT_TRUE(restarted.waitForFinished(10000));
}

TEST(VrnlPermissions, AUserWithoutAccessIsToldTheFix)
{
    // Needs a user without access: root can run vrnl as nobody.
    if (::geteuid() != 0 || !std::filesystem::exists("/usr/sbin/runuser"))
        GTEST_SKIP() << "needs root and runuser to act as a user without access";
    // probe keeps status -1 if --help does not finish within 30 seconds, and that also skips the
    // test; a failure below is therefore about the device alone.
    const VrnlRun probe = [] {
        QProcess process;
        process.start("/usr/sbin/runuser", {"-u", "nobody", "--", QStringLiteral(VRN_VRNL_PATH), "--help"});
        VrnlRun run;
        if (process.waitForFinished(30000))
            run.status = process.exitCode();
        return run;
    }();
    if (probe.status != 0)
        GTEST_SKIP() << "nobody cannot run " << VRN_VRNL_PATH;
    ScratchDir dir;
    // The directory gets execute for group and others, so nobody can reach the file inside it; the
    // file itself is readable and writable only by its owner, root.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all | std::filesystem::perms::others_exec |
                                                 std::filesystem::perms::group_exec);
    const auto device = dir / "ttyLOCKED";
    // A one-byte regular file is created under a tty-like name.
    std::ofstream(device).put('\0');
    std::filesystem::permissions(device, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    struct Case {
        const char* port;
        const char* group;
    } cases[] = {{"COM2", "dialout"}, {"LPT1", "lp"}};
    for (const Case& c : cases) {
        QProcess process;
        process.start("/usr/sbin/runuser", {"-u", "nobody", "--", QStringLiteral(VRN_VRNL_PATH), "keys", "--port", c.port,
                                            "--device", QString::fromStdString(device.string())});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 1);
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        const int own = err.indexOf("Failed to open printer port.");
        const int hint = err.indexOf(QStringLiteral("Add your user to the %1 group").arg(c.group));
        EXPECT_GE(own, 0) << err.toStdString();
        // indexOf gives -1 when the text is missing, so hint > own also requires the hint to be
        // present.
        EXPECT_GT(hint, own) << "the hint follows the operation's own message: " << err.toStdString();
    }
}

TEST(VrnlCommandFile, RasterFileOfKey01)
{
    ScratchDir dir;
    const QString bin = QString::fromStdString((dir / "LOGO.BIN").string());
    // -o writes the command to a file instead of sending it; the device path does not exist, so
    // success shows that no port was opened.
    VrnlRun run = Vrnl({"register", QStringLiteral(VRN_SAMPLES_DIR "/logo.jpg"), "--key", "01", "-o", bin,
                        "--defs", QStringLiteral(VRN_PRINTER_DEFS_DIR), "--printer", "QX-R5000",
                        "--device", QString::fromStdString((dir / "no-printer").string())});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const auto bytes = ReadFileBytes(bin.toStdString());
    ASSERT_GT(bytes.size(), 17u);
    const std::vector<std::uint8_t> start(bytes.begin(), bytes.begin() + 12);
    // The four little-endian length bytes after the 3-byte prefix count everything that follows
    // them, hence size minus 7; the 22-byte file in the decode test carries 0x0F = 15.
    const std::uint32_t length = static_cast<std::uint32_t>(bytes.size() - 7);
    EXPECT_EQ(start, (std::vector<std::uint8_t>{0x1D, 0x38, 0x4C, std::uint8_t(length), std::uint8_t(length >> 8),
                                                std::uint8_t(length >> 16), std::uint8_t(length >> 24), 0x30, 0x43,
                                                0x30, 0x30, 0x31}));
    EXPECT_EQ(bytes[12], 2) << "two planes: black and red";

    const QString png = QString::fromStdString((dir / "logo.png").string());
    run = Vrnl({"decode", bin, "-o", png});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(QImage(png).width(), 384);
}

TEST(VrnlDecode, DrawsWhatACommandFileDefines)
{
    ScratchDir dir;
    // Key "01", raster, one plane of 16 x 2 dots: the left half of the top row inked.
    const std::vector<std::uint8_t> file = {0x1D, 0x38, 0x4C, 0x0F, 0x00, 0x00, 0x00, 0x30, 0x43, 0x30, 0x30,
                                            0x31, 0x01, 0x10, 0x00, 0x02, 0x00, 0x31, 0xFF, 0x00, 0x00, 0x00};
    const auto bin = dir / "LOGO.BIN";
    std::ofstream(bin, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), file.size());
    const QString png = QString::fromStdString((dir / "logo.png").string());
    VrnlRun run = Vrnl({"decode", QString::fromStdString(bin.string()), "-o", png});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QImage picture(png);
    ASSERT_EQ(picture.size(), QSize(16, 2));
    EXPECT_EQ(picture.pixel(7, 0), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(8, 0), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(0, 1), qRgb(255, 255, 255));

    // The ofstream truncates, so the file keeps only its first 10 bytes and stops inside the
    // define command.
    std::ofstream(bin, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), 10);
    run = Vrnl({"decode", QString::fromStdString(bin.string()), "-o", png});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("ends inside a command")) << run.err.toStdString();
}

}  // namespace
}  // namespace vrn
