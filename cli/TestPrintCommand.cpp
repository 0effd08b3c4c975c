// vrnl testprint: converts a picture or logo file as the tool does and prints it once through
// the printer's print buffer.
#include "cli/Commands.h"
#include "cli/Options.h"
#include "cli/PictureOptions.h"

#include "printer/NvGraphics.h"

namespace vrn::cli {

int RunTestPrint(const QStringList& arguments)
{
    return RunPictureCommand("testprint", "SOURCE", arguments, {}, [](const QCommandLineParser&, ToolState& state) {
        return TestPrint(state) ? kExitSuccess : kExitFailure;
    });
}

}  // namespace vrn::cli
