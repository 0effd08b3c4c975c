#pragma once
// A printer can take seconds to answer, or stay silent until a time-out: its operations run
// on a worker thread while the window that started them stays painted, with its controls
// disabled and the wait cursor shown. Messages the operation shows through the message sink
// are shown by the window's thread, and their answers (Yes, No, Retry, ...) go back to the
// operation, so an operation reads the same with or without the worker.

#include <functional>

class QWidget;

namespace vrn {

// Runs `operation` on a worker thread and returns when it has ended. Meanwhile `window`'s
// events keep being processed (painting, timers) but it takes no input and cannot be closed.
void RunOffWindowThread(QWidget* window, const std::function<void()>& operation);

}  // namespace vrn
