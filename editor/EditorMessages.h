#pragma once
// The editor's message boxes: every one carries the program's caption and goes through the
// message sink, so a window shows a box and a test records it.

#include "platform/MessageSink.h"

#include <QString>

namespace vrn {

// "VARNO QX Color LOGO Editor".
const char* EditorCaption();

// Shows `text` with the editor's caption; warnings use the exclamation icon.
MessageAnswer ShowEditorMessage(const QString& text, MessageIcon icon = MessageIcon::Exclamation);
// A question with the editor's caption and the given buttons.
MessageAnswer AskEditorQuestion(const QString& text, MessageButtons buttons);

// "Invalid file name.  Input a proper name."
QString InvalidFileNameText();
// "The specified image file cannot be read.\nThe file may be corrupted, or the image format may
// not be supported."
QString UnreadablePictureText();

// The stop box a failed picture insertion or paste ends with.
void ShowUnreadablePicture();

}  // namespace vrn
