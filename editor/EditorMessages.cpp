/*
 * Builds the editor's message boxes and their translated texts: each helper fills a Message with
 * the text, the editor's caption, an icon and, for questions, the buttons, then hands it to
 * ShowMessageText and returns that call's answer.
 */
#include "editor/EditorMessages.h"

#include "logo/LogoMessages.h"

#include <QCoreApplication>

namespace vrn {

const char* EditorCaption() { return kEditorCaption; }

MessageAnswer ShowEditorMessage(const QString& text, MessageIcon icon)
{
    Message message;
    message.text = text.toStdString();
    message.caption = EditorCaption();
    message.icon = icon;
    return ShowMessageText(message);
}

MessageAnswer AskEditorQuestion(const QString& text, MessageButtons buttons)
{
    Message message;
    message.text = text.toStdString();
    message.caption = EditorCaption();
    message.icon = MessageIcon::Question;
    message.buttons = buttons;
    return ShowMessageText(message);
}

QString InvalidFileNameText()
{
    // Qt looks the text up by the EditorMessages context and this exact source string, so changing
    // either one loses its translation.
    return QCoreApplication::translate("EditorMessages", "Invalid file name.  Input a proper name.");
}

QString UnreadablePictureText()
{
    return QCoreApplication::translate("EditorMessages",
                                       "The specified image file cannot be read.\nThe file may be "
                                       "corrupted, or the image format may not be supported.");
}

void ShowUnreadablePicture() { ShowEditorMessage(UnreadablePictureText(), MessageIcon::Stop); }

}  // namespace vrn
