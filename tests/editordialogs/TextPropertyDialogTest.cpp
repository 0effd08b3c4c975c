// Text Property: what it shows for one text and for texts that differ, what it returns for
// values left alone and for values the user sets, the rotation and size checks, the colour and
// the preview.

#include "DialogTestSupport.h"

#include "editor/gui/dialogs/TextPropertyDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QListWidget>
#include <QTest>

namespace vrn::test {
namespace {

// Fixture with sample font values and helpers that drive the dialog's lists and edits as a user
// would.
class TextPropertyDialogTest : public DialogTest {
protected:
    // Every dialog here converts between points and pixel heights at 96 dpi. Ten points is 10 * 96
    // / 72 = 13.3, which is stored as height -13.
    static constexpr int kDpi = 96;

    // 10 points Liberation Sans bold at 96 dpi, turned by 90 degrees, in dark blue.
    static TextPropertyValues OneText()
    {
        TextPropertyValues values;
        values.font.height = -13;
        values.font.weight = 700;
        // Escapement is in tenths of a degree, so 900 is shown as "90 degree".
        values.font.escapement = 900;
        values.font.quality = 4;
        values.font.pitchAndFamily = 34;
        values.font.setFaceBytes("Liberation Sans");
        // Colours are stored with red in the low byte. 0x00800000 has only its blue byte set, and
        // 0x000000FF further down is red.
        values.record.textColour = 0x00800000;
        return values;
    }
    // Two texts that differ in everything.
    static TextPropertyValues DifferingTexts()
    {
        TextPropertyValues values = OneText();
        // Values the texts do not share are marked with -1, 255, 0xFFFF or 0xFFFFFFFF, and the
        // mixed flags are set. The dialog shows these as blank or indeterminate.
        values.mixedFace = values.mixedSize = values.mixedStyle = true;
        values.font.escapement = -1;
        values.font.underline = values.font.strikeOut = 255;
        values.record.textColour = values.record.lineColour = 0xFFFFFFFF;
        values.record.fillPattern = 255;
        values.record.drawMode = 0xFFFF;
        return values;
    }

    // Returns the text of the first selected item in the named list, or an empty string when
    // nothing is selected.
    static QString selected(const QWidget* dialog, const char* list)
    {
        const QList<QListWidgetItem*> items = child<QListWidget>(dialog, list)->selectedItems();
        return items.isEmpty() ? QString() : items.first()->text();
    }
    // Fails the test if `text` is not in the list. Making it the current item is what a user's
    // click would do.
    static void pick(const QWidget* dialog, const char* list, const QString& text)
    {
        auto* widget = child<QListWidget>(dialog, list);
        const QList<QListWidgetItem*> items = widget->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty()) << text.toStdString();
        widget->setCurrentItem(items.first());
    }
    // Types as a user does, so that the field counts as changed.
    static void typeInto(const QWidget* dialog, const char* edit, const QString& text)
    {
        auto* field = child<QLineEdit>(dialog, edit);
        field->selectAll();
        field->del();
        QTest::keyClicks(field, text);
    }
    // Runs the dialog over `values`, lets `act` work on it, then presses OK.
    static TextPropertyValues Accepted(TextPropertyValues values, std::function<void(QWidget*)> act = {})
    {
        WhenModalOpens([act](QWidget* dialog) {
            if (act)
                act(dialog);
            click(dialog, "ok");
        });
        EXPECT_TRUE(RunTextPropertyDialog(nullptr, values, kDpi));
        return values;
    }
};

TEST_F(TextPropertyDialogTest, OpensWithTheTextsFontSizeStyleEffectsAndRotation)
{
    TextPropertyDialog dialog(OneText(), kDpi);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Text Property"));
    EXPECT_EQ(selected(&dialog, "face"), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(selected(&dialog, "style"), QStringLiteral("Bold"));
    EXPECT_EQ(child<QLineEdit>(&dialog, "size")->text(), QStringLiteral("10"));
    EXPECT_EQ(selected(&dialog, "sizeList"), QStringLiteral("10"));
    EXPECT_EQ(child<QLineEdit>(&dialog, "rotation")->text(), QStringLiteral("90 degree"));
    for (const char* box : {"strikeOut", "underline"}) {
        // For a single text both effect boxes are two-state and unchecked.
        EXPECT_FALSE(child<QCheckBox>(&dialog, box)->isTristate()) << box;
        EXPECT_EQ(child<QCheckBox>(&dialog, box)->checkState(), Qt::Unchecked) << box;
    }
    // The faces are the installed scalable ones; a face the system lacks is offered too.
    TextPropertyValues arial = OneText();
    arial.font.setFaceBytes("Arial");
    TextPropertyDialog fromElsewhere(arial, kDpi);
    EXPECT_EQ(selected(&fromElsewhere, "face"), QStringLiteral("Arial"));
    EXPECT_EQ(fromElsewhere.sampleFont().family(), QStringLiteral("Liberation Sans"));
}

TEST_F(TextPropertyDialogTest, DifferingTextsOpenUnsetAndComeBackMarkedWhenLeftAlone)
{
    TextPropertyDialog dialog(DifferingTexts(), kDpi);
    dialog.show();
    EXPECT_EQ(selected(&dialog, "face"), QString());
    EXPECT_EQ(selected(&dialog, "style"), QString());
    EXPECT_EQ(child<QLineEdit>(&dialog, "size")->text(), QString());
    EXPECT_EQ(child<QLineEdit>(&dialog, "rotation")->text(), QString());
    EXPECT_EQ(child<QCheckBox>(&dialog, "underline")->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(child<QCheckBox>(&dialog, "strikeOut")->checkState(), Qt::PartiallyChecked);

    const TextPropertyValues given = DifferingTexts();
    // With nothing touched, font and record come back equal to what went in. The mixed flags stay
    // set, so every text keeps its own values.
    const TextPropertyValues returned = Accepted(given);
    EXPECT_EQ(returned.font, given.font);
    EXPECT_EQ(returned.record, given.record);
    EXPECT_TRUE(returned.mixedFace);
    EXPECT_TRUE(returned.mixedSize);
    EXPECT_TRUE(returned.mixedStyle);
    EXPECT_EQ(returned.record.textColour, 0xFFFFFFFFu);

    // An emptied rotation field of differing texts still sets no rotation.
    EXPECT_EQ(Accepted(given, [](QWidget* d) { typeInto(d, "rotation", QStringLiteral("1")); typeInto(d, "rotation", {}); })
                  .font.escapement,
              -1);
}

TEST_F(TextPropertyDialogTest, ClickingTheIndeterminateUnderlineTicksItForAll)
{
    TextPropertyValues values = OneText();
    values.font.underline = 255;  // one of the texts is underlined, another not
    values.font.strikeOut = 255;
    const TextPropertyValues once = Accepted(values, [](QWidget* dialog) {
        auto* underline = child<QCheckBox>(dialog, "underline");
        // One click on the indeterminate box checks it and drops the third state. A second click
        // then unchecks it, which returns 0 for every text.
        underline->click();
        EXPECT_EQ(underline->checkState(), Qt::Checked);
        EXPECT_FALSE(underline->isTristate());
    });
    EXPECT_EQ(once.font.underline, 1);
    EXPECT_EQ(once.font.strikeOut, 255);  // left alone: each text keeps its own

    const TextPropertyValues twice = Accepted(values, [](QWidget* dialog) {
        child<QCheckBox>(dialog, "underline")->click();
        child<QCheckBox>(dialog, "underline")->click();
    });
    EXPECT_EQ(twice.font.underline, 0);
}

TEST_F(TextPropertyDialogTest, RotationMustLieFrom0To359Degrees)
{
    const struct {
        const char* entered;
        std::int32_t escapement;  // -2: refused
    } cases[] = {{"45", 450}, {"0", 0}, {"359 degree", 3590}, {"360", -2}, {"-1", -2}, {"ten", -2}, {"", -2}};
    for (const auto& c : cases) {
        TextPropertyDialog dialog(OneText(), kDpi);
        dialog.show();
        typeInto(&dialog, "rotation", QString::fromLatin1(c.entered));
        click(&dialog, "ok");
        if (c.escapement == -2) {
            EXPECT_EQ(takeWarning(), "You can set from 0 to 359.") << c.entered;
            EXPECT_TRUE(dialog.isVisible()) << c.entered;
            EXPECT_TRUE(focusedAndSelected(&dialog, "rotation")) << c.entered;
        } else {
            EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.entered;
            EXPECT_EQ(dialog.values().font.escapement, c.escapement) << c.entered;
        }
    }
}

TEST_F(TextPropertyDialogTest, SizeMustBeAPointSizeFrom1To1638)
{
    // Each refused size keeps the dialog open with the size field focused and selected.
    for (const char* entered : {"0", "1639", "abc", "-5"}) {
        TextPropertyDialog dialog(OneText(), kDpi);
        dialog.show();
        typeInto(&dialog, "size", QString::fromLatin1(entered));
        click(&dialog, "ok");
        EXPECT_EQ(takeWarning(), "Size must be between 1 and 1638 points.") << entered;
        EXPECT_TRUE(focusedAndSelected(&dialog, "size")) << entered;
    }
    // 10.5 points at 96 dpi is 10.5 * 96 / 72 = 14 pixels exactly, so the height is -14.
    EXPECT_EQ(Accepted(OneText(), [](QWidget* d) { typeInto(d, "size", QStringLiteral("10.5")); }).font.height, -14);
}

TEST_F(TextPropertyDialogTest, WhatIsLeftAloneComesBackByteForByte)
{
    // Weight 600 matches no listed style. Height -14 is shown as 14 * 72 / 96 = 10.5, rounded to
    // 11 points, and 11 points converted back would be -15. Untouched, all of these and the
    // charset come back unchanged.
    TextPropertyValues values = OneText();
    values.font.weight = 600;  // between the listed styles
    values.font.height = -14;  // shown as 11 points, which would give -15
    values.font.charSet = 128;
    EXPECT_EQ(Accepted(values).font, values.font);
}

TEST_F(TextPropertyDialogTest, ChosenFaceStyleSizeAndColourAreReturned)
{
    // Picking face, style and size clears the mixed flags. Rotation is left alone, so escapement
    // stays -1.
    const TextPropertyValues returned = Accepted(DifferingTexts(), [](QWidget* dialog) {
        pick(dialog, "face", QStringLiteral("Liberation Serif"));
        pick(dialog, "style", QStringLiteral("Italic"));
        pick(dialog, "sizeList", QStringLiteral("12"));
        EXPECT_EQ(child<QLineEdit>(dialog, "size")->text(), QStringLiteral("12"));
        // The colour dialog is modal too, so its answer is registered before the colour button is
        // clicked.
        WhenModalOpens([](QWidget* colours) {
            auto* chooser = qobject_cast<QColorDialog*>(colours);
            ASSERT_NE(chooser, nullptr);
            chooser->setCurrentColor(QColor(0x12, 0x34, 0x56));
            chooser->accept();
        });
        click(dialog, "colour");
        auto* text = qobject_cast<TextPropertyDialog*>(dialog);
        EXPECT_EQ(text->sampleFont().family(), QStringLiteral("Liberation Serif"));
        EXPECT_TRUE(text->sampleFont().italic());
        // 12 points at 96 dpi is 16 pixels, and the font comes back with height -16.
        EXPECT_EQ(text->sampleFont().pixelSize(), 16);
        EXPECT_EQ(text->sampleColour(), QColor(0x12, 0x34, 0x56));
    });
    EXPECT_EQ(returned.font.faceBytes(), "Liberation Serif");
    EXPECT_FALSE(returned.mixedFace || returned.mixedStyle || returned.mixedSize);
    EXPECT_EQ(returned.font.weight, 400);
    EXPECT_EQ(returned.font.italic, 1);
    EXPECT_EQ(returned.font.height, -16);
    EXPECT_EQ(returned.font.quality, 1);
    EXPECT_EQ(returned.font.outPrecision, 3);
    EXPECT_EQ(returned.font.clipPrecision, 2);
    EXPECT_EQ(returned.font.pitchAndFamily, 2);
    EXPECT_EQ(returned.font.escapement, -1);
    // QColor(0x12, 0x34, 0x56) is stored with red in the low byte as 0x00563412.
    EXPECT_EQ(returned.record.textColour, 0x00563412u);
}

TEST_F(TextPropertyDialogTest, PreviewDrawsTheSampleInTheChosenColourOnTheButtonFace)
{
    TextPropertyValues values = OneText();
    values.record.textColour = 0x000000FF;  // red
    // A 40-pixel height makes the sample large enough to give well over 50 fully red pixels.
    values.font.height = -40;
    TextPropertyDialog dialog(values, kDpi);
    dialog.show();
    const QImage sample = child<QWidget>(&dialog, "sample")->grab().toImage();
    const QColor face = dialog.palette().color(QPalette::Button);
    int red = 0;
    for (int y = 0; y < sample.height(); ++y)
        for (int x = 0; x < sample.width(); ++x) {
            const QColor pixel = sample.pixelColor(x, y);
            red += pixel == QColor(Qt::red);
            // Every pixel is either the button face or leans red, as the anti-aliased edges
            // between red and the face do.
            EXPECT_TRUE(pixel == face || pixel.red() >= pixel.blue()) << x << "," << y;
        }
    EXPECT_GT(red, 50);
    EXPECT_EQ(sample.pixelColor(0, 0), face);
}

}  // namespace
}  // namespace vrn::test
