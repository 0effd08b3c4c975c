/*
 * Turns each Message into a modal QMessageBox and turns the pressed button back into a
 * MessageAnswer. The icon and the button set are mapped to Qt's own values, and the box is
 * parented by boxOwner. A button the mapping does not know falls back to DefaultAnswer for the
 * message's buttons, so every call returns an answer that fits the buttons the caller asked for.
 */
#include "platform/gui/QtMessageSink.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QWidget>

namespace vrn {
namespace {

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    // None, and any value the switch does not list, gives a box with no icon.
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    // A button set the switch does not list falls back to a single Ok button.
    return QMessageBox::Ok;
}

// A box closed without a button (Escape, close box) counts as the cautious answer.
MessageAnswer answerOf(int button, MessageButtons buttons)
{
    switch (button) {
    case QMessageBox::Ok: return MessageAnswer::Ok;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Retry: return MessageAnswer::Retry;
    default: return DefaultAnswer(buttons);
    }
}

QWidget* boxOwner()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

}  // namespace

MessageAnswer QtMessageSink::show(const Message& message)
{
    // A box asks for an answer: the normal cursor over it even inside a blocking operation.
    const bool waiting = QApplication::overrideCursor() != nullptr;
    // The arrow is pushed only when some override cursor is already active, and it is popped right
    // after exec. The caller's wait cursor therefore comes back once the box closes, and a run
    // with no override cursor never gets one left behind.
    if (waiting)
        QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    QMessageBox box(boxIcon(message.icon), QString::fromStdString(message.caption),
                    QString::fromStdString(message.text), boxButtons(message.buttons), boxOwner());
    const int button = box.exec();
    if (waiting)
        QApplication::restoreOverrideCursor();
    return answerOf(button, message.buttons);
}

}  // namespace vrn
