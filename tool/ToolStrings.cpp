/*
 * Maps string numbers to English texts marked for Qt translation, translates them at lookup time,
 * fills one argument into a message and shows it in a message box with the tool's caption. Every
 * FormatToolString and ShowMessage overload goes through ToolString, and those with an argument
 * also through fillArgument, so a message shown and the same message formatted for a log read
 * alike.
 */
#include "tool/ToolStrings.h"

#include <QCoreApplication>

#include <string_view>

namespace vrn {
namespace {

// One table row; text is the untranslated source string, which also serves as the lookup key for
// its translation.
struct ToolStringEntry {
    int id;
    const char* text;
};

// In file dialog filters "~" separates the name and pattern parts (split by ImgSplitList).
constexpr ToolStringEntry kToolStrings[] = {
    {IDS_OPEN, QT_TRANSLATE_NOOP("ToolStrings", "Open")},
    {IDS_SOURCE_FILTER,
     QT_TRANSLATE_NOOP("ToolStrings",
                       "Bitmap File(*.BMP;*.RLE)~*.BMP;*.RLE~JPEG File(*.JPG)~*.JPG~VARNO Logo File(*.QLF)~*.QLF~")},
    {IDS_BLACK, QT_TRANSLATE_NOOP("ToolStrings", "Black")},
    {IDS_RED, QT_TRANSLATE_NOOP("ToolStrings", "Red")},
    {IDS_GREEN, QT_TRANSLATE_NOOP("ToolStrings", "Green")},
    {IDS_BLUE, QT_TRANSLATE_NOOP("ToolStrings", "Blue")},
    {IDS_NONE, QT_TRANSLATE_NOOP("ToolStrings", "None")},
    {IDS_CAPTION, QT_TRANSLATE_NOOP("ToolStrings", "VARNO QX Color LOGO Tool")},
    {IDS_OUTPUT_FILTER,
     QT_TRANSLATE_NOOP("ToolStrings", "Bitmap File(*.BMP)~*.BMP~VRN/POS Command File(*.BIN)~*.BIN~")},
    {IDS_SAVE_AS, QT_TRANSLATE_NOOP("ToolStrings", "Save As")},
    {IDS_NO_MEMORY, QT_TRANSLATE_NOOP("ToolStrings", "Insufficient Memory.  Please increase Virtual Memory.")},
    {IDS_NO_DEFINITION, QT_TRANSLATE_NOOP("ToolStrings", "Printer information file(*.DEF) is missing.")},
    {IDS_DELETE_FAILED,
     QT_TRANSLATE_NOOP("ToolStrings", "Failed to delete NV graphics \"%s\". Please confirm the printer settings.")},
    {IDS_BAD_KEY, QT_TRANSLATE_NOOP("ToolStrings", "Input a two-digit character from 0x20 to 0x7e for the key.")},
    {IDS_REGISTER_FAILED,
     QT_TRANSLATE_NOOP("ToolStrings", "Failed to register NV graphics. Please confirm the printer settings.")},
    {IDS_CONFIRM_DELETE, QT_TRANSLATE_NOOP("ToolStrings", "Do you want to delete NV graphics \"%s\" ?")},
    {IDS_TEST_PRINT_FAILED,
     QT_TRANSLATE_NOOP("ToolStrings", "Test printing failure. Please confirm the printer settings.")},
    {IDS_NV_PRINT_FAILED, QT_TRANSLATE_NOOP("ToolStrings", "Failed to print of NV graphics \"%s\" .")},
    {IDS_INVALID_FILE_NAME, QT_TRANSLATE_NOOP("ToolStrings", "Invalid file name.  Input a proper name.")},
    {IDS_CANNOT_INITIALISE, QT_TRANSLATE_NOOP("ToolStrings", "The application could not be initialized.")},
    {IDS_NO_KEYS, QT_TRANSLATE_NOOP("ToolStrings", "No Key code exist in NV graphics.")},
    {IDS_UNREADABLE_FILE,
     QT_TRANSLATE_NOOP("ToolStrings",
                       "The specified image file cannot be read.\nThe file may be corrupted, or the image format "
                       "may not be supported.")},
    {IDS_NV_MEMORY_FULL, QT_TRANSLATE_NOOP("ToolStrings", "Insufficient NV graphics memory.")},
    {IDS_NV_SIZE_LIMIT,
     QT_TRANSLATE_NOOP("ToolStrings", "The registrable image data size for NV graphics is up to [%d]dot.")},
    {IDS_KEY_EXISTS, QT_TRANSLATE_NOOP("ToolStrings", "Specified key already exists.")},
    {IDS_KEY_LIST_FAILED, QT_TRANSLATE_NOOP("ToolStrings", "Failed to get key code list.")},
    {IDS_CAPACITY_FAILED, QT_TRANSLATE_NOOP("ToolStrings", "Failed to get NV graphics capacity.")},
    {IDS_PORT_FAILED, QT_TRANSLATE_NOOP("ToolStrings", "Failed to open printer port.")},
};

// Fills the one conversion of `text` ("%s" or "%d", "%%" kept as "%") with `argument`. The
// argument is inserted as it stands: a key may itself contain "%".
std::string fillArgument(std::string_view text, const std::string& argument)
{
    std::string out;
    out.reserve(text.size() + argument.size());
    bool filled = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '%' as the last character has no following letter and is copied as it is.
        if (text[i] == '%' && i + 1 < text.size()) {
            const char next = text[i + 1];
            if (next == '%') {
                out += '%';
                ++i;
                continue;
            }
            // Only the first "%s" or "%d" is replaced; a later one stays as written, and other
            // letters such as "%x" pass through unchanged. The argument is not scanned again, so a
            // key "A%s" in IDS_DELETE_FAILED gives "Failed to delete NV graphics "A%s". ...".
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
    // The caption is looked up and translated again for each box.
    message.caption = ToolCaption();
    message.buttons = buttons;
    return ShowMessageText(message);
}

}  // namespace

std::string ToolString(int id)
{
    // A linear search over the table; QT_TRANSLATE_NOOP only marked the texts, and the translation
    // happens here under the same context "ToolStrings", so editing a text in the table needs a
    // matching translation.
    for (const ToolStringEntry& entry : kToolStrings)
        if (entry.id == id)
            return QCoreApplication::translate("ToolStrings", entry.text).toStdString();
    return std::string();
}

// No fillArgument here, so a "%%" in a text shown without an argument would appear doubled.
std::string FormatToolString(int stringId) { return ToolString(stringId); }

std::string FormatToolString(int stringId, const std::string& argument)
{
    return fillArgument(ToolString(stringId), argument);
}

std::string FormatToolString(int stringId, int argument)
{
    // The number goes in as decimal text: IDS_NV_SIZE_LIMIT with 576 gives "The registrable image
    // data size for NV graphics is up to [576]dot."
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
