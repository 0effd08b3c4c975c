#pragma once
// One printer model as read from its "*.DEF" file: the choice lists the main dialog offers and
// the current selection in each. The port layer and the command set read the selections.

#include <cstdint>
#include <string>
#include <vector>

namespace vrn {

// Capacities of a definition: a list holds at most this many tokens (the default-index token
// included), a model at most this many installed drivers, a driver name at most
// kMaxDriverNameLength bytes (a 50-byte field with its terminator).
inline constexpr int kMaxListTokens = 20;
inline constexpr int kMaxDrivers = 20;
inline constexpr int kMaxDriverNameLength = 49;

struct PrinterDefinition {
    std::string name;  // "PrnName"

    int paperWidthIndex = 0;
    int firstColourIndex = 0;
    int secondColourIndex = 0;
    int resolutionIndex = 0;
    int driverIndex = 0;

    std::vector<std::string> paperWidthItems;   // "PaperWidth" choices, shown as they are
    std::vector<int> paperDots;                 // "PaperDot", printable dots at resolutions[0]
    std::vector<std::string> firstColourItems;  // "1stColor"
    std::vector<std::string> secondColourItems; // "2ndColor" ("None" on a one-colour model)
    std::vector<int> resolutions;               // "Resolution", dots per inch

    int portIndex = 0;
    int baudRateIndex = 0;
    int bitLengthIndex = 0;
    int parityIndex = 0;
    int flowIndex = 0;

    std::vector<std::string> portItems;  // "Port": "COM1", "LPT1:", "Veltrodriver", "NET..."
    std::vector<int> baudRates;          // "BaudRate"
    std::vector<int> bitLengths;         // "BitLength"
    std::vector<std::string> parityItems;  // "Parity"
    std::vector<std::string> flowItems;    // "Flow"

    std::vector<std::string> driverNames;  // installed print queues of this model

    int paperWidthCount() const { return static_cast<int>(paperWidthItems.size()); }
    int firstColourCount() const { return static_cast<int>(firstColourItems.size()); }
    int secondColourCount() const { return static_cast<int>(secondColourItems.size()); }
    int resolutionCount() const { return static_cast<int>(resolutions.size()); }
    int portCount() const { return static_cast<int>(portItems.size()); }
    int baudRateCount() const { return static_cast<int>(baudRates.size()); }
    int bitLengthCount() const { return static_cast<int>(bitLengths.size()); }
    int parityCount() const { return static_cast<int>(parityItems.size()); }
    int flowCount() const { return static_cast<int>(flowItems.size()); }
    int driverCount() const { return static_cast<int>(driverNames.size()); }

    // The current selections; "" or 0 when the list has no choice at that index (a key the
    // file lacks gives an empty list).
    const std::string& selectedPaperWidth() const { return itemAt(paperWidthItems, paperWidthIndex); }
    const std::string& selectedFirstColour() const { return itemAt(firstColourItems, firstColourIndex); }
    const std::string& selectedSecondColour() const { return itemAt(secondColourItems, secondColourIndex); }
    int selectedResolution() const { return valueAt(resolutions, resolutionIndex); }
    int selectedPaperDots() const { return valueAt(paperDots, paperWidthIndex); }
    const std::string& selectedPort() const { return itemAt(portItems, portIndex); }
    int selectedBaudRate() const { return valueAt(baudRates, baudRateIndex); }
    int selectedBitLength() const { return valueAt(bitLengths, bitLengthIndex); }
    const std::string& selectedParity() const { return itemAt(parityItems, parityIndex); }
    const std::string& selectedFlow() const { return itemAt(flowItems, flowIndex); }
    const std::string& selectedDriver() const { return itemAt(driverNames, driverIndex); }

private:
    static const std::string& itemAt(const std::vector<std::string>& items, int index);
    static int valueAt(const std::vector<int>& values, int index);
};

// Colours are 0x00BBGGRR; kNoColour stands for a colour name without colour ("None").
inline constexpr std::uint32_t kNoColour = 0xFFFFFFFFu;

// "Black", "Red", "Green", "Blue" (any case) to their colour; any other name to kNoColour.
std::uint32_t ColourOfName(const std::string& name);

// The names the Monochrome colour list and the text colour list offer: the selected 1st colour
// and, when the selected 2nd colour is a colour, the 2nd.
std::vector<std::string> InkColourNames(const PrinterDefinition& definition);

// Index of the item equal to `text` without regard to case; -1 when there is none.
int FindItem(const std::vector<std::string>& items, const std::string& text);

// Printable logo width in dots at the selected resolution:
// resolutions[selected] * paperDots[selected paper] / resolutions[0]. 0 when the definition
// lacks the values to compute it.
int PrintableWidth(const PrinterDefinition& definition);

// Loads every "*.DEF" file with a model name: from `folder` when it is not empty, else from the
// first that holds any of: the executable's folder, its installation's data folder (relative to
// the executable) and the data folder of the prefix it was built for. The number loaded is
// definitions.size(); none at all shows message 16.
int LoadPrinterDefinitions(std::vector<PrinterDefinition>& definitions,
                           const std::string& folder = std::string());

// Reads one definition file; false when it cannot be read or has no "PrnName".
bool ReadPrinterDefinition(const std::string& path, PrinterDefinition& definition);

// Fills the driver names of `definition` with the installed print queues whose make and model
// contain its name. No print server: no drivers.
void FindPrinterDrivers(PrinterDefinition& definition);

}  // namespace vrn
