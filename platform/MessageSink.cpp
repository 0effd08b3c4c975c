/*
 * Keeps the process's sink in a global pointer and a per-thread override in a thread_local.
 * CurrentMessageSink looks at the thread's sink first, then the process's, then a static
 * standard-error sink. Each guard saves what it replaces and restores it in its destructor, so
 * nested guards must end in the reverse order of their creation.
 */
#include "platform/MessageSink.h"

#include <cstdio>

namespace vrn {
namespace {

StderrMessageSink g_stderrSink;
MessageSink* g_currentSink = nullptr;
thread_local MessageSink* t_threadSink = nullptr;

}  // namespace

MessageAnswer DefaultAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::YesNo: return MessageAnswer::No;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
    case MessageButtons::RetryCancel: return MessageAnswer::Cancel;
    }
    // Reached only for a value outside the enum, which then gets the cautious answer.
    return MessageAnswer::Cancel;
}

MessageSink& CurrentMessageSink()
{
    if (t_threadSink)
        return *t_threadSink;
    return g_currentSink ? *g_currentSink : g_stderrSink;
}

void SetMessageSink(MessageSink* sink) { g_currentSink = sink; }

MessageAnswer StderrMessageSink::show(const Message& message)
{
    if (message.caption.empty())
        std::fprintf(stderr, "%s\n", message.text.c_str());
    else
        std::fprintf(stderr, "%s: %s\n", message.caption.c_str(), message.text.c_str());
    return DefaultAnswer(message.buttons);
}

MessageAnswer RecordingMessageSink::show(const Message& message)
{
    messages_.push_back(message);
    // Scripted answers are used in queue order; once the queue is empty, every message gets the
    // default answer.
    if (answers_.empty())
        return DefaultAnswer(message.buttons);
    MessageAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

// When no sink is set, the guard saves the standard-error sink rather than null. The destructor
// turns that back into null, so the default is restored as "none installed".
ScopedMessageSink::ScopedMessageSink(MessageSink& sink)
    : previous_(g_currentSink ? g_currentSink : &g_stderrSink)
{
    SetMessageSink(&sink);
}

// The saved sink may be null or an outer guard's, so nested thread guards unwind correctly.
ThreadMessageSink::ThreadMessageSink(MessageSink& sink) : previous_(t_threadSink)
{
    t_threadSink = &sink;
}

ThreadMessageSink::~ThreadMessageSink() { t_threadSink = previous_; }

ScopedMessageSink::~ScopedMessageSink()
{
    SetMessageSink(previous_ == &g_stderrSink ? nullptr : previous_);
}

}  // namespace vrn
