#pragma once
// An edit field whose whole text is selected whenever its dialog gives it the focus (on
// opening, by Tab or a shortcut, on coming back from a message box), so that what the user
// types replaces the proposal. A click still places the caret where it points.

class QLineEdit;

namespace vrn {

void SelectAllOnFocus(QLineEdit* edit);

}  // namespace vrn
