#pragma once
// What the status bar says about a command while the pointer rests on its menu entry or
// button, and the short name its tool tip shows.

#include <QString>

namespace vrn {

struct CommandPrompt {
    QString statusText;  // a sentence for the status bar
    QString toolTip;     // empty when the command has no name of its own
};

// In the language of the run; empty for a command without a prompt.
CommandPrompt PromptOf(int command);

}  // namespace vrn
