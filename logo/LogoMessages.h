#pragma once
// The messages the drawing objects and the logo file reader show to the editor's user: one
// caption, the editor's, and the texts in the language of the run.

#include "platform/MessageSink.h"

namespace vrn {

// "VARNO QX Color LOGO Editor": the caption of every message box of the editor.
inline constexpr char kEditorCaption[] = "VARNO QX Color LOGO Editor";

// Shows `text`, a text marked with QT_TRANSLATE_NOOP("EditorMessages", ...), translated and
// captioned as the editor; returns the answer.
MessageAnswer ShowLogoMessage(const char* text, MessageIcon icon);

}  // namespace vrn
