// What vrnl takes from where it runs: the port devices of the tool's settings file, and a
// session without a runtime folder.
#include "VrnlProcess.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

namespace vrn {
namespace {

using test::Vrnl;
using test::VrnlRun;

TEST(RunEnvironment, NoRuntimeFolderNoticeButOtherMessagesStay)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    VrnlRun run = Vrnl({"--help"}, environment);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QString());

    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.plugin=true"));
    run = Vrnl({"--help"}, environment);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains(QLatin1String("qt.qpa.plugin"))) << "Qt's other messages still come through";
    EXPECT_FALSE(run.err.contains(QLatin1String("XDG_RUNTIME_DIR"))) << run.err.toStdString();
}

// The serial port item leads where the tool's settings file says; --device overrides it for
// one run without changing the file.
TEST(RunEnvironment, SerialDeviceComesFromTheToolSettings)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString link = dir.filePath(QStringLiteral("qx"));
    QProcess simulator;
    simulator.start(QStringLiteral(VRNL_BINARY), {"simulate", "--link", link});
    ASSERT_TRUE(simulator.waitForReadyRead(10000)) << "the simulator printed no device";

    const QString configHome = dir.filePath(QStringLiteral("config"));
    const QString settingsFile = configHome + QStringLiteral("/VARNO/QX Color LOGO Tool.ini");
    {
        QSettings settings(settingsFile, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Ports/COM1"), link);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);

    VrnlRun run = Vrnl({"capacity"}, environment);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_GT(run.out.trimmed().toLongLong(), 0) << run.out.toStdString();

    run = Vrnl({"capacity", "--device", dir.filePath(QStringLiteral("no-such-device"))}, environment);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QLatin1String("Failed to open printer port."))) << run.err.toStdString();
    EXPECT_EQ(QSettings(settingsFile, QSettings::IniFormat).value(QStringLiteral("Ports/COM1")).toString(), link);

    simulator.terminate();
    EXPECT_TRUE(simulator.waitForFinished(10000));
}

}  // namespace
}  // namespace vrn
