// Setting LogoSize and Setting Grid: what they open with, what they refuse and where the
// focus goes then, and what OK returns.

#include "DialogTestSupport.h"

#include "editor/gui/dialogs/GridDialog.h"
#include "editor/gui/dialogs/LogoSizeDialog.h"
#include "editor/gui/dialogs/SpinArrows.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QTest>

namespace vrn::test {
namespace {

// Uses the shared fixture unchanged, so messages are recorded and controls are found by name.
class LogoSizeDialogTest : public DialogTest {};

TEST_F(LogoSizeDialogTest, OpensWithTheSizeOrTheNewLogoProposal)
{
    LogoSizeDialog given(300, 200);
    EXPECT_EQ(given.windowTitle(), QStringLiteral("Setting LogoSize"));
    EXPECT_EQ(child<QLineEdit>(&given, "width")->text(), QStringLiteral("300"));
    EXPECT_EQ(child<QLineEdit>(&given, "height")->text(), QStringLiteral("200"));
    EXPECT_TRUE(focusedAndSelected(&given, "width"));

    // A side that is not positive is replaced by the new-logo proposal of 512 by 341.
    LogoSizeDialog proposal(0, -1);
    EXPECT_EQ(child<QLineEdit>(&proposal, "width")->text(), QStringLiteral("512"));
    EXPECT_EQ(child<QLineEdit>(&proposal, "height")->text(), QStringLiteral("341"));
}

TEST_F(LogoSizeDialogTest, RefusedSizeKeepsTheDialogOpenWithTheFocusOnTheWidth)
{
    const struct {
        const char* width;
        const char* height;
    } cases[] = {{"4097", "100"}, {"100", "4097"}, {"0", "100"}, {"100", "0"}, {"abc", "100"}, {"100", ""}};
    for (const auto& c : cases) {
        LogoSizeDialog dialog(512, 341);
        dialog.show();
        type(&dialog, "width", QString::fromLatin1(c.width));
        type(&dialog, "height", QString::fromLatin1(c.height));
        // Focus is moved to the height first, so the check below proves that any refusal, even of
        // the height, sends focus back to the width.
        child<QLineEdit>(&dialog, "height")->setFocus();
        click(&dialog, "execute");
        // Every refusal gives the same 1 to 4096 message, whichever side is wrong.
        EXPECT_EQ(takeWarning(), "You can set from 1 to 4096.") << c.width << " x " << c.height;
        EXPECT_TRUE(dialog.isVisible()) << c.width << " x " << c.height;
        EXPECT_TRUE(focusedAndSelected(&dialog, "width")) << c.width << " x " << c.height;
    }
}

TEST_F(LogoSizeDialogTest, ExecuteReturnsTheSizeAndStopChangesNothing)
{
    int width = 512;
    int height = 341;
    // The handler fills in and presses the buttons of the modal dialog while the Run function
    // waits for it.
    WhenModalOpens([](QWidget* dialog) {
        type(dialog, "width", QStringLiteral("4096"));
        // Both ends of the range are accepted, and the blanks around 1 are trimmed.
        type(dialog, "height", QStringLiteral(" 1 "));
        click(dialog, "execute");
    });
    EXPECT_TRUE(RunLogoSizeDialog(nullptr, width, height));
    EXPECT_EQ(width, 4096);
    EXPECT_EQ(height, 1);
    EXPECT_TRUE(messages_.messages().empty());

    WhenModalOpens([](QWidget* dialog) {
        type(dialog, "width", QStringLiteral("20"));
        click(dialog, "stop");
    });
    // Stop returns false, and the earlier result stays in place even though 20 was typed.
    EXPECT_FALSE(RunLogoSizeDialog(nullptr, width, height));
    EXPECT_EQ(width, 4096);
    EXPECT_EQ(height, 1);
}

class GridDialogTest : public DialogTest {
protected:
    // Not only at intersections, colour 0x00FFFF00, and spacing 100 in x and 100 in y.
    GridDialogValues values_{false, 0x00FFFF00, 100, 100};
};

TEST_F(GridDialogTest, OpensWithTheRecordAndTheFocusOnX)
{
    values_.onlyIntersection = true;
    // The logo's 512 by 340 sets the upper limit of each spacing.
    GridDialog dialog(values_, 512, 340);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Setting Grid"));
    EXPECT_EQ(child<QLineEdit>(&dialog, "xSpacing")->text(), QStringLiteral("100"));
    EXPECT_EQ(child<QLineEdit>(&dialog, "ySpacing")->text(), QStringLiteral("100"));
    EXPECT_TRUE(child<QCheckBox>(&dialog, "onlyIntersection")->isChecked());
    EXPECT_TRUE(focusedAndSelected(&dialog, "xSpacing"));
}

TEST_F(GridDialogTest, SpacingOutsideTheLogoIsRefusedFieldByField)
{
    const struct {
        const char* x;
        const char* y;
        const char* message;
        const char* focused;
    } cases[] = {
        {"600", "100", "[X Grid] \nYou can set from 1 to 512.", "xSpacing"},
        {"100", "0", "[Y Grid] \nYou can set from 1 to 340.", "ySpacing"},
        // X is checked first.
        {"0", "341", "[X Grid] \nYou can set from 1 to 512.", "xSpacing"},
        {"512", "341", "[Y Grid] \nYou can set from 1 to 340.", "ySpacing"},
    };
    for (const auto& c : cases) {
        GridDialog dialog(values_, 512, 340);
        dialog.show();
        type(&dialog, "xSpacing", QString::fromLatin1(c.x));
        type(&dialog, "ySpacing", QString::fromLatin1(c.y));
        click(&dialog, "ok");
        // X is checked before Y, so a bad X hides a bad Y; a refused value is never stored in the
        // dialog's values.
        EXPECT_EQ(takeWarning(), c.message) << c.x << ", " << c.y;
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(focusedAndSelected(&dialog, c.focused)) << c.x << ", " << c.y;
        // The record keeps its spacing of 100 while the dialog refuses the typed value.
        EXPECT_EQ(dialog.values().xSpacing, 100);
    }
}

TEST_F(GridDialogTest, ArrowsStopAtOneAndAtTheLogoSide)
{
    GridDialog dialog(values_, 512, 340);
    dialog.show();
    const auto press = [&](const char* arrows, int times, bool up) {
        auto* control = child<CSpinArrows>(&dialog, arrows);
        const QPoint point(control->width() / 2, up ? 4 : control->height() - 5);
        for (int i = 0; i < times; ++i) {
            // Each step is a separate press and release at the same point.
            QTest::mousePress(control, Qt::LeftButton, {}, point);
            QTest::mouseRelease(control, Qt::LeftButton, {}, point);
        }
    };
    type(&dialog, "xSpacing", QStringLiteral("2"));
    // From 2, the first step reaches 1 and the next two change nothing.
    press("xSpacingArrows", 3, false);
    EXPECT_EQ(child<QLineEdit>(&dialog, "xSpacing")->text(), QStringLiteral("1"));
    EXPECT_TRUE(focusedAndSelected(&dialog, "xSpacing"));

    type(&dialog, "ySpacing", QStringLiteral("338"));
    // From 338, two steps reach the logo height of 340 and the other three change nothing.
    press("ySpacingArrows", 5, true);
    EXPECT_EQ(child<QLineEdit>(&dialog, "ySpacing")->text(), QStringLiteral("340"));
    EXPECT_TRUE(focusedAndSelected(&dialog, "ySpacing"));

    type(&dialog, "xSpacing", QStringLiteral("511"));
    press("xSpacingArrows", 2, true);
    EXPECT_EQ(child<QLineEdit>(&dialog, "xSpacing")->text(), QStringLiteral("512"));
    // Hitting a limit with the arrows shows no message.
    EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(GridDialogTest, OkReturnsTheRecordWithTheChosenColour)
{
    WhenModalOpens([](QWidget* dialog) {
        type(dialog, "xSpacing", QStringLiteral("8"));
        type(dialog, "ySpacing", QStringLiteral("16"));
        child<QCheckBox>(dialog, "onlyIntersection")->setChecked(true);
        // The colour chooser is itself modal, so its handler has to be registered before "colour"
        // is clicked.
        WhenModalOpens([](QWidget* colours) {
            auto* chooser = qobject_cast<QColorDialog*>(colours);
            ASSERT_NE(chooser, nullptr);
            EXPECT_EQ(chooser->currentColor(), QColor(0, 255, 255));  // 0x00FFFF00 is cyan
            chooser->setCurrentColor(QColor(0x12, 0x34, 0x56));
            chooser->accept();
        });
        click(dialog, "colour");
        click(dialog, "ok");
    });
    ASSERT_TRUE(RunGridDialog(nullptr, values_, 512, 340));
    EXPECT_TRUE(values_.onlyIntersection);
    EXPECT_EQ(values_.xSpacing, 8);
    EXPECT_EQ(values_.ySpacing, 16);
    // The chosen red 0x12, green 0x34 and blue 0x56 are stored with red in the low byte and blue
    // in the third, giving 0x00563412.
    EXPECT_EQ(values_.colour, 0x00563412u);

    // Cancel forgets a colour chosen on the way.
    WhenModalOpens([](QWidget* dialog) {
        WhenModalOpens([](QWidget* colours) {
            qobject_cast<QColorDialog*>(colours)->setCurrentColor(Qt::red);
            qobject_cast<QColorDialog*>(colours)->accept();
        });
        click(dialog, "colour");
        click(dialog, "cancel");
    });
    EXPECT_FALSE(RunGridDialog(nullptr, values_, 512, 340));
    // The colour accepted in the chooser is dropped, and the record keeps the result of the first
    // run.
    EXPECT_EQ(values_.colour, 0x00563412u);
}

}  // namespace
}  // namespace vrn::test
