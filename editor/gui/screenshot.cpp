// vrnledit_screenshot: the editor with a logo file open, saved as a PNG, for the
// documentation. Runs without a screen (QT_QPA_PLATFORM=offscreen).
//
//   vrnledit_screenshot LOGO.QLF OUTPUT.png [SHOWN_PATH]
//
// SHOWN_PATH is the name the document window shows: the reader should see a path of their
// own kind, not the folder the documentation happened to be made in.

#include "editor/VrformDoc.h"
#include "editor/gui/MainFrame.h"
#include "editor/gui/ScalableView.h"
#include "editor/gui/VrformApp.h"
#include "platform/Language.h"
#include "platform/gui/QtMessageSink.h"
#include "platform/gui/UiFont.h"

#include <QApplication>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPixmap>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The language of the environment, as the editor itself has it (VRN_LANG=ja for Japanese).
    vrn::InstallTranslations();
    vrn::UseLanguageFont(application);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: vrnledit_screenshot LOGO.QLF OUTPUT.png [SHOWN_PATH]\n");
        return 2;
    }
    vrn::StderrMessageSink messages;
    vrn::SetMessageSink(&messages);

    vrn::CVrformApp editor;
    if (!editor.InitInstance(QString()))
        return 1;
    vrn::CMainFrame& frame = *editor.mainFrame();
    frame.resize(900, 600);
    vrn::CVrformDoc* document = editor.OpenDocument(QFileInfo(arguments[1]).absoluteFilePath());
    if (!document)
        return 1;
    if (!document->displayGrid())
        document->Execute(vrn::ID_DISPLAY_GRIDS);
    QMdiSubWindow* window = frame.findChild<QMdiSubWindow*>();
    window->setGeometry(8, 8, 640, 330);
    if (arguments.size() > 3)
        window->setWindowTitle(QFileInfo(arguments[3]).fileName());
    frame.UpdateCommandStates();
    QApplication::processEvents();
    const bool saved = frame.grab().save(arguments[2], "PNG");
    // Nothing of this run goes into the user's settings: the document is left unmodified and
    // the window is not closed through its close request.
    document->SetModifiedFlag(false);
    editor.ExitInstance();
    if (!saved) {
        std::fprintf(stderr, "vrnledit_screenshot: cannot write %s\n", qPrintable(arguments[2]));
        return 1;
    }
    return 0;
}
