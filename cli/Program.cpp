// vrnl: the operations of the logo tool without a window.
#include "cli/Commands.h"
#include "cli/CommandsModule.h"
#include "cli/Options.h"
#include "cli/ProgramEntry.h"

#include "imaging/ImgFile.h"
#include "platform/Language.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

namespace vrn::cli {
namespace {

// To add a subcommand: a new file with its run function, declared in Commands.h, and one
// line here; a command that needs printers or logo files goes into the commands module, with
// a line in its table too, and null here.
constexpr Command kCommands[] = {
    {"convert", RunConvert,
     QT_TRANSLATE_NOOP("vrnl", "turn a picture or logo file into the printer's BMP, or with --key its command file")},
    {"info", nullptr, QT_TRANSLATE_NOOP("vrnl", "show the size and ink rates of a printer picture")},
    {"register", nullptr,
     QT_TRANSLATE_NOOP("vrnl", "convert a picture or logo file and store it in the printer's NV graphics under a key")},
    {"testprint", nullptr, QT_TRANSLATE_NOOP("vrnl", "convert a picture or logo file and print it once")},
    {"keys", nullptr, QT_TRANSLATE_NOOP("vrnl", "list the NV graphics keys the printer holds")},
    {"capacity", nullptr, QT_TRANSLATE_NOOP("vrnl", "show the printer's remaining NV graphics memory")},
    {"print", nullptr, QT_TRANSLATE_NOOP("vrnl", "print the NV graphics stored under a key")},
    {"delete", nullptr, QT_TRANSLATE_NOOP("vrnl", "delete the NV graphics stored under a key")},
    {"dump", nullptr, QT_TRANSLATE_NOOP("vrnl", "write a logo file as JSON, its pictures as BMP files beside it")},
    {"compose", nullptr,
     QT_TRANSLATE_NOOP("vrnl", "make logo files from JSON, filling ${NAME} from --set or each row of a CSV table")},
    {"decode", nullptr, QT_TRANSLATE_NOOP("vrnl", "draw what a printer command file defines as a PNG picture")},
    {"simulate", nullptr, QT_TRANSLATE_NOOP("vrnl", "run a virtual QX printer on a pseudo-terminal or TCP port")},
};

void PrintUsage(std::FILE* stream)
{
    std::fprintf(stream, "%s\n\n%s\n", qPrintable(Vrnl::tr("Usage: vrnl COMMAND [options]")),
                 qPrintable(Vrnl::tr("Commands:")));
    for (const Command& command : kCommands)
        std::fprintf(stream, "  %-12s %s\n", command.name, qPrintable(Vrnl::tr(command.summary)));
    std::fprintf(stream, "\n%s\n", qPrintable(Vrnl::tr("Run 'vrnl COMMAND --help' for the options of a command.")));
}

const Command* FindCommand(const QString& name)
{
    for (const Command& command : kCommands) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

// Qt's standard paths fall back to a folder of their own when the session has no runtime
// folder (a login over ssh, a service, a container) and say so on every start. vrnl never uses
// that folder, so the notice is noise; every other message goes on to Qt's own handler.
QtMessageHandler g_qtMessageHandler = nullptr;

void DropRuntimeFolderNotice(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    g_qtMessageHandler(type, context, message);
}

// Only the text of a logo file needs Qt's GUI layer (fonts); loading and starting it costs more
// than a whole picture conversion, so every other run makes do with the core. Logo files are
// known by their extension everywhere in the system, so an argument naming one decides.
bool NeedsGuiLayer(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (ImgFileType(argv[i]) == IMG_FILE_LOGO)
            return true;
    }
    return false;
}

std::unique_ptr<QCoreApplication> StartQt(int& argc, char** argv)
{
    if (!NeedsGuiLayer(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    return std::unique_ptr<QCoreApplication>(StartGuiApplication(argc, argv));
}

}  // namespace
}  // namespace vrn::cli

// The full program: every command, with Qt Core, translations and the commands module.
extern "C" __attribute__((visibility("default"))) int vrnl_main(int argc, char** argv)
{
    using namespace vrn::cli;
    g_qtMessageHandler = qInstallMessageHandler(DropRuntimeFolderNotice);
    const std::unique_ptr<QCoreApplication> app = StartQt(argc, argv);
    if (!app)
        return kExitFailure;
    QCoreApplication::setApplicationName(QStringLiteral("vrnl"));
    vrn::InstallTranslations();
    const QStringList arguments = QCoreApplication::arguments();

    if (arguments.size() < 2) {
        PrintUsage(stderr);
        return kExitUsage;
    }
    const QString& name = arguments.at(1);
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        PrintUsage(stdout);
        return kExitSuccess;
    }
    const Command* command = FindCommand(name);
    if (!command) {
        std::fprintf(stderr, "%s\n\n", qPrintable(Vrnl::tr("vrnl: unknown command '%1'").arg(name)));
        PrintUsage(stderr);
        return kExitUsage;
    }
    if (!command->run)
        return RunModuleCommand(command->name, arguments.mid(2));
    return command->run(arguments.mid(2));
}
