/*
 * Both flows build the picture with PreparePrintImage and the job with NvJobFromToolState; test
 * print builds its own port request, registration writes through the caller's open port.
 */
#include "printer/gui/PrinterFlows.h"

#include "printer/NvGraphics.h"
#include "tool/Pipeline.h"
#include "tool/ToolState.h"

namespace vrn {

int RunTestPrint(ToolState& state)
{
    Bitmap picture = PreparePrintImage(state);
    return TestPrintPicture(std::move(picture), NvJobFromToolState(state), PortRequestFromToolState(state));
}

int RunRegistration(PrinterPort& port, ToolState& state, NvKey key)
{
    Bitmap picture = PreparePrintImage(state);
    return RegisterNvGraphicsPicture(port, std::move(picture), NvJobFromToolState(state), key);
}

}  // namespace vrn
