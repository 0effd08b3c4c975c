// The arrow-button control: which half a press hits, the flash, the repeat while held, and
// what stops it.

#include "DialogTestSupport.h"

#include "editor/gui/dialogs/SpinArrows.h"

#include <QSignalSpy>
#include <QTest>

namespace vrn::test {
namespace {

// Fixture that sizes the arrows kWidth wide and 24 high and shows them, so that the mouse events
// in the tests reach the widget.
class SpinArrowsTest : public testing::Test {
protected:
    void SetUp() override
    {
        arrows_.resize(CSpinArrows::kWidth, 24);
        arrows_.show();
    }

    // Turns each recorded arrowPressed signal into its first argument, in the order emitted.
    std::vector<int> notifications() const
    {
        std::vector<int> arrows;
        for (const QList<QVariant>& signal : spy_)
            arrows.push_back(signal.at(0).toInt());
        return arrows;
    }

    CSpinArrows arrows_;
    // Declared after arrows_, so by C++ member order the spy connects to a widget that is already
    // constructed.
    QSignalSpy spy_{&arrows_, &CSpinArrows::arrowPressed};
};

TEST_F(SpinArrowsTest, PressNotifiesTheHalfUnderThePointerOnce)
{
    // With a height of 24, y = 4 lies in the upper half and y = 19 in the lower half. The points
    // (7,1), (1,12) and (7,22) fall within 3 pixels of an edge.
    const struct {
        QPoint point;
        std::vector<int> expected;
    } cases[] = {
        {{7, 4}, {CSpinArrows::ArrowUp}},
        {{7, 19}, {CSpinArrows::ArrowDown}},
        // Within the 3-pixel rim nothing counts.
        {{7, 1}, {}},
        {{1, 12}, {}},
        {{7, 22}, {}},
    };
    for (const auto& c : cases) {
        spy_.clear();
        QTest::mousePress(&arrows_, Qt::LeftButton, {}, c.point);
        EXPECT_EQ(notifications(), c.expected) << c.point.x() << "," << c.point.y();
        // The arrows show inverted only while a half is pressed, and return to normal on release.
        EXPECT_EQ(arrows_.showsInverted(), !c.expected.empty());
        QTest::mouseRelease(&arrows_, Qt::LeftButton, {}, c.point);
        EXPECT_FALSE(arrows_.showsInverted());
    }
}

TEST_F(SpinArrowsTest, FlashEndsByItselfAndHoldingRepeatsUntilRelease)
{
    QTest::mousePress(&arrows_, Qt::LeftButton, {}, {7, 19});
    EXPECT_TRUE(arrows_.showsInverted());
    // The flash ends by itself within a second while the button is still held, and the hold so far
    // has notified only once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !arrows_.showsInverted(); }, 1000));
    EXPECT_EQ(spy_.size(), 1);
    // Holding the button keeps notifying until at least three notifications have come.
    EXPECT_TRUE(QTest::qWaitFor([&] { return spy_.size() >= 3; }, 2000));
    QTest::mouseRelease(&arrows_, Qt::LeftButton, {}, {7, 19});
    const std::vector<int> held = notifications();
    EXPECT_EQ(held, std::vector<int>(held.size(), CSpinArrows::ArrowDown));
    // After release, three repeat periods pass with no further notification.
    QTest::qWait(3 * CSpinArrows::kRepeatMs);
    EXPECT_EQ(notifications().size(), held.size());
}

TEST_F(SpinArrowsTest, RepeatPausesWhileThePointerIsOffThePressedHalf)
{
    QTest::mousePress(&arrows_, Qt::LeftButton, {}, {7, 4});
    QTest::mouseMove(&arrows_, {7, 19});
    // With the pointer moved to the other half, waiting past the start delay plus three repeats
    // adds nothing beyond the first press.
    QTest::qWait(CSpinArrows::kStartRepeatMs + 3 * CSpinArrows::kRepeatMs);
    EXPECT_EQ(spy_.size(), 1);
    QTest::mouseMove(&arrows_, {7, 4});
    // Moving back over the pressed half resumes the repeat.
    EXPECT_TRUE(QTest::qWaitFor([&] { return spy_.size() >= 2; }, 1000));
    arrows_.setEnabled(false);  // takes the press away like losing the capture
    const qsizetype count = spy_.size();
    QTest::qWait(3 * CSpinArrows::kRepeatMs);
    EXPECT_EQ(spy_.size(), count);
    EXPECT_FALSE(arrows_.showsInverted());
}

TEST_F(SpinArrowsTest, HorizontalArrowsNotifyLeftAndRight)
{
    // Horizontal arrows are 30 wide and kWidth high. x = 6 lies in the left half and x = 24 in the
    // right half.
    CSpinArrows horizontal(Qt::Horizontal);
    horizontal.resize(30, CSpinArrows::kWidth);
    horizontal.show();
    QSignalSpy spy(&horizontal, &CSpinArrows::arrowPressed);
    QTest::mouseClick(&horizontal, Qt::LeftButton, {}, {6, 7});
    QTest::mouseClick(&horizontal, Qt::LeftButton, {}, {24, 7});
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy.at(0).at(0).toInt(), CSpinArrows::ArrowLeft);
    EXPECT_EQ(spy.at(1).at(0).toInt(), CSpinArrows::ArrowRight);
}

}  // namespace
}  // namespace vrn::test
