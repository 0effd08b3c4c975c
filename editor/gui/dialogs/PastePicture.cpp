#include "editor/EditorMessages.h"
#include "editor/gui/dialogs/EditorDialogs.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace vrn {
namespace {

// The "STATUS" window that tells the user a pasted picture is being converted. Its close box
// only hides it: the conversion it reports on goes on regardless.
class ConvertingWindow : public QWidget {
public:
    explicit ConvertingWindow(QWidget* parent)
        : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    {
        setObjectName(QStringLiteral("STATUS"));
        setWindowTitle(QString::fromLatin1(EditorCaption()));
        auto* text = new QLabel(QCoreApplication::translate("PastePicture", "Converting the image..."));
        text->setObjectName(QStringLiteral("statusText"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(text);
        adjustSize();
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        hide();
    }
};

}  // namespace

PastedPicture PastePicture(QWidget* parent, const QMimeData& data)
{
    PastedPicture pasted;
    {
        ConvertingWindow status(parent);
        status.show();
        // The conversion holds the window's thread; let the window be drawn first.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        pasted = PictureFromMimeData(data);
    }
    if (!pasted.picture)
        ShowUnreadablePicture();
    return pasted;
}

}  // namespace vrn
