#pragma once
// Where messages meant for people go. The operation that detects a user-visible failure
// shows the message itself; through this sink a window shows a box, vrnl prints a line and
// a test records it (and answers questions from a script).

#include <deque>
#include <string>
#include <vector>

namespace vrn {

enum class MessageIcon { None, Information, Exclamation, Stop, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };

struct Message {
    std::string text;     // UTF-8
    std::string caption;  // UTF-8
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual MessageAnswer show(const Message& message) = 0;
};

// The sink in use: the calling thread's own when it has one (ThreadMessageSink), else the
// process's; by default one that prints to standard error and answers Ok, No or Cancel
// (never the choice that goes on with a risky operation).
MessageSink& CurrentMessageSink();
// Installs `sink` (null restores the default). The caller keeps ownership.
void SetMessageSink(MessageSink* sink);

inline MessageAnswer ShowMessageText(const Message& message)
{
    return CurrentMessageSink().show(message);
}

// Prints "caption: text" to standard error.
class StderrMessageSink : public MessageSink {
public:
    MessageAnswer show(const Message& message) override;
};

// Keeps every message; answers from a queue of scripted answers, then with the default.
class RecordingMessageSink : public MessageSink {
public:
    MessageAnswer show(const Message& message) override;
    void queueAnswer(MessageAnswer answer) { answers_.push_back(answer); }
    const std::vector<Message>& messages() const { return messages_; }
    void clear() { messages_.clear(); answers_.clear(); }

private:
    std::vector<Message> messages_;
    std::deque<MessageAnswer> answers_;
};

// Installs a sink for the lifetime of the guard and restores the previous one.
class ScopedMessageSink {
public:
    explicit ScopedMessageSink(MessageSink& sink);
    ~ScopedMessageSink();
    ScopedMessageSink(const ScopedMessageSink&) = delete;
    ScopedMessageSink& operator=(const ScopedMessageSink&) = delete;

private:
    MessageSink* previous_;
};

// Gives the calling thread a sink of its own for the lifetime of the guard. Work that runs on
// several threads at once (one printer each) keeps its messages apart this way; the process's
// sink stays as it is for every other thread.
class ThreadMessageSink {
public:
    explicit ThreadMessageSink(MessageSink& sink);
    ~ThreadMessageSink();
    ThreadMessageSink(const ThreadMessageSink&) = delete;
    ThreadMessageSink& operator=(const ThreadMessageSink&) = delete;

private:
    MessageSink* previous_;
};

// The answer a sink gives when nobody chooses: Ok for a plain box, else the cautious one.
MessageAnswer DefaultAnswer(MessageButtons buttons);

}  // namespace vrn
