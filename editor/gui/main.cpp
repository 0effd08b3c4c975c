// vrnledit: the logo editor.
#include "editor/gui/VrformApp.h"
#include "platform/Language.h"
#include "platform/gui/QtMessageSink.h"
#include "platform/gui/UiFont.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("com.varno.vrnledit"));
    vrn::InstallTranslations();
    vrn::UseLanguageFont(application);
    vrn::QtMessageSink messages;
    vrn::SetMessageSink(&messages);

    // The command line as one text, Qt's own options taken out.
    const QString commandLine = QApplication::arguments().mid(1).join(QLatin1Char(' '));
    vrn::CVrformApp editor;
    int status = 0;
    if (editor.InitInstance(commandLine))
        status = application.exec();
    editor.ExitInstance();
    vrn::SetMessageSink(nullptr);
    return status;
}
