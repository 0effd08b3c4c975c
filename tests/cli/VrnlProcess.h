#pragma once
// vrnl run as a separate process, as scripts and people run it.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace vrn::test {

struct VrnlRun {
    int exitCode = -1;
    QString out, err;
};

inline VrnlRun Vrnl(const QStringList& arguments,
                    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                    const QString& workingDirectory = {})
{
    QProcess process;
    // Expectations are in English unless a test asks for another language.
    QProcessEnvironment chosen = environment;
    if (!chosen.contains(QStringLiteral("VRN_LANG")))
        chosen.insert(QStringLiteral("VRN_LANG"), QStringLiteral("en"));
    process.setProcessEnvironment(chosen);
    process.setWorkingDirectory(workingDirectory);
    process.start(QStringLiteral(VRNL_BINARY), arguments);
    VrnlRun run;
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

}  // namespace vrn::test
