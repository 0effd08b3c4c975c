#pragma once
// The windows' font for the language in force: a Japanese run gets a face that has the
// Japanese characters (Noto Sans CJK JP, else IPA P Gothic), so that menus and dialogs do not
// fall back glyph by glyph; an English run keeps the desktop's font.

#include <QString>

class QApplication;

namespace vrn {

// The installed family a Japanese window uses; "" when none of them is installed.
QString JapaneseUiFamily();

// Sets the application font for the current language. Call once the translations are
// installed and before the first window is made.
void UseLanguageFont(QApplication& application);

}  // namespace vrn
