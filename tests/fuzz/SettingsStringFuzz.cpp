// The strings the programs take from settings files and command lines: the tool's start-up
// options, profile sections, list values, network addresses, NV keys and vrnl's numbers.

#include "FuzzSupport.h"

#include "cli/Options.h"
#include "imaging/ImgFile.h"
#include "printer/NvCommands.h"
#include "printer/PortSettings.h"
#include "tool/PrinterDefinition.h"
#include "tool/ProfileSection.h"
#include "tool/ToolSettings.h"
#include "tool/ToolState.h"

#include <QString>

using namespace vrn;

namespace {

// Loaded once in LLVMFuzzerInitialize and copied into each fresh state, so every input starts from
// the same models.
std::vector<PrinterDefinition> g_definitions;

void ApplyToolCommandLine(const std::string& text)
{
    ToolState state;
    SetToolDefaults(state);
    state.definitions = g_definitions;
    // The count must match the copied list, because the state selects definitions by index.
    state.definitionCount = static_cast<int>(state.definitions.size());
    ApplyCommandLine(state, text);
    // This must hold for any text, the empty text included, so parsing must fall back to a known
    // printer.
    fuzz::Require(state.hasDefinition(), "the command line selects a known printer");
    const PrinterDefinition& definition = state.definition();
    // An empty list accepts any index; otherwise the index must lie in [0, count). With a count of
    // 3, index 2 passes, while 3 and -1 fail.
    const auto inside = [](int index, int count) { return count == 0 || (index >= 0 && index < count); };
    fuzz::Require(inside(definition.paperWidthIndex, definition.paperWidthCount()) &&
                      inside(definition.firstColourIndex, definition.firstColourCount()) &&
                      inside(definition.secondColourIndex, definition.secondColourCount()) &&
                      inside(definition.resolutionIndex, definition.resolutionCount()) &&
                      inside(definition.portIndex, definition.portCount()) &&
                      inside(definition.baudRateIndex, definition.baudRateCount()) &&
                      inside(definition.bitLengthIndex, definition.bitLengthCount()) &&
                      inside(definition.parityIndex, definition.parityCount()) &&
                      inside(definition.flowIndex, definition.flowCount()),
                  "the command line selects items inside the lists");
    (void)PrintableWidth(definition);
}

void ParseListValue(const std::string& text)
{
    // ImgSplitList writes into the buffer it splits, so it works on a copy. An item may point at
    // the copy's terminating null, which is why the end itself is allowed.
    std::string copy = text;
    std::vector<char*> items;
    const int count = ImgSplitList(copy.data(), items);
    fuzz::Require(count == static_cast<int>(items.size()), "the list count matches its items");
    for (char* item : items)
        fuzz::Require(item >= copy.data() && item <= copy.data() + copy.size(), "an item lies in the text");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SilenceMessages();
    LoadPrinterDefinitions(g_definitions, VRN_SOURCE_DIR "/data/printers");
    // Without the models every input would fail the check in ApplyToolCommandLine, so the run
    // stops here with a clearer message.
    if (g_definitions.empty())
        fuzz::PropertyFailed("the shipped printer models load");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built with an explicit size, so embedded null bytes reach every parser.
    const std::string text(reinterpret_cast<const char*>(data), size);
    ApplyToolCommandLine(text);
    ParseListValue(text);

    const ProfileSection ports = ProfileSection::parse(text, "Ports");
    fuzz::Require(ports.value("NetHost").size() <= kMaxProfileValue, "a profile value keeps to its room");

    PortSettings settings;
    // The port range is checked only when the address is accepted.
    if (SetNetworkAddress(settings, text))
        fuzz::Require(settings.networkPort >= 1 && settings.networkPort <= 65535, "a network port is in range");

    NvKey key;
    if (ParseNvKey(text, key))
        fuzz::Require(IsValidKeyByte(key.k1) && IsValidKeyByte(key.k2), "a parsed key has valid bytes");

    // fromUtf8 accepts any bytes. These results are discarded; only crashes and sanitizer reports
    // count.
    const QString value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    (void)cli::ParseNumber(value);
    (void)cli::ParseNumberList(value, 0);
    (void)cli::ParseNumberList(value, 3);
    (void)cli::ParseColourName(value);
    return 0;
}
