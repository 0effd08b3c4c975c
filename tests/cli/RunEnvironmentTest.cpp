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

// Qt's GUI layer (and so its platform plugin) starts only for a logo file, whose texts need
// fonts; there the notice about a missing runtime folder is dropped and Qt's other messages
// still come through.
TEST(RunEnvironment, GuiLayerOnlyForLogoFilesWithoutTheRuntimeFolderNotice)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.plugin=true"));
    const QString picture = QStringLiteral(VRN_SAMPLES_DIR "/logo.bmp");
    const QString logo = QStringLiteral(VRN_SAMPLES_DIR "/logo.qlf");

    for (const QStringList& arguments :
         {QStringList{"--help"}, QStringList{"convert", picture, "-o", dir.filePath(QStringLiteral("a.bmp"))}}) {
        const VrnlRun run = Vrnl(arguments, environment);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.err, QString()) << "no platform plugin for " << arguments.join(' ').toStdString();
    }

    const VrnlRun run = Vrnl({"convert", logo, "-o", dir.filePath(QStringLiteral("b.bmp"))}, environment);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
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
