/*
 * Each edit gets its own filter, parented to the edit so it is deleted with it. Every focus gain
 * except a mouse click selects the whole text.
 */
#include "platform/gui/SelectAllOnFocus.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace vrn {
namespace {

class SelectOnFocusIn : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
            static_cast<QLineEdit*>(watched)->selectAll();
        // Returning false lets the edit handle the focus event as usual.
        return false;
    }
};

}  // namespace

void SelectAllOnFocus(QLineEdit* edit)
{
    edit->installEventFilter(new SelectOnFocusIn(edit));
}

}  // namespace vrn
