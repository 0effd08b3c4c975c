// vrnltool_screenshot: the main dialog with a converted picture, saved as a PNG, for the
// documentation. Runs without a screen (QT_QPA_PLATFORM=offscreen).
//
//   vrnltool_screenshot SOURCE OUTPUT.png [DEFINITIONS_FOLDER] [OPTIONS] [SHOWN_SOURCE]
//
// SHOWN_SOURCE is the path the "Source File" box shows once SOURCE is loaded: the reader should
// see a path of their own kind (a picture in their home folder), not the folder the
// documentation happened to be made in.

#include "tool/ToolState.h"
#include "tool/gui/LogoToolApp.h"
#include "tool/gui/MainDialog.h"
#include "platform/Language.h"
#include "platform/gui/QtMessageSink.h"
#include "platform/gui/UiFont.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalBlocker>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The language of the environment, as the tool itself has it (VRN_LANG=ja for Japanese).
    vrn::InstallTranslations();
    vrn::UseLanguageFont(application);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr,
                     "usage: vrnltool_screenshot SOURCE OUTPUT.png [DEFINITIONS_FOLDER] [OPTIONS] [SHOWN_SOURCE]\n");
        return 2;
    }
    vrn::StderrMessageSink messages;
    vrn::SetMessageSink(&messages);

    vrn::ToolStartup startup;
    startup.definitionsFolder = arguments.value(3).toStdString();
    startup.commandLine = arguments.value(4).toStdString();
    std::unique_ptr<vrn::ToolState> state = vrn::CreateToolState(startup);
    if (!state)
        return 1;
    vrn::MainDialog dialog(*state, std::string());
    dialog.show();
    dialog.findChild<QCheckBox*>(QStringLiteral("fit"))->setChecked(true);
    QLineEdit* sourceFile = dialog.findChild<QLineEdit*>(QStringLiteral("sourceFile"));
    sourceFile->setText(QFileInfo(arguments[1]).absoluteFilePath());
    QApplication::processEvents();
    if (arguments.size() > 5) {
        // Only the text changes; the loaded source and its conversion stay.
        const QSignalBlocker keepSource(sourceFile);
        sourceFile->setText(arguments[5]);
    }
    const bool saved = dialog.grab().save(arguments[2], "PNG");
    vrn::DeleteTemporaryFiles(*state);
    if (!saved) {
        std::fprintf(stderr, "vrnltool_screenshot: cannot write %s\n", qPrintable(arguments[2]));
        return 1;
    }
    return 0;
}
