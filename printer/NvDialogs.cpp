#include "printer/NvDialogs.h"

#include "platform/MessageSink.h"
#include "printer/NvGraphics.h"
#include "printer/PrinterPort.h"
#include "tool/ToolState.h"
#include "tool/ToolStrings.h"

#include <QCoreApplication>

#include <algorithm>

namespace vrn {
namespace {

// The key edit hands over at most this many characters.
constexpr std::size_t kKeyEditLimit = 15;

}  // namespace

std::unique_ptr<PrinterPort> OpenPortOrReport(const PortRequest& request)
{
    std::unique_ptr<PrinterPort> port = OpenPrinterPort(request);
    if (!port) {
        // A second line names what was tried: a device, a host and port, a print queue.
        Message message;
        message.text = FormatToolString(IDS_PORT_FAILED);
        if (const std::string& tried = LastPortOpenFailure().path; !tried.empty())
            message.text += "\n" + tried;
        message.caption = ToolCaption();
        ShowMessageText(message);
        ShowPortPermissionHint();
    }
    return port;
}

std::unique_ptr<PrinterPort> OpenPortOrReport(const ToolState& state)
{
    return OpenPortOrReport(PortRequestFromToolState(state));
}

bool ValidateKeyText(const std::string& text, NvKey& key)
{
    if (ParseNvKey(std::string_view(text).substr(0, kKeyEditLimit), key))
        return true;
    ShowMessage(IDS_BAD_KEY);
    return false;
}

bool ExecuteKeyIn(ToolState& state, const std::string& keyText, HeldKey heldKey)
{
    return ExecuteKeyIn(
        state, keyText,
        [&state](PrinterPort& port, NvKey key) { return RegisterNvGraphics(port, state, key); }, heldKey);
}

bool ExecuteKeyIn(ToolState& state, const std::string& keyText, const RegisterFunction& registerLogo,
                  HeldKey heldKey)
{
    NvKey key;
    if (!ValidateKeyText(keyText, key))
        return false;
    return RegisterUnderFreeKey(PortRequestFromToolState(state), key, heldKey, registerLogo);
}

namespace {

// Whether `key` is free on the printer behind `port` once `heldKey` has had its say; false
// after the flow's message. `deleted` tells whether graphics were deleted to free it.
bool MakeKeyFree(PrinterPort& port, NvKey key, HeldKey heldKey, bool& deleted)
{
    deleted = false;
    std::vector<NvKey> keys;
    if (GetNvKeyList(port, keys) < 0)
        return false;
    if (std::find(keys.begin(), keys.end(), key) == keys.end())
        return true;
    if (heldKey == HeldKey::Refuse) {
        ShowMessage(IDS_KEY_EXISTS);
        return false;
    }
    // On the port that is already open: the delete must reach the printer before the capacity
    // request of the registration, which then counts the freed memory.
    if (!port.WriteBytes(MakeDeleteNvCommand(key))) {
        ShowMessage(IDS_DELETE_FAILED, KeyText(key));
        return false;
    }
    deleted = true;
    return true;
}

// After a failed registration that replaced a key: the printer no longer holds the old
// graphics either, which the user must not have to guess.
void ReportReplacedKeyLost(NvKey key)
{
    Message message;
    message.text = QCoreApplication::translate("NvDialogs",
                                               "The NV graphics \"%1\" were deleted before the registration failed.")
                       .arg(QString::fromStdString(KeyText(key)))
                       .toStdString();
    message.caption = ToolCaption();
    message.icon = MessageIcon::Exclamation;
    ShowMessageText(message);
}

}  // namespace

bool RegisterUnderFreeKey(const PortRequest& request, NvKey key, HeldKey heldKey,
                          const RegisterFunction& registerLogo)
{
    std::unique_ptr<PrinterPort> port = OpenPortOrReport(request);
    if (!port)
        return false;
    bool deleted = false;
    if (!request.printToFile && !MakeKeyFree(*port, key, heldKey, deleted)) {
        port->Close();
        return false;
    }
    const int registered = registerLogo(*port, key);
    port->Close();
    if (registered != 1 && deleted)
        ReportReplacedKeyLost(key);
    return registered == 1;
}

void NvManageList::getKeycodeLists(const ToolState& state)
{
    std::unique_ptr<PrinterPort> port = OpenPortOrReport(state);
    if (!port)
        return;
    std::vector<NvKey> keys;
    const int count = GetNvKeyList(*port, keys);
    port->Close();
    if (count == 0) {
        ShowMessage(IDS_NO_KEYS);
        return;
    }
    if (count < 0)
        return;
    entries_.clear();
    for (const NvKey& key : keys)
        entries_.push_back(Entry{key, false});
    selectionButtonsEnabled_ = false;
    selectAllEnabled_ = true;
}

void NvManageList::updateSelectionButtons()
{
    selectionButtonsEnabled_ =
        std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.selected; });
}

void NvManageList::toggle(std::size_t index)
{
    if (index >= entries_.size())
        return;
    entries_[index].selected = !entries_[index].selected;
    updateSelectionButtons();
}

void NvManageList::selectAll()
{
    if (entries_.empty())
        return;
    for (Entry& entry : entries_)
        entry.selected = true;
    selectionButtonsEnabled_ = true;
}

void NvManageList::removeSelect()
{
    for (Entry& entry : entries_)
        entry.selected = false;
    selectionButtonsEnabled_ = false;
}

void NvManageList::printSelected(const ToolState& state)
{
    for (const Entry& entry : entries_)
        if (entry.selected && !PrintNvGraphics(state, entry.key))
            ShowMessage(IDS_NV_PRINT_FAILED, KeyText(entry.key));
}

void NvManageList::deleteSelected(const ToolState& state)
{
    for (std::size_t i = 0; i < entries_.size();) {
        if (!entries_[i].selected) {
            ++i;
            continue;
        }
        const std::string key = KeyText(entries_[i].key);
        if (ShowMessage(IDS_CONFIRM_DELETE, key, MessageButtons::YesNo) != MessageAnswer::Yes) {
            ++i;
            continue;
        }
        if (DeleteNvGraphics(state, entries_[i].key)) {
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;  // the same position now holds the next key
        }
        ShowMessage(IDS_DELETE_FAILED, key);
        ++i;
    }
    updateSelectionButtons();
}

}  // namespace vrn
