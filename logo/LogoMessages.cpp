/*
 * Shows a logo message translated in the "EditorMessages" context, with the editor's caption, and
 * returns the user's answer.
 */
#include "logo/LogoMessages.h"

#include <QCoreApplication>

namespace vrn {

MessageAnswer ShowLogoMessage(const char* text, MessageIcon icon)
{
    Message message;
    message.text = QCoreApplication::translate("EditorMessages", text).toStdString();
    message.caption = kEditorCaption;
    message.icon = icon;
    return ShowMessageText(message);
}

}  // namespace vrn
