// vrnltool: the logo tool.
#include "printer/PortSettings.h"
#include "tool/gui/LogoToolApp.h"
#include "platform/Language.h"
#include "platform/gui/QtMessageSink.h"
#include "platform/gui/UiFont.h"
#include "tool/gui/StartEditor.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Help needs no screen: answered before the window system is contacted.
    if (vrn::ParseToolArguments(std::vector<std::string>(argv + 1, argv + argc)).help) {
        const QCoreApplication core(argc, argv);
        vrn::InstallTranslations();
        std::fputs(vrn::ToolUsage().toLocal8Bit().constData(), stdout);
        return 0;
    }

    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("com.varno.vrnltool"));
    vrn::InstallTranslations();
    vrn::UseLanguageFont(application);
    // Qt's own options ("-platform offscreen", ...) are gone from these.
    std::vector<std::string> rest;
    for (const QString& argument : QApplication::arguments().mid(1))
        rest.push_back(argument.toLocal8Bit().toStdString());
    const vrn::ToolArguments arguments = vrn::ParseToolArguments(rest);
    vrn::QtMessageSink messages;
    vrn::SetMessageSink(&messages);
    // Where COM, LPT and NET items lead on this machine, from the user's settings file.
    vrn::RestorePortSettings(vrn::CurrentPortSettings());

    vrn::ToolStartup startup;
    startup.commandLine = arguments.options;
    startup.editorPath = vrn::EditorPathBesideTool();
    // Absolute, because its folder is what "Exit" keeps for the next start.
    if (!arguments.source.empty())
        startup.sourcePath = QFileInfo(QString::fromLocal8Bit(arguments.source.c_str())).absoluteFilePath().toStdString();
    const int status = vrn::RunLogoTool(startup);
    vrn::SetMessageSink(nullptr);
    return status;
}
