// The tool as a user meets it: its arguments, the keys in its text fields, and a window that
// fits a laptop screen and keeps its controls in place.

#include "ToolGuiFixture.h"

#include "tool/ToolStrings.h"
#include "tool/gui/LogoToolApp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace vrn::test {
namespace {

// Options are joined with single spaces in their order, and the first argument that is not an
// option becomes the source. Any later non-option, here "second.bmp", appears in neither field.
// "--help" or "-h" sets help even after other options.
TEST(ToolArguments, SplitOptionsFromTheSource)
{
    const ToolArguments parsed = ParseToolArguments({"-pnQXR5000", "/logos/my-pnlogo.bmp", "-cpCOM2", "second.bmp"});
    EXPECT_EQ(parsed.options, "-pnQXR5000 -cpCOM2");
    EXPECT_EQ(parsed.source, "/logos/my-pnlogo.bmp") << "the first argument that is no option";
    EXPECT_FALSE(parsed.help);
    EXPECT_TRUE(ParseToolArguments({"-pw80", "--help"}).help);
    EXPECT_TRUE(ParseToolArguments({"-h"}).help);
}

// Runs the built tool with every display variable removed and English forced. It checks that
// --help needs no screen, exits with 0 within 30 seconds, and prints exactly ToolUsage().
TEST(ToolArguments, HelpPrintsTheOptionsWithoutAScreen)
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("VRN_LANG"), QStringLiteral("en"));
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(VRN_VRNLTOOL_PATH), {QStringLiteral("--help")});
    ASSERT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitCode(), 0);
    EXPECT_EQ(QString::fromLocal8Bit(tool.readAllStandardOutput()), ToolUsage());
}

class ToolStartAndLayoutTest : public ToolGuiTest {
protected:
    // Where `widget` sits in the dialog.
    static QRect placeOf(QWidget* widget, QWidget* dialog)
    {
        return {widget->mapTo(dialog, QPoint(0, 0)), widget->size()};
    }
};

// RunLogoTool runs the dialog modally. The callback reads the dialog while it is open, then closes
// it so that RunLogoTool can return. qWaitFor gives up after its timeout if the preview button
// never enables, so previewEnabled records the state at that point.
TEST_F(ToolStartAndLayoutTest, SourceArgumentOpensWithThatPictureChosen)
{
    const std::string picture = WriteTwoColourPicture(folder_.file("logo.bmp"), 90, 30);
    ToolStartup startup;
    startup.definitionsFolder = definitions_.path();
    startup.sourcePath = picture;
    QString shownSource;
    bool previewEnabled = false;
    WhenModalOpens([&](QWidget* dialog) {
        auto* preview = dialog->findChild<QPushButton*>(QStringLiteral("preview"));
        QTest::qWaitFor([&] { return preview->isEnabled(); });
        shownSource = dialog->findChild<QLineEdit*>(QStringLiteral("sourceFile"))->text();
        previewEnabled = preview->isEnabled();
        dialog->close();
    });
    EXPECT_EQ(RunLogoTool(startup), 0);
    EXPECT_EQ(shownSource.toStdString(), picture);
    EXPECT_TRUE(previewEnabled);
    EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(ToolStartAndLayoutTest, SourceArgumentThatCannotBeReadIsSaidSo)
{
    // One missing file and one text file. Messages are cleared, and a new state and dialog are
    // made, for each source, so each must give exactly the unreadable-file message and source type
    // -1.
    for (const std::string& source : {folder_.file("missing.bmp"), folder_.write("notes.txt", "text")}) {
        SCOPED_TRACE(source);
        messages_.clear();
        auto state = makeState();
        auto dialog = makeDialog(*state);
        dialog->chooseSource(source);
        EXPECT_EQ(messageTexts(), std::vector<std::string>{ToolString(IDS_UNREADABLE_FILE)});
        EXPECT_EQ(state->sourceType, -1);
    }
}

// Enter in a text field applies it and Escape leaves it; neither ends the tool. Escape closes
// the dialog only when no field is being edited.
TEST_F(ToolStartAndLayoutTest, EnterAndEscapeInTextFieldsKeepTheToolOpen)
{
    const std::string logo = WriteTextImageTextLogo(folder_.file("logo.qlf"));
    auto state = makeState();
    auto dialog = makeDialog(*state);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    auto* source = child<QLineEdit>(dialog.get(), "sourceFile");
    source->setFocus();
    QTest::keyClicks(source, QString::fromStdString(logo));
    // Return in the source field loads the logo, and the dialog stays open.
    QTest::keyClick(source, Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(state->sourceType, 0);

    auto* text = child<QLineEdit>(dialog.get(), "text");
    text->setFocus();
    text->selectAll();
    QTest::keyClicks(text, QStringLiteral("XY"));
    QTest::keyClick(text, Qt::Key_Enter);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(text->text(), QStringLiteral("XY"));

    // Escape in a field ends the editing: focus leaves the field, the typed text stays, and the
    // dialog stays visible with its result still Rejected.
    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(text->hasFocus());
    EXPECT_EQ(text->text(), QStringLiteral("XY"));
    EXPECT_EQ(dialog->result(), QDialog::Rejected);

    // With no field being edited, Escape closes the dialog.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(messages_.messages().empty());
}

// The whole dialog fits a 1366 x 768 screen with a 48-pixel panel and a title bar, opens at the
// size it keeps whatever the source, and nothing moves when another kind of object is chosen.
TEST_F(ToolStartAndLayoutTest, WindowFitsALaptopScreenAndKeepsItsSizeAndControlsInPlace)
{
    // 768 minus a 48-pixel panel and a 32-pixel title bar leaves 688 pixels of height.
    const QSize laptop(1366, 768 - 48 - 32);
    auto state = makeState();
    auto dialog = makeDialog(*state);
    const QSize opened = dialog->size();
    EXPECT_LE(opened.width(), laptop.width());
    EXPECT_LE(opened.height(), laptop.height());
    const QRect available = QApplication::primaryScreen()->availableGeometry();
    EXPECT_GE(dialog->frameGeometry().left(), available.left());
    EXPECT_GE(dialog->frameGeometry().top(), available.top());

    auto* source = child<QLineEdit>(dialog.get(), "sourceFile");
    // Each sample in the source tree must load without a message and must leave the dialog at its
    // opening size.
    for (const char* sample : {"logo.bmp", "logo.rle", "logo.jpg", "logo.qlf"}) {
        source->setText(QStringLiteral(VRN_SOURCE_DIR "/data/samples/") + QLatin1String(sample));
        QApplication::processEvents();
        EXPECT_NE(state->sourceType, -1) << sample;
        EXPECT_EQ(dialog->size(), opened) << sample;
    }
    EXPECT_TRUE(messages_.messages().empty());

    // The sample logo holds a picture and texts: selecting each keeps every control in place.
    auto* objects = child<QComboBox>(dialog.get(), "objectList");
    QWidget* watched[] = {child<QCheckBox>(dialog.get(), "fit"), child<QGroupBox>(dialog.get(), "attach"),
                          child<QPushButton>(dialog.get(), "exit"), objects};
    std::vector<QRect> places;
    for (QWidget* widget : watched)
        places.push_back(placeOf(widget, dialog.get()));
    ASSERT_GE(objects->count(), 2);
    // Walking from the last entry down makes the first step a real change if the list opens on its
    // first entry, as it does for the logo in PropertiesPanelTest. Events are processed before
    // each comparison so that the layout has settled.
    for (int i = objects->count() - 1; i >= 0; --i) {
        objects->setCurrentIndex(i);
        QApplication::processEvents();
        for (std::size_t w = 0; w < places.size(); ++w)
            EXPECT_EQ(placeOf(watched[w], dialog.get()), places[w]) << objects->itemText(i).toStdString();
    }
    EXPECT_EQ(dialog->size(), opened);
}

}  // namespace
}  // namespace vrn::test
