#include "platform/gui/OffWindowThread.h"

#include "platform/MessageSink.h"
#include "platform/gui/WaitCursor.h"

#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QThread>
#include <QWidget>

#include <atomic>
#include <thread>

namespace vrn {
namespace {

// Hands a message shown on the worker to the window's thread, which shows it through the sink
// that was in place before the operation started, and waits for the answer.
class WindowThreadSink : public MessageSink {
public:
    WindowThreadSink(MessageSink& target, QObject& windowThreadObject)
        : target_(target), windowThreadObject_(windowThreadObject)
    {
    }

    MessageAnswer show(const Message& message) override
    {
        if (QThread::currentThread() == windowThreadObject_.thread())
            return target_.show(message);
        MessageAnswer answer = DefaultAnswer(message.buttons);
        QMetaObject::invokeMethod(
            &windowThreadObject_, [&] { answer = target_.show(message); }, Qt::BlockingQueuedConnection);
        return answer;
    }

private:
    MessageSink& target_;
    QObject& windowThreadObject_;
};

// Keeps the window open while the operation still works with what it shows.
class RefuseClose : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        return false;
    }
};

}  // namespace

void RunOffWindowThread(QWidget* window, const std::function<void()>& operation)
{
    const WaitCursor wait;
    const bool wasEnabled = window->isEnabled();
    window->setEnabled(false);
    RefuseClose refuseClose;
    window->installEventFilter(&refuseClose);

    QEventLoop loop;
    WindowThreadSink sink(CurrentMessageSink(), loop);
    {
        const ScopedMessageSink messagesThroughWindow(sink);
        std::atomic<bool> done{false};
        std::thread worker([&] {
            operation();
            done = true;
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        // The quit is posted after `done` is set, so a loop entered while `done` is false
        // always receives it.
        if (!done)
            loop.exec();
        worker.join();
    }

    window->removeEventFilter(&refuseClose);
    window->setEnabled(wasEnabled);
}

}  // namespace vrn
