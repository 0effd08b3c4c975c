#pragma once
// Messages for people as message boxes: the windowed programs install this sink at start, so
// that every message shown by number through the message sink becomes a modal box.

#include "platform/MessageSink.h"

namespace vrn {

class QtMessageSink : public MessageSink {
public:
    // The box is owned by the active modal window, else the active window, else none.
    MessageAnswer show(const Message& message) override;
};

}  // namespace vrn
