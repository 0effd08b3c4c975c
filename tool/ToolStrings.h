#pragma once
// The logo tool's string table (dialog texts, colour names, messages) and its message box.

#include "platform/MessageSink.h"

#include <string>

namespace vrn {

enum ToolStringId : int {
    IDS_OPEN = 1,
    IDS_SOURCE_FILTER = 2,
    IDS_BLACK = 7,
    IDS_RED = 8,
    IDS_GREEN = 9,
    IDS_BLUE = 10,
    IDS_NONE = 11,
    IDS_CAPTION = 12,
    IDS_OUTPUT_FILTER = 13,
    IDS_SAVE_AS = 14,
    IDS_NO_MEMORY = 15,
    IDS_NO_DEFINITION = 16,
    IDS_DELETE_FAILED = 17,
    IDS_BAD_KEY = 19,
    IDS_REGISTER_FAILED = 20,
    IDS_CONFIRM_DELETE = 21,
    IDS_TEST_PRINT_FAILED = 23,
    IDS_NV_PRINT_FAILED = 24,
    IDS_INVALID_FILE_NAME = 25,
    IDS_CANNOT_INITIALISE = 26,
    IDS_NO_KEYS = 27,
    IDS_UNREADABLE_FILE = 28,
    IDS_NV_MEMORY_FULL = 29,
    IDS_NV_SIZE_LIMIT = 30,
    IDS_KEY_EXISTS = 31,
    IDS_KEY_LIST_FAILED = 32,
    IDS_CAPACITY_FAILED = 33,
    IDS_PORT_FAILED = 34,
};

// The text of string `id` (UTF-8) in the language of the run; "" for a number the table does
// not have.
std::string ToolString(int id);

// "VARNO QX Color LOGO Tool": the caption of every message box of the tool.
inline std::string ToolCaption() { return ToolString(IDS_CAPTION); }

// Shows string `stringId` with the tool's caption and returns the button pressed. The forms
// with an argument fill the text's one "%s" or "%d" with it.
MessageAnswer ShowMessage(int stringId, MessageButtons buttons = MessageButtons::Ok);
MessageAnswer ShowMessage(int stringId, const std::string& argument,
                          MessageButtons buttons = MessageButtons::Ok);
MessageAnswer ShowMessage(int stringId, int argument, MessageButtons buttons = MessageButtons::Ok);

// The message text as ShowMessage would show it (for logs and the command line).
std::string FormatToolString(int stringId);
std::string FormatToolString(int stringId, const std::string& argument);
std::string FormatToolString(int stringId, int argument);

}  // namespace vrn
