#include "tool/ToolStrings.h"

#include <string_view>

namespace vrn {
namespace {

struct ToolStringEntry {
    int id;
    const char* text;
};

// In file dialog filters "~" separates the name and pattern parts (split by ImgSplitList).
constexpr ToolStringEntry kToolStrings[] = {
    {IDS_OPEN, "Open"},
    {IDS_SOURCE_FILTER,
     "Bitmap File(*.BMP;*.RLE)~*.BMP;*.RLE~JPEG File(*.JPG)~*.JPG~VARNO Logo File(*.QLF)~*.QLF~"},
    {IDS_BLACK, "Black"},
    {IDS_RED, "Red"},
    {IDS_GREEN, "Green"},
    {IDS_BLUE, "Blue"},
    {IDS_NONE, "None"},
    {IDS_CAPTION, "VARNO QX Color LOGO Tool"},
    {IDS_OUTPUT_FILTER, "Bitmap File(*.BMP)~*.BMP~VRN/POS Command File(*.BIN)~*.BIN~"},
    {IDS_SAVE_AS, "Save As"},
    {IDS_NO_MEMORY, "Insufficient Memory.  Please increase Virtual Memory."},
    {IDS_NO_DEFINITION, "Printer information file(*.DEF) is missing."},
    {IDS_DELETE_FAILED, "Failed to delete NV graphics \"%s\". Please confirm the printer settings."},
    {IDS_BAD_KEY, "Input a two-digit character from 0x20 to 0x7e for the key."},
    {IDS_REGISTER_FAILED, "Failed to register NV graphics. Please confirm the printer settings."},
    {IDS_CONFIRM_DELETE, "Do you want to delete NV graphics \"%s\" ?"},
    {IDS_TEST_PRINT_FAILED, "Test printing failure. Please confirm the printer settings."},
    {IDS_NV_PRINT_FAILED, "Failed to print of NV graphics \"%s\" ."},
    {IDS_INVALID_FILE_NAME, "Invalid file name.  Input a proper name."},
    {IDS_CANNOT_INITIALISE, "The application could not be initialized."},
    {IDS_NO_KEYS, "No Key code exist in NV graphics."},
    {IDS_UNREADABLE_FILE,
     "The specified image file cannot be read.\nThe file may be corrupted, or the image format "
     "may not be supported."},
    {IDS_NV_MEMORY_FULL, "Insufficient NV graphics memory."},
    {IDS_NV_SIZE_LIMIT, "The registrable image data size for NV graphics is up to [%d]dot."},
    {IDS_KEY_EXISTS, "Specified key already exists."},
    {IDS_KEY_LIST_FAILED, "Failed to get key code list."},
    {IDS_CAPACITY_FAILED, "Failed to get NV graphics capacity."},
    {IDS_PORT_FAILED, "Failed to open printer port."},
};

// Fills the one conversion of `text` ("%s" or "%d", "%%" kept as "%") with `argument`. The
// argument is inserted as it stands: a key may itself contain "%".
std::string fillArgument(std::string_view text, const std::string& argument)
{
    std::string out;
    out.reserve(text.size() + argument.size());
    bool filled = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size()) {
            const char next = text[i + 1];
            if (next == '%') {
                out += '%';
                ++i;
                continue;
            }
            if (!filled && (next == 's' || next == 'd')) {
                out += argument;
                filled = true;
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

MessageAnswer showText(std::string text, MessageButtons buttons)
{
    Message message;
    message.text = std::move(text);
    message.caption = ToolCaption();
    message.buttons = buttons;
    return ShowMessageText(message);
}

}  // namespace

const char* ToolString(int id)
{
    for (const ToolStringEntry& entry : kToolStrings)
        if (entry.id == id)
            return entry.text;
    return "";
}

std::string FormatToolString(int stringId) { return ToolString(stringId); }

std::string FormatToolString(int stringId, const std::string& argument)
{
    return fillArgument(ToolString(stringId), argument);
}

std::string FormatToolString(int stringId, int argument)
{
    return fillArgument(ToolString(stringId), std::to_string(argument));
}

MessageAnswer ShowMessage(int stringId, MessageButtons buttons)
{
    return showText(FormatToolString(stringId), buttons);
}

MessageAnswer ShowMessage(int stringId, const std::string& argument, MessageButtons buttons)
{
    return showText(FormatToolString(stringId, argument), buttons);
}

MessageAnswer ShowMessage(int stringId, int argument, MessageButtons buttons)
{
    return showText(FormatToolString(stringId, argument), buttons);
}

}  // namespace vrn
