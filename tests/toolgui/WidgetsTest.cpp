// The pieces the windows share: the checking file dialog, the message boxes and the colour lists.

#include "ToolGuiFixture.h"

#include "tool/ToolStrings.h"
#include "tool/gui/ColourListDelegate.h"
#include "platform/gui/ImgChooseFile.h"
#include "platform/gui/QtMessageSink.h"

#include <QApplication>
#include <QComboBox>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace vrn::test {
namespace {

// Each filter in the resource text becomes "name (patterns)", with the semicolons between patterns
// turned into spaces, as QFileDialog expects.
TEST(ImgFilterList, PairsNamesWithTheirPatterns)
{
    EXPECT_EQ(ImgFilterList(ToolString(IDS_SOURCE_FILTER)),
              (QStringList{"Bitmap File(*.BMP;*.RLE) (*.BMP *.RLE)", "JPEG File(*.JPG) (*.JPG)",
                           "VARNO Logo File(*.QLF) (*.QLF)"}));
    EXPECT_EQ(ImgFilterList(ToolString(IDS_OUTPUT_FILTER)),
              (QStringList{"Bitmap File(*.BMP) (*.BMP)", "VRN/POS Command File(*.BIN) (*.BIN)"}));
}

// The extension comes from the first pattern in the parentheses, so "(*.BMP *.RLE)" gives "BMP". A
// bare "*" has no extension and gives an empty string.
TEST(FilterExtension, IsTheFirstPatternsExtension)
{
    const QStringList filters = ImgFilterList(ToolString(IDS_SOURCE_FILTER)) + ImgFilterList(ToolString(IDS_OUTPUT_FILTER));
    QStringList extensions;
    for (const QString& filter : filters)
        extensions << FilterExtension(filter);
    EXPECT_EQ(extensions, (QStringList{"BMP", "JPG", "QLF", "BMP", "BIN"}));
    EXPECT_EQ(FilterExtension(QStringLiteral("All (*)")), QString());
}

TEST(ImgExtensionAccepted, ComparesTheLastExtensionWithoutCase)
{
    // Only the part after the last dot of the file name counts, with case ignored. A dot in a
    // folder name, a second extension or a trailing dot does not match.
    const struct {
        const char* path;
        bool accepted;
    } cases[] = {{"/a/logo.bmp", true}, {"/a/logo.BiN", true}, {"/a/logo.txt", false}, {"/a/logo", false},
                 {"/a.bmp/logo", false}, {"/a/logo.bin.txt", false}, {"/a/logo.", false}};
    for (const auto& c : cases)
        EXPECT_EQ(ImgExtensionAccepted(c.path, "BMP,BIN"), c.accepted) << c.path;
}

// The name is matched without case. The 11×11 swatch is checked at its centre pixel.
TEST(ColourList, SwatchAndTextTakeTheColourTheItemNames)
{
    const struct {
        const char* name;
        QColor colour;
    } cases[] = {{"Black", Qt::black}, {"red", Qt::red}, {"GREEN", Qt::green}, {"Blue", Qt::blue}};
    for (const auto& c : cases) {
        EXPECT_EQ(ColourOfItemText(QLatin1String(c.name)), c.colour) << c.name;
        const QImage swatch = ColourSwatch(QLatin1String(c.name)).toImage();
        EXPECT_EQ(swatch.size(), QSize(11, 11));
        EXPECT_EQ(swatch.pixelColor(5, 5), c.colour) << c.name;
    }
    // Any other name, and a disabled item, get the neutral swatch and black text.
    EXPECT_EQ(ColourOfItemText(QStringLiteral("None")), QColor(Qt::black));
    // The neutral colour is taken from an unknown name. Then a disabled "Red" must draw that same
    // neutral colour, and the neutral colour must differ from red so the disabled check proves
    // something.
    const QColor neutral = ColourSwatch(QStringLiteral("None")).toImage().pixelColor(5, 5);
    EXPECT_EQ(ColourSwatch(QStringLiteral("Red"), false).toImage().pixelColor(5, 5), neutral);
    EXPECT_NE(neutral, QColor(Qt::red));
}

// Uses the fixture's scratch folder_ and the messages_ it records instead of showing boxes.
class ChooseFileTest : public ToolGuiTest {};

TEST_F(ChooseFileTest, RefusedNameKeepsTheDialogOpen)
{
    ImgFileDialog description;
    description.open = false;
    description.title = "Save As";
    description.filter = ToolString(IDS_OUTPUT_FILTER);
    description.initialFolder = folder_.path();
    description.extensions = "BMP,BIN";
    ImgChooseFileDialog dialog(nullptr, description, ToolString(IDS_INVALID_FILE_NAME));
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save As"));
    // The Qt-drawn dialog is needed: the other test reaches its fileTypeCombo child, which a
    // native dialog does not create.
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));

    // A wrong extension and a missing one must both leave the dialog open and each add one
    // message.
    for (const char* name : {"notes.txt", "noextension"}) {
        dialog.selectFile(QString::fromStdString(folder_.file(name)));
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible()) << name;
    }
    ASSERT_EQ(messages_.messages().size(), 2u);
    EXPECT_EQ(messages_.messages()[0].text, "Invalid file name.  Input a proper name.");
    EXPECT_EQ(messages_.messages()[0].caption, "File");

    // Mixed case passes because the extension check ignores case, and it adds no new message.
    dialog.selectFile(QString::fromStdString(folder_.file("logo.BmP")));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(messages_.messages().size(), 2u);
}

// The filter list shows each pattern once, and a name typed without extension takes the
// chosen filter's: "noext" with the command-file filter is "noext.BIN", not "noext.BMP".
TEST_F(ChooseFileTest, FiltersShowTheirPatternsOnceAndTheDefaultExtensionFollowsTheFilter)
{
    ImgFileDialog description;
    description.open = false;
    description.filter = ToolString(IDS_OUTPUT_FILTER);
    description.initialFolder = folder_.path();
    description.defaultExtension = "BMP";
    description.extensions = "BMP,BIN";
    ImgChooseFileDialog dialog(nullptr, description, ToolString(IDS_INVALID_FILE_NAME));
    dialog.show();
    // fileTypeCombo is QFileDialog's own object name for its filter box.
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    QStringList shown;
    for (int i = 0; i < types->count(); ++i)
        shown << types->itemText(i);
    // Each filter shows its patterns once here, while ImgFilterList repeats them in a second pair
    // of parentheses.
    EXPECT_EQ(shown, (QStringList{"Bitmap File(*.BMP)", "VRN/POS Command File(*.BIN)"}));

    QTest::keyClick(types, Qt::Key_Down);  // the user picks the command-file filter
    // selectedFilterIndex counts from 1, so the second filter is 2.
    EXPECT_EQ(dialog.selectedFilterIndex(), 2);
    dialog.selectFile(QStringLiteral("noext"));
    ASSERT_EQ(dialog.selectedFiles().size(), 1);
    EXPECT_EQ(dialog.selectedFiles().first().toStdString(), folder_.file("noext.BIN"));
    // Moving back to the first filter must switch the added extension back as well.
    QTest::keyClick(types, Qt::Key_Up);
    EXPECT_EQ(dialog.selectedFilterIndex(), 1);
    dialog.selectFile(QStringLiteral("noext"));
    EXPECT_EQ(dialog.selectedFiles().first().toStdString(), folder_.file("noext.BMP"));
}

TEST_F(ChooseFileTest, QtSinkShowsABoxWithTheCaptionAndReturnsTheButton)
{
    QtMessageSink sink;
    Message question;
    question.text = "Delete?";
    question.caption = ToolCaption();
    question.buttons = MessageButtons::YesNo;
    question.icon = MessageIcon::Question;
    QString shownCaption;
    // The callback runs once the box is modal and clicks Yes. Without it, show() would block
    // waiting for a user.
    WhenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        shownCaption = box->windowTitle();
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(sink.show(question), MessageAnswer::Yes);
    // The caption is checked after show() returns, because only the callback could read it while
    // the box was open.
    EXPECT_EQ(shownCaption, QStringLiteral("VARNO QX Color LOGO Tool"));
}

}  // namespace
}  // namespace vrn::test
