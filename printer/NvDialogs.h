#pragma once
// What the two NV graphics dialogs do, without the windows: the key dialog ("KEYIN") checks
// the key and registers, the management dialog ("NVMANAGE") lists, selects, prints and
// deletes. The dialogs wire their controls to these; vrnl and the tests call them directly.

#include "printer/NvCommands.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vrn {

struct ToolState;
class PrinterPort;

struct PortRequest;

// The port of the tool's current selections (or of `request`), open and initialised; none
// after message 34 ("Failed to open printer port.") and, where it applies, the note on device
// permissions.
std::unique_ptr<PrinterPort> OpenPortOrReport(const ToolState& state);
std::unique_ptr<PrinterPort> OpenPortOrReport(const PortRequest& request);

// The key typed into "KEYIN": exactly two characters from 0x20 to 0x7E, else message 19.
bool ValidateKeyText(const std::string& text, NvKey& key);

// How the key dialog registers once the port is open and the key is free.
using RegisterFunction = std::function<int(PrinterPort& port, NvKey key)>;

// What registering does with a key the printer already holds: refuse it (message 31), as the
// key dialog does, or delete the graphics stored under it first.
enum class HeldKey { Refuse, Replace };

// "&Execute" of "KEYIN": true when the logo was registered (the dialog ends), false when the
// dialog stays open (its message already shown). Into the printer the key must not exist
// yet (message 31) unless `heldKey` replaces it; with the print-to-file switch on the printer
// is never contacted.
bool ExecuteKeyIn(ToolState& state, const std::string& keyText, HeldKey heldKey = HeldKey::Refuse);
bool ExecuteKeyIn(ToolState& state, const std::string& keyText, const RegisterFunction& registerLogo,
                  HeldKey heldKey = HeldKey::Refuse);

// The part of "&Execute" after the key is checked, on the port of `request`: opens it (34),
// reads the key list unless it is a command file (32), deals with a held key as `heldKey`
// says (31, or 17 when its deletion fails), then registers and closes the port.
bool RegisterUnderFreeKey(const PortRequest& request, NvKey key, HeldKey heldKey,
                          const RegisterFunction& registerLogo);

// The key list of "NVMANAGE" with its selection and the enabled state of its buttons.
class NvManageList {
public:
    struct Entry {
        NvKey key;
        bool selected = false;
    };

    const std::vector<Entry>& entries() const { return entries_; }
    bool selectAllEnabled() const { return selectAllEnabled_; }
    // "&Remove Select", "&Print" and "&Delete" share one state.
    bool selectionButtonsEnabled() const { return selectionButtonsEnabled_; }

    // "Get keycode lists": 34 when the port cannot be opened, 27 when the printer holds no
    // graphics (the list keeps its content), 32 when the list cannot be read.
    void getKeycodeLists(const ToolState& state);
    // A click on a list item toggles it.
    void toggle(std::size_t index);
    void selectAll();
    void removeSelect();
    // Prints every selected key on its own port; 24 for each one that fails.
    void printSelected(const ToolState& state);
    // Asks 21 for each selected key; Yes deletes it (17 when that fails), No keeps it selected.
    void deleteSelected(const ToolState& state);

private:
    void updateSelectionButtons();

    std::vector<Entry> entries_;
    bool selectAllEnabled_ = false;
    bool selectionButtonsEnabled_ = false;
};

}  // namespace vrn
