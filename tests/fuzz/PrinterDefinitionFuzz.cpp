// A printer model file ("*.DEF") as the tool loads it, and the values the dialog and the port
// layer then read from the definition.

#include "FuzzSupport.h"

#include "tool/PrinterDefinition.h"

using namespace vrn;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SilenceMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = fuzz::WriteScratchFile("model.DEF", data, size);
    PrinterDefinition definition;
    if (!ReadPrinterDefinition(path, definition))
        return 0;
    const auto listFits = [](int count) { return count >= 0 && count < kMaxListTokens; };
    fuzz::Require(listFits(definition.paperWidthCount()) && listFits(definition.portCount()) &&
                      listFits(definition.resolutionCount()) && listFits(definition.baudRateCount()),
                  "a list keeps to its room");
    (void)PrintableWidth(definition);
    (void)InkColourNames(definition);
    (void)ColourOfName(definition.selectedFirstColour());
    (void)definition.selectedPort();
    (void)definition.selectedBaudRate();
    (void)definition.selectedBitLength();
    (void)definition.selectedParity();
    (void)definition.selectedFlow();
    (void)definition.selectedPaperDots();
    return 0;
}
