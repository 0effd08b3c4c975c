// What vrnl takes from where it runs: the port devices of the tool's settings file, a session
// without a runtime folder, and the libraries and modules it loads.
#include "VrnlProcess.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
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

// The shared objects the dynamic loader opened for a run, from its own report.
QStringList LoadedObjects(const QStringList& arguments, VrnlRun& run)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    run = Vrnl(arguments, environment);
    QStringList objects;
    static const QRegularExpression opened(QStringLiteral("file=(\\S+) \\[0\\];"));
    for (auto match = opened.globalMatch(run.err); match.hasNext();)
        objects << QFileInfo(match.next().captured(1)).fileName();
    return objects;
}

// A plain picture conversion starts with the processing library alone; the help and the
// conversions with more to them with Qt Core as well; Qt's GUI layer, CUPS and D-Bus come with
// the commands module, which only the commands that need printers or logo files load.
TEST(RunEnvironment, EachPartOfVrnlLoadsOnlyWhenNeeded)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString picture = QStringLiteral(VRN_SAMPLES_DIR "/logo.jpg");
    const QString out = dir.filePath(QStringLiteral("out.bmp"));
    enum Parts { Plain, FullProgram, Module };
    const struct {
        QStringList arguments;
        Parts parts;
    } cases[] = {
        {{"convert", picture, "-o", out, "--method", "1", "--inks", "2"}, Plain},
        {{"convert", QStringLiteral(VRN_SAMPLES_DIR "/logo.bmp"), "-o", out}, Plain},
        {{"--help"}, FullProgram},
        {{"convert", picture, "-o", out, "--colours", "Red"}, FullProgram},
        {{"convert", picture, "-o", out, "--printer", "QX-R5000", "--fit"}, Module},
        {{"convert", QStringLiteral(VRN_SAMPLES_DIR "/logo.qlf"), "-o", out}, Module},
        {{"info", "--help"}, Module},
    };
    for (const auto& c : cases) {
        const std::string what = c.arguments.join(' ').toStdString();
        VrnlRun run;
        const QStringList objects = LoadedObjects(c.arguments, run);
        EXPECT_EQ(run.exitCode, 0) << what;
        ASSERT_TRUE(objects.contains(QLatin1String("libvrnlogo.so.1"))) << "no loader report for " << what;
        EXPECT_EQ(objects.contains(QLatin1String("libQt6Core.so.6")), c.parts != Plain) << what;
        EXPECT_EQ(objects.contains(QLatin1String("vrnl-main.so")), c.parts != Plain) << what;
        EXPECT_EQ(objects.contains(QLatin1String("vrnl-commands.so")), c.parts == Module) << what;
        for (const char* heavy : {"libQt6Gui.so.6", "libcups.so.2", "libdbus-1.so.3"})
            EXPECT_EQ(objects.contains(QLatin1String(heavy)), c.parts == Module) << heavy << " for " << what;
    }
}

// The program converts a plain picture itself; the full program, which a word the program
// leaves to it brings in (here --attach auto, the default anyway), writes the same bytes, and
// is also the one that answers a failure with its message.
TEST(RunEnvironment, PlainConversionsAgreeWithTheFullProgram)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString picture = QStringLiteral(VRN_SAMPLES_DIR "/logo.bmp");
    const QString plain = dir.filePath(QStringLiteral("plain.bmp")), full = dir.filePath(QStringLiteral("full.bmp"));
    const QStringList cases[] = {{},
                                 {"--inks", "2", "--method", "2"},
                                 {"--method=1", "--levels", "1,4,5", "--width", "100"},
                                 {"--height=30", "--inks=1"}};
    for (const QStringList& words : cases) {
        const VrnlRun a = Vrnl(QStringList{"convert", picture, "-o", plain} + words);
        const VrnlRun b = Vrnl(QStringList{"convert", picture} + words + QStringList{"--attach", "auto", "--output", full});
        const std::string what = words.join(' ').toStdString();
        ASSERT_EQ(a.exitCode, 0) << what << a.err.toStdString();
        ASSERT_EQ(b.exitCode, 0) << what << b.err.toStdString();
        QFile plainFile(plain), fullFile(full);
        ASSERT_TRUE(plainFile.open(QIODevice::ReadOnly) && fullFile.open(QIODevice::ReadOnly)) << what;
        EXPECT_EQ(plainFile.readAll(), fullFile.readAll()) << what;
    }

    const VrnlRun missing = Vrnl({"convert", dir.filePath(QStringLiteral("missing.bmp")), "-o", plain});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QLatin1String("does not exist"))) << missing.err.toStdString();
    const VrnlRun badLevel = Vrnl({"convert", picture, "-o", plain, "--levels", "3,3,9"});
    EXPECT_EQ(badLevel.exitCode, 1);
    EXPECT_FALSE(badLevel.err.isEmpty());
}

// Every command the overview lists answers its --help, those of the commands module too.
TEST(RunEnvironment, EveryListedCommandRuns)
{
    const VrnlRun overview = Vrnl({"--help"});
    ASSERT_EQ(overview.exitCode, 0);
    static const QRegularExpression commandLine(QStringLiteral("^  (\\S+) "), QRegularExpression::MultilineOption);
    QStringList commands;
    for (auto match = commandLine.globalMatch(overview.out); match.hasNext();)
        commands << match.next().captured(1);
    EXPECT_TRUE(commands.contains(QLatin1String("convert")) && commands.contains(QLatin1String("simulate")))
        << overview.out.toStdString();
    for (const QString& command : commands) {
        const VrnlRun help = Vrnl({command, "--help"});
        EXPECT_EQ(help.exitCode, 0) << command.toStdString() << ": " << help.err.toStdString();
        EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: vrnl %1 ").arg(command))) << help.out.toStdString();
    }
}

// The program alone converts plain pictures; without the full program everything else, and
// without the commands module the printer and logo commands, end with a message that names the
// missing part, not with a crash.
TEST(RunEnvironment, MissingPartsAreNamedAndPlainConversionsStillRun)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("bin")));
    const QString program = dir.filePath(QStringLiteral("bin/vrnl"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VRNL_BINARY), program));
    const QString out = dir.filePath(QStringLiteral("out.bmp"));
    const auto runAlone = [&](const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(60000);
        return VrnlRun{process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
                       QString::fromLocal8Bit(process.readAllStandardError())};
    };
    const QString picture = QStringLiteral(VRN_SAMPLES_DIR "/logo.jpg");
    const QStringList plain{"convert", picture, "-o", out};
    const QStringList fullProgram{"convert", picture, "-o", out, "--colours", "Red"};
    const QStringList needModule[] = {{"keys", "--help"},
                                      {"convert", QStringLiteral(VRN_SAMPLES_DIR "/logo.qlf"), "-o", out},
                                      {"convert", picture, "-o", out, "--fit"}};
    const auto expectMissing = [&](const QStringList& arguments, const char* part) {
        const VrnlRun run = runAlone(arguments);
        EXPECT_EQ(run.exitCode, 1) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(part))) << run.err.toStdString();
    };

    const VrnlRun converted = runAlone(plain);
    EXPECT_EQ(converted.exitCode, 0) << converted.err.toStdString();
    EXPECT_TRUE(QFile::exists(out));
    expectMissing(fullProgram, "vrnl-main.so");
    for (const QStringList& arguments : needModule)
        expectMissing(arguments, "vrnl-main.so");

    ASSERT_TRUE(QFile::copy(QFileInfo(QStringLiteral(VRNL_BINARY)).dir().filePath(QStringLiteral("vrnl-main.so")),
                            dir.filePath(QStringLiteral("bin/vrnl-main.so"))));
    for (const QStringList& arguments : {plain, fullProgram}) {
        const VrnlRun run = runAlone(arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments.join(' ').toStdString() << run.err.toStdString();
    }
    for (const QStringList& arguments : needModule)
        expectMissing(arguments, "vrnl-commands.so");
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


// The language follows the locale for messages, and VRN_LANG overrides it for one run: the
// usage, a usage error and a printer that cannot be reached all speak it.
TEST(RunEnvironment, MessagesInTheLanguageOfTheLocaleUnlessVrnLangSaysOtherwise)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString device = dir.filePath(QStringLiteral("no-such-device"));
    struct Case {
        const char* lang;
        const char* vrnLang;  // nullptr: not set
        const char* usage;
        const char* usageError;
        const char* failure;
    };
    const Case cases[] = {
        {"ja_JP.UTF-8", nullptr, "使い方: vrnl コマンド [オプション]", "'vrnl info --help' を実行してください。",
         "プリンタポートを開けませんでした。"},
        {"en_US.UTF-8", "ja", "使い方: vrnl コマンド [オプション]", "'vrnl info --help' を実行してください。",
         "プリンタポートを開けませんでした。"},
        {"ja_JP.UTF-8", "en", "Usage: vrnl COMMAND [options]", "Try 'vrnl info --help'.", "Failed to open printer port."},
    };
    for (const Case& c : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("LC_ALL"));
        environment.remove(QStringLiteral("LC_MESSAGES"));
        environment.insert(QStringLiteral("LANG"), QLatin1String(c.lang));
        // An empty VRN_LANG leaves the choice to the locale.
        environment.insert(QStringLiteral("VRN_LANG"), c.vrnLang ? QLatin1String(c.vrnLang) : QLatin1String(""));
        const std::string label = std::string(c.lang) + " VRN_LANG=" + (c.vrnLang ? c.vrnLang : "");

        VrnlRun run = Vrnl({}, environment);
        EXPECT_TRUE(run.err.startsWith(QString::fromUtf8(c.usage))) << label << run.err.toStdString();
        run = Vrnl({"info"}, environment);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.usageError))) << label << run.err.toStdString();
        run = Vrnl({"capacity", "--device", device}, environment);
        EXPECT_EQ(run.exitCode, 1) << label;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.failure))) << label << run.err.toStdString();
    }
}

}  // namespace
}  // namespace vrn
