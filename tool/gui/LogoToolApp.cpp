/*
 * Starts and ends the tool: CreateToolState builds the state record and fills it from the printer
 * definitions, then RunLogoTool runs the main dialog over it and afterwards clears the logo and
 * deletes the temporary files. ParseToolArguments splits the program's arguments into option text
 * and source path for ToolStartup. The state outlives the dialog, which works on a reference to
 * it.
 */
#include "tool/gui/LogoToolApp.h"

#include "tool/ToolSettings.h"
#include "tool/ToolState.h"
#include "tool/ToolStrings.h"
#include "tool/gui/MainDialog.h"

#include <QCoreApplication>
#include <QTimer>

#include <new>

namespace vrn {

std::unique_ptr<ToolState> CreateToolState(const ToolStartup& startup)
{
    // nothrow new lets a failed allocation reach the IDS_NO_MEMORY message instead of throwing.
    std::unique_ptr<ToolState> state(new (std::nothrow) ToolState);
    if (!state) {
        ShowMessage(IDS_NO_MEMORY);
        return nullptr;
    }
    // Message 16 comes from the loader when there is no definition.
    if (LoadPrinterDefinitions(state->definitions, startup.definitionsFolder) <= 0)
        return nullptr;
    // Cached only once loading found at least one definition, and before the defaults and start-up
    // selection are applied.
    state->definitionCount = static_cast<int>(state->definitions.size());
    SetToolDefaults(*state);
    SelectAtStartup(*state, startup.commandLine);
    return state;
}

ToolArguments ParseToolArguments(const std::vector<std::string>& arguments)
{
    ToolArguments parsed;
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            parsed.help = true;
        } else if (!argument.empty() && argument[0] == '-') {
            if (!parsed.options.empty())
                parsed.options += ' ';
            parsed.options += argument;
        } else if (parsed.source.empty() && !argument.empty()) {
            parsed.source = argument;
        }
    }
    return parsed;
}

QString ToolUsage()
{
    return QCoreApplication::translate("LogoToolApp",
           "Usage: vrnltool [OPTION...] [SOURCE]\n"
           "Prepares a colour logo for a two-colour QX receipt printer: converts it, previews it,\n"
           "test-prints it, registers it in the printer's NV graphics memory or writes it to a file.\n"
           "\n"
           "  SOURCE        a picture (.bmp, .rle, .jpg) or a logo file (.qlf) to open with\n"
           "\n"
           "Options choose the printer and its interface instead of the selections kept from the\n"
           "last \"Exit\"; each value follows its option without a space:\n"
           "  -pnQXR5000    printer model (its name without the hyphen)\n"
           "  -pw80         paper width in mm (-pw58JP for 58mmJP)\n"
           "  -pfBlack      1st colour\n"
           "  -psRed        2nd colour\n"
           "  -pr180        resolution in dots per inch\n"
           "  -cpCOM2       port\n"
           "  -cb19200      baud rate\n"
           "  -ccEven       parity\n"
           "  -cfDTR/DSR    handshake\n"
           "  -h, --help    print this help and exit\n");
}

int RunLogoTool(const ToolStartup& startup)
{
    std::unique_ptr<ToolState> state = CreateToolState(startup);
    if (!state)
        return 1;
    {
        MainDialog dialog(*state, startup.editorPath);
        // Chosen once the dialog shows, so that a message about it has the dialog as owner.
        if (!startup.sourcePath.empty())
            QTimer::singleShot(0, &dialog, [&dialog, &startup] { dialog.chooseSource(startup.sourcePath); });
        dialog.exec();
    }
    // Runs after the dialog's scope has ended, so the dialog is destroyed before the logo it
    // showed is cleared.
    state->logo.clear();
    DeleteTemporaryFiles(*state);
    return 0;
}

}  // namespace vrn
