// vrnltool: the logo tool.
#include "printer/PortSettings.h"
#include "tool/gui/LogoToolApp.h"
#include "platform/gui/QtMessageSink.h"
#include "tool/gui/StartEditor.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    vrn::QtMessageSink messages;
    vrn::SetMessageSink(&messages);
    // Where COM, LPT and NET items lead on this machine, from the user's settings file.
    vrn::RestorePortSettings(vrn::CurrentPortSettings());

    vrn::ToolStartup startup;
    startup.commandLine = QApplication::arguments().mid(1).join(QLatin1Char(' ')).toStdString();
    startup.editorPath = vrn::EditorPathBesideTool();
    const int status = vrn::RunLogoTool(startup);
    vrn::SetMessageSink(nullptr);
    return status;
}
