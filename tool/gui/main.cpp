// vrnltool: the logo tool.
#include "tool/gui/LogoToolApp.h"
#include "tool/gui/QtMessageSink.h"
#include "tool/gui/StartEditor.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    vrn::QtMessageSink messages;
    vrn::SetMessageSink(&messages);

    vrn::ToolStartup startup;
    startup.commandLine = QApplication::arguments().mid(1).join(QLatin1Char(' ')).toStdString();
    startup.editorPath = vrn::EditorPathBesideTool();
    const int status = vrn::RunLogoTool(startup);
    vrn::SetMessageSink(nullptr);
    return status;
}
