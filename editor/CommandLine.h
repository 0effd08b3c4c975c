#pragma once
// What the editor's command line asks for: open a logo file (-f), make a new logo of a given
// size (-w, -h), or nothing. "-sub", which the tool adds, means nothing.

#include <QString>

namespace vrn {

struct EditorCommandLine {
    enum class Action { None, Open, New };
    Action action = Action::None;
    QString path;    // Open
    int width = 0;   // New
    int height = 0;  // New
};

// `text` is the command line after the program name, arguments joined by blanks. "-f" takes
// everything after it up to the end, from its first non-blank, cut right after the first
// ".QLF" found without regard to case; the path keeps its own case (paths are case-sensitive
// here). A path without ".QLF", or longer than the platform's path limit, opens nothing;
// `tooLong` tells the caller which, so that it can say the file cannot be opened.
EditorCommandLine ParseEditorCommandLine(const QString& text, bool* tooLong = nullptr);

// The longest path the platform opens, in bytes.
int MaxPathBytes();

}  // namespace vrn
