/*
 * Registers the widget test environment during static initialisation and implements the fixture's
 * two checks: one reads the single recorded warning, the other checks a field's focus and
 * selection.
 */
#include "DialogTestSupport.h"

namespace vrn::test {
namespace {

const testing::Environment* const kWidgets = testing::AddGlobalTestEnvironment(new WidgetEnvironment);

}  // namespace

std::string DialogTest::takeWarning()
{
    const std::vector<Message> shown = messages_.messages();
    // Cleared so that the next call sees only messages shown after this one.
    messages_.clear();
    EXPECT_EQ(shown.size(), 1u);
    // Returns before indexing when the count is wrong; the size expectation above has already
    // recorded the failure.
    if (shown.size() != 1)
        return {};
    EXPECT_EQ(shown[0].caption, "VARNO QX Color LOGO Editor");
    EXPECT_EQ(shown[0].icon, MessageIcon::Exclamation);
    return shown[0].text;
}

bool DialogTest::focusedAndSelected(const QWidget* dialog, const char* edit)
{
    const auto* field = child<QLineEdit>(dialog, edit);
    return dialog->focusWidget() == field && field->selectedText() == field->text();
}

}  // namespace vrn::test
