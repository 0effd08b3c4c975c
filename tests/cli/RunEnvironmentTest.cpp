// What vrnl takes from where it runs: a session without a runtime folder.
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

}  // namespace
}  // namespace vrn
