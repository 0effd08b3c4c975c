// Coordinates: the point may move the subject only as far as it stays whole within the
// limits; the arrows stop at the limits themselves.

#include "DialogTestSupport.h"

#include "editor/gui/dialogs/CoordinatesDialog.h"
#include "editor/gui/dialogs/SpinArrows.h"

#include <QTest>

namespace vrn::test {
namespace {

// The values are the first point, the second point, then the low and high limits in x and y.
class CoordinatesDialogTest : public DialogTest {
protected:
    // An image from (10, 10) to (110, 50) in a 512 x 340 logo without margins.
    CoordinatesValues image_{10, 10, 110, 50, 0, 0, 512, 340};
};

TEST_F(CoordinatesDialogTest, OpensWithTheFirstPointAndTheFocusOnX)
{
    // The fields start with the first point (x1, y1), not the second.
    CoordinatesDialog dialog(image_);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Coordinates"));
    EXPECT_EQ(child<QLineEdit>(&dialog, "x")->text(), QStringLiteral("10"));
    EXPECT_EQ(child<QLineEdit>(&dialog, "y")->text(), QStringLiteral("10"));
    EXPECT_TRUE(focusedAndSelected(&dialog, "x"));
}

// For image_, the width of 100 leaves x from 0 to 512 - 100 = 412, and the height of 40 leaves y
// from 0 to 340 - 40 = 300.
TEST_F(CoordinatesDialogTest, PointThatWouldPushTheSubjectOutIsRefused)
{
    const struct {
        CoordinatesValues values;
        const char* x;
        const char* y;
        const char* message;
        const char* focused;
    } cases[] = {
        {image_, "500", "10", "You can set from 0 to 412.", "x"},
        {image_, "-1", "10", "You can set from 0 to 412.", "x"},
        {image_, "412", "301", "You can set from 0 to 300.", "y"},
        {image_, "0", "abc", "You can set from 0 to 300.", "y"},
        // Given right to left, the first point is the right end; margins narrow the area.
        {{110, 50, 10, 10, 8, 4, 500, 330}, "107", "50", "You can set from 108 to 500.", "x"},
        {{110, 50, 10, 10, 8, 4, 500, 330}, "108", "43", "You can set from 44 to 330.", "y"},
    };
    // Each case builds a new dialog and shows it, so that focus and selection can be checked.
    for (const auto& c : cases) {
        CoordinatesDialog dialog(c.values);
        dialog.show();
        type(&dialog, "x", QString::fromLatin1(c.x));
        type(&dialog, "y", QString::fromLatin1(c.y));
        click(&dialog, "ok");
        // Text that is not a number gets the same range message, and y is only checked once x is
        // valid.
        EXPECT_EQ(takeWarning(), c.message) << c.x << ", " << c.y;
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(focusedAndSelected(&dialog, c.focused)) << c.x << ", " << c.y;
    }
}

TEST_F(CoordinatesDialogTest, ArrowsStopAtTheLimits)
{
    // A point without extent at (0, 330), with x limited to 0 to 512 and y to 17 to 340.
    CoordinatesDialog dialog({0, 330, 0, 330, 0, 17, 512, 340});
    dialog.show();
    const auto press = [&](const char* arrows, int times, bool up) {
        auto* control = child<CSpinArrows>(&dialog, arrows);
        // Clicking 4 pixels from the top hits the upper arrow, and 5 pixels from the bottom the
        // lower one.
        const QPoint point(control->width() / 2, up ? 4 : control->height() - 5);
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(control, Qt::LeftButton, {}, point);
    };
    press("xArrows", 2, false);
    EXPECT_EQ(child<QLineEdit>(&dialog, "x")->text(), QStringLiteral("0"));
    // Twelve steps up from 330 would reach 342, but the value stops at the high limit of 340.
    press("yArrows", 12, true);
    EXPECT_EQ(child<QLineEdit>(&dialog, "y")->text(), QStringLiteral("340"));
    type(&dialog, "y", QStringLiteral("18"));
    // Three steps down from 18 stop at the low limit of 17.
    press("yArrows", 3, false);
    EXPECT_EQ(child<QLineEdit>(&dialog, "y")->text(), QStringLiteral("17"));
    EXPECT_TRUE(focusedAndSelected(&dialog, "y"));
}

TEST_F(CoordinatesDialogTest, OkReturnsTheNewFirstPointAndCancelNothing)
{
    WhenModalOpens([](QWidget* dialog) {
        type(dialog, "x", QStringLiteral("412"));
        // The leading space is accepted, because the field is read with surrounding blanks
        // trimmed.
        type(dialog, "y", QStringLiteral(" 300"));
        click(dialog, "ok");
    });
    CoordinatesValues values = image_;
    ASSERT_TRUE(RunCoordinatesDialog(nullptr, values));
    EXPECT_EQ(values.x1, 412);
    EXPECT_EQ(values.y1, 300);
    // The second point is returned unchanged even though the subject moves.
    EXPECT_EQ(values.x2, 110);  // the command moves the subject by the difference
    EXPECT_EQ(values.y2, 50);
    EXPECT_TRUE(messages_.messages().empty());

    WhenModalOpens([](QWidget* dialog) {
        type(dialog, "x", QStringLiteral("5"));
        click(dialog, "cancel");
    });
    values = image_;
    // Cancel returns false and leaves the values untouched, even though 5 was typed.
    EXPECT_FALSE(RunCoordinatesDialog(nullptr, values));
    EXPECT_EQ(values.x1, 10);
}

}  // namespace
}  // namespace vrn::test
