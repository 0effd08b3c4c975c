// The main dialog: start-up, controls, enabling rules, the source change, the level sliders,
// the settings on Exit, and "Print to file..." as a picture and as a command file.

#include "ToolGuiFixture.h"

#include "imaging/ImgFile.h"
#include "logo/LogoRecords.h"
#include "printer/gui/KeyInDialog.h"
#include "tool/ToolStrings.h"
#include "tool/gui/LogoToolApp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QTest>

#include <fstream>
#include <iterator>

namespace vrn::test {
namespace {

// Reads a whole file as bytes. A missing or unreadable file gives an empty vector, which is why
// callers check for empty before comparing.
std::vector<std::uint8_t> fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The buttons that produce output. The tests below expect them to be enabled only while a usable
// source is loaded.
const char* const kOutputButtons[] = {"preview", "printToFile", "testPrint", "register"};

class MainDialogTest : public ToolGuiTest {
protected:
    // Looks up the named push button under the dialog and reports whether it is enabled.
    bool enabled(QWidget* dialog, const char* name) { return child<QPushButton>(dialog, name)->isEnabled(); }
};

// With an empty definitions folder, the tool returns 1 and shows exactly one message. The last
// check shows that no window was created or left open.
TEST_F(MainDialogTest, StartWithoutDefinitionsShowsMessage16AndNoDialog)
{
    TempFolder empty;
    ToolStartup startup;
    startup.definitionsFolder = empty.path();
    EXPECT_EQ(RunLogoTool(startup), 1);
    ASSERT_EQ(messages_.messages().size(), 1u);
    EXPECT_EQ(messages_.messages()[0].text, ToolString(IDS_NO_DEFINITION));
    EXPECT_EQ(messages_.messages()[0].caption, "VARNO QX Color LOGO Tool");
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

// Checks the start-up state: labels, group titles and default list values, with only Control
// Printer and Exit enabled.
TEST_F(MainDialogTest, OpensWithEveryControlAndOnlyControlPrinterAndExitEnabled)
{
    auto state = makeState();
    ASSERT_TRUE(state);
    auto dialog = makeDialog(*state);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("VARNO Color LOGO Tool Version 1.00"));

    const std::pair<const char*, const char*> buttons[] = {
        {"new", "&New"}, {"edit", "&Edit"}, {"preview", "&Preview..."}, {"testPrint", "&Test Print"},
        {"printToFile", "Print to &file..."}, {"register", "&Register to printer..."},
        {"controlPrinter", "Control Printer..."}, {"exit", "Exit"}, {"browse", "&Browse..."}};
    for (const auto& [name, text] : buttons)
        EXPECT_EQ(child<QPushButton>(dialog.get(), name)->text(), QString::fromLatin1(text)) << name;
    // Exit is the default button, so Enter in the dialog triggers it.
    EXPECT_TRUE(child<QPushButton>(dialog.get(), "exit")->isDefault());

    QStringList labels;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        labels << label->text();
    // "1st Color" and "2nd Color" appear twice here. contains only proves that at least one label
    // has each text.
    for (const char* text : {"Name", "Paper Width", "1st Color", "2nd Color", "Resolution", "Port", "Baud rate",
                             "Data Length", "Parity", "Handshake", "Printer Driver", "Source File", "Text", "Color",
                             "Image Processing", "Coarse", "Fine", "R", "G", "B", "1st Color", "2nd Color", "White",
                             "(Low) 1:", "7:", "(High) 8:"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(text))) << text;
    QStringList groups;
    for (const QGroupBox* group : dialog->findChildren<QGroupBox*>())
        groups << group->title();
    for (const char* title : {"Printer", "Interface", "Revise Level", "Color Attach(at every brightness level)"})
        EXPECT_TRUE(groups.contains(QString::fromLatin1(title))) << title;

    // No source has been chosen yet, so every source-dependent button starts disabled.
    for (const char* name : {"new", "edit", "preview", "testPrint", "printToFile", "register"})
        EXPECT_FALSE(enabled(dialog.get(), name)) << name;
    EXPECT_TRUE(enabled(dialog.get(), "controlPrinter"));
    EXPECT_FALSE(child<QComboBox>(dialog.get(), "monochromeColour")->isEnabled());
    EXPECT_FALSE(child<QComboBox>(dialog.get(), "objectList")->isVisible());
    EXPECT_FALSE(child<QSlider>(dialog.get(), "red")->isVisible());
    // The source path field is limited to 260 characters and the text field to 40.
    EXPECT_EQ(child<QLineEdit>(dialog.get(), "sourceFile")->maxLength(), 260);
    EXPECT_EQ(child<QLineEdit>(dialog.get(), "text")->maxLength(), 40);

    // The definition's lists, formatted.
    EXPECT_EQ(child<QComboBox>(dialog.get(), "resolution")->itemText(1), QStringLiteral("360 x 360dpi"));
    EXPECT_EQ(child<QComboBox>(dialog.get(), "baudRate")->currentText(), QStringLiteral("19200bps"));
    EXPECT_EQ(child<QComboBox>(dialog.get(), "dataLength")->currentText(), QStringLiteral("8bit"));
    // The printable width for the default resolution and paper width; later tests change it from
    // this value.
    EXPECT_EQ(state->printableWidth, 360);
}

TEST_F(MainDialogTest, PortSelectionShowsSerialOrDriverControls)
{
    auto state = makeState();
    auto dialog = makeDialog(*state);
    auto* port = child<QComboBox>(dialog.get(), "port");
    auto* baud = child<QComboBox>(dialog.get(), "baudRate");
    auto* driver = child<QComboBox>(dialog.get(), "printerDriver");
    // NET shows neither list, COM1 shows the serial settings, LPT1: shows neither, and the driver
    // entry shows only the driver list.
    const struct {
        const char* item;
        bool serial;
        bool driver;
    } cases[] = {{"NET", false, false}, {"COM1", true, false}, {"LPT1:", false, false}, {"Veltrodriver", false, true}};
    for (const auto& c : cases) {
        // Each case selects the port by its text, and visibility is checked right after the
        // change.
        port->setCurrentText(QString::fromLatin1(c.item));
        EXPECT_EQ(baud->isVisible(), c.serial) << c.item;
        EXPECT_EQ(driver->isVisible(), c.driver) << c.item;
    }
}

TEST_F(MainDialogTest, EnablingFollowsTheSourceType)
{
    const std::string picture = WriteTwoColourPicture(folder_.file("logo.bmp"), 90, 30);
    const std::string logo = WriteTextImageTextLogo(folder_.file("logo.qlf"));
    // A picture enables the outputs and the conversion controls but not Edit. A logo enables Edit
    // only when an editor is configured and shows the object list instead. A folder enables none
    // of them.
    const struct {
        std::string source;
        std::string editor;
        bool outputs;
        bool edit;
        bool objectList;
        bool conversion;
    } cases[] = {
        {picture, "/bin/true", true, false, false, true},
        {logo, "/bin/true", true, true, true, false},  // the first object is a text
        {logo, "", true, false, true, false},
        {folder_.path(), "/bin/true", false, false, false, false},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh state and dialog, so the cases cannot affect one another.
        SCOPED_TRACE(c.source + " editor '" + c.editor + "'");
        auto state = makeState();
        auto dialog = makeDialog(*state, c.editor);
        child<QLineEdit>(dialog.get(), "sourceFile")->setText(QString::fromStdString(c.source));
        for (const char* name : kOutputButtons)
            EXPECT_EQ(enabled(dialog.get(), name), c.outputs) << name;
        EXPECT_EQ(enabled(dialog.get(), "edit"), c.edit);
        // New depends only on whether an editor is configured, not on the source.
        EXPECT_EQ(enabled(dialog.get(), "new"), !c.editor.empty());
        EXPECT_EQ(child<QComboBox>(dialog.get(), "objectList")->isVisible(), c.objectList);
        EXPECT_EQ(child<QSlider>(dialog.get(), "red")->isVisible(), c.conversion);
        EXPECT_EQ(child<QSlider>(dialog.get(), "level0")->isVisible(), c.conversion);
        // None of the cases raises a message, the folder included.
        EXPECT_TRUE(messages_.messages().empty());
    }
}

TEST_F(MainDialogTest, TypedSourceIsProcessedOnlyOnceItNamesAFile)
{
    const std::string picture = WriteTwoColourPicture(folder_.file("logo.bmp"), 90, 30);
    auto state = makeState();
    auto dialog = makeDialog(*state);
    auto* source = child<QLineEdit>(dialog.get(), "sourceFile");
    source->setFocus();
    const QString path = QString::fromStdString(picture);
    // Every character but the last is typed, so the text names no file yet; sourceType stays -1
    // and nothing is loaded.
    QTest::keyClicks(source, path.left(path.size() - 1));
    EXPECT_EQ(state->sourceType, -1);
    EXPECT_TRUE(state->rightPicture.empty());
    EXPECT_FALSE(enabled(dialog.get(), "preview"));

    // The last keystroke completes the path, and the picture is processed at once. sourceType
    // becomes 1 and both pictures are built.
    QTest::keyClicks(source, path.right(1));
    EXPECT_EQ(state->sourceType, 1);
    EXPECT_EQ(state->sourcePath, picture);
    EXPECT_FALSE(state->rightPicture.empty());
    EXPECT_FALSE(LeftPicture(*state).empty());
    EXPECT_TRUE(enabled(dialog.get(), "preview"));
    EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(MainDialogTest, BrowseStartsInTheSourceFolderAndSetsTheSource)
{
    const std::string picture = WriteTwoColourPicture(folder_.file("logo.bmp"), 90, 30);
    auto state = makeState();
    auto dialog = makeDialog(*state);
    chosenPath_ = picture;
    QTest::mouseClick(child<QPushButton>(dialog.get(), "browse"), Qt::LeftButton);
    EXPECT_TRUE(lastFileDialog_.open);
    EXPECT_EQ(lastFileDialog_.title, "Open");
    EXPECT_EQ(lastFileDialog_.extensions, "BMP,RLE,JPG,QLF");
    EXPECT_EQ(child<QLineEdit>(dialog.get(), "sourceFile")->text().toStdString(), picture);
    EXPECT_EQ(state->sourceType, 1);

    // The next dialog opens in the source's folder with its name.
    QTest::mouseClick(child<QPushButton>(dialog.get(), "browse"), Qt::LeftButton);
    // The second Browse opens in the current source's folder, given with a trailing slash, and
    // offers the current file name.
    EXPECT_EQ(lastFileDialog_.initialFolder, folder_.path() + "/");
    EXPECT_EQ(lastFileDialog_.initialName, "logo.bmp");
}

TEST_F(MainDialogTest, MonochromeTurnsTheLevelSlidersIntoTwoPositions)
{
    const std::string picture = WriteTwoColourPicture(folder_.file("logo.bmp"), 90, 30);
    auto state = makeState();
    auto dialog = makeDialog(*state);
    child<QLineEdit>(dialog.get(), "sourceFile")->setText(QString::fromStdString(picture));
    // The eight sliders are found by the object names level0 to level7.
    std::array<QSlider*, 8> levels{};
    for (int i = 0; i < 8; ++i)
        levels[static_cast<std::size_t>(i)] = child<QSlider>(dialog.get(), ("level" + std::to_string(i)).c_str());

    // With two inks each slider runs from 0 to 2. The first level sits at 0, the last at 2 and the
    // six between at 1.
    const int twoInkPositions[8] = {0, 1, 1, 1, 1, 1, 1, 2};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(levels[static_cast<std::size_t>(i)]->maximum(), 2);
        EXPECT_EQ(levels[static_cast<std::size_t>(i)]->value(), twoInkPositions[i]);
    }
    EXPECT_EQ(state->params.inkCount, 2);

    // Ticking Monochrome leaves one ink and depth 2, and shrinks each slider's range to 0–1. Only
    // the last level stays at 1.
    QTest::mouseClick(child<QCheckBox>(dialog.get(), "monochrome"), Qt::LeftButton);
    EXPECT_EQ(state->monochrome, 1);
    EXPECT_EQ(state->params.inkCount, 1);
    EXPECT_EQ(state->params.depth, 2);
    EXPECT_TRUE(child<QComboBox>(dialog.get(), "monochromeColour")->isEnabled());
    const int highBytes[8] = {0, 0, 0, 0, 0, 0, 0, 1};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(levels[static_cast<std::size_t>(i)]->maximum(), 1);
        EXPECT_EQ(levels[static_cast<std::size_t>(i)]->value(), highBytes[i]);
    }

    // Manual attachment: a level moved to position 1 with Monochrome means white.
    QTest::mouseClick(child<QRadioButton>(dialog.get(), "manual"), Qt::LeftButton);
    EXPECT_EQ(state->params.attachMode, 1);
    ASSERT_TRUE(levels[3]->isEnabled());
    levels[3]->setValue(1);
    // In Monochrome, position 1 stores 0x0102, the same value that position 2 stores with two inks
    // in the next test. Position 0 stores 0.
    EXPECT_EQ(state->params.levelTable[3], 0x0102);
    levels[3]->setValue(0);
    EXPECT_EQ(state->params.levelTable[3], 0x0000);
}

TEST_F(MainDialogTest, LevelControlsFollowMethodAndAttachMode)
{
    const std::string picture = WriteTwoColourPicture(folder_.file("logo.bmp"), 90, 30);
    auto state = makeState();
    auto dialog = makeDialog(*state);
    child<QLineEdit>(dialog.get(), "sourceFile")->setText(QString::fromStdString(picture));
    auto* automatic = child<QRadioButton>(dialog.get(), "automatic");
    auto* manual = child<QRadioButton>(dialog.get(), "manual");
    auto* level = child<QSlider>(dialog.get(), "level5");
    auto* method = child<QSlider>(dialog.get(), "imageProcessing");

    // Automatic attachment is the start-up mode and keeps the level sliders disabled; Manual
    // enables them.
    EXPECT_TRUE(automatic->isChecked());
    EXPECT_FALSE(level->isEnabled());
    QTest::mouseClick(manual, Qt::LeftButton);
    EXPECT_TRUE(level->isEnabled());
    level->setValue(2);
    EXPECT_EQ(state->params.levelTable[5], 0x0102);

    // Method 2 disables both attachment buttons and the sliders. Going back to method 0 re-enables
    // the slider because Manual is still checked.
    method->setValue(2);
    EXPECT_EQ(state->params.method, 2);
    EXPECT_FALSE(manual->isEnabled());
    EXPECT_FALSE(automatic->isEnabled());
    EXPECT_FALSE(level->isEnabled());
    method->setValue(0);
    EXPECT_TRUE(level->isEnabled());

    child<QSlider>(dialog.get(), "green")->setValue(5);
    EXPECT_EQ(state->params.greenLevel, 5);

    // A new picture starts with automatic attachment and the default table.
    child<QLineEdit>(dialog.get(), "sourceFile")->setText(QString::fromStdString(picture) + " ");
    child<QLineEdit>(dialog.get(), "sourceFile")->setText(QString::fromStdString(picture));
    EXPECT_EQ(state->params.attachMode, 0);
    EXPECT_EQ(state->params.levelTable[5], 0x0001);
    EXPECT_TRUE(automatic->isChecked());
}

TEST_F(MainDialogTest, FitSwitchesThePictureSourceWithoutReloadingIt)
{
    // A 600×200 picture is wider than the 360-dot printable width, so without Fit the left picture
    // is the cut version.
    const std::string picture = WriteTwoColourPicture(folder_.file("logo.bmp"), 600, 200);
    auto state = makeState();
    auto dialog = makeDialog(*state);
    child<QLineEdit>(dialog.get(), "sourceFile")->setText(QString::fromStdString(picture));
    ASSERT_EQ(&LeftPicture(*state), &state->cutPicture);
    const int cutHeight = state->cutHeight;
    // The source file is deleted before Fit is ticked. The switch can therefore only use data
    // already in memory; a reload would find no file.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(picture)));

    child<QCheckBox>(dialog.get(), "fit")->setChecked(true);
    EXPECT_EQ(&LeftPicture(*state), &state->fitPicture);
    EXPECT_FALSE(state->fitPicture.empty());
    EXPECT_FALSE(state->rightPicture.empty());
    const BitmapHeader right = ReadBitmapHeader(state->rightPicture);
    // The right picture is rebuilt from the fitted picture, and its height differs from the cut
    // height.
    EXPECT_EQ(right.height, state->fitHeight);
    EXPECT_NE(state->fitHeight, cutHeight);
}

TEST_F(MainDialogTest, ResizingKeepsThePanelsAndEveryButtonInside)
{
    auto state = makeState();
    auto dialog = makeDialog(*state);
    auto* panel = child<QWidget>(dialog.get(), "sourcePreview");
    const QSize panelSize = panel->size();
    // processEvents lets the layout apply the new size before anything is measured.
    dialog->resize(dialog->width() + 200, dialog->height() + 150);
    QApplication::processEvents();
    // The preview panel keeps its size when the dialog grows.
    EXPECT_EQ(panel->size(), panelSize);
    for (const char* name : {"new", "exit", "browse"}) {
        auto* button = child<QPushButton>(dialog.get(), name);
        // Each button's rectangle, mapped into the dialog's coordinates, must lie wholly inside
        // the dialog.
        const QRect inDialog(button->mapTo(dialog.get(), QPoint(0, 0)), button->size());
        EXPECT_TRUE(dialog->rect().contains(inDialog)) << name;
    }
}

TEST_F(MainDialogTest, ResolutionChangeDoublesThePrintableWidth)
{
    auto state = makeState();
    auto dialog = makeDialog(*state);
    EXPECT_EQ(state->printableWidth, 360);
    // The second resolution item doubles the width from 360 to 720.
    child<QComboBox>(dialog.get(), "resolution")->setCurrentIndex(1);
    EXPECT_EQ(state->printableWidth, 720);
    child<QComboBox>(dialog.get(), "paperWidth")->setCurrentIndex(1);
    EXPECT_EQ(state->definition().paperWidthIndex, 1);
    // The second paper width with that resolution gives 1024, and the choice is stored in the
    // definition's paperWidthIndex.
    EXPECT_EQ(state->printableWidth, 1024);
}

TEST_F(MainDialogTest, SecondColourNoneLeavesOneInk)
{
    auto state = makeState();
    auto dialog = makeDialog(*state);
    auto* monochromeColour = child<QComboBox>(dialog.get(), "monochromeColour");
    EXPECT_EQ(monochromeColour->count(), 2);
    // Index 2 in the 2nd colour list is "None". Choosing it clears the second colour and leaves
    // one ink.
    child<QComboBox>(dialog.get(), "secondColour")->setCurrentIndex(2);  // "None"
    EXPECT_EQ(state->colours[1], kNoColour);
    EXPECT_EQ(state->params.inkCount, 1);
    // The monochrome colour list goes from 2 entries to 1, and the text colour list also offers
    // only one entry.
    EXPECT_EQ(monochromeColour->count(), 1);
    EXPECT_EQ(child<QComboBox>(dialog.get(), "textColour")->count(), 1);
}

TEST_F(MainDialogTest, ChoosingAnotherPrinterRefillsItsListsAndWidth)
{
    // Adds a second definition. The last number of each list is the index selected at start:
    // PaperWidth ends in 1 and selects 80mm, Port ends in 0 and selects COM1. PaperDot's second
    // value, 512, becomes the printable width.
    definitions_.write("QXM1000.DEF", "[Spec]\nPrnName=QX-M1000\nPaperWidth=58mm,80mm,1\nPaperDot=360,512\n"
                                      "1stColor=Black,0\n2ndColor=None,0\nResolution=180,360,0\n"
                                      "Port=COM1,LPT1:,0\nBaudRate=9600,19200,1\nBitLength=7,8,1\n"
                                      "Parity=None,Odd,Even,0\nFlow=DTR/DSR,XON/XOFF,0\n");
    auto state = makeState();
    ASSERT_EQ(state->definitions.size(), 2u);
    auto dialog = makeDialog(*state);
    auto* name = child<QComboBox>(dialog.get(), "name");
    // The list position found by name must equal selectedDefinition, so the list is in the same
    // order as the definitions.
    const int oneColour = name->findText(QStringLiteral("QX-M1000"));
    ASSERT_GE(oneColour, 0);
    name->setCurrentIndex(oneColour);
    EXPECT_EQ(state->selectedDefinition, oneColour);
    EXPECT_EQ(child<QComboBox>(dialog.get(), "secondColour")->currentText(), QStringLiteral("None"));
    EXPECT_EQ(child<QComboBox>(dialog.get(), "paperWidth")->currentText(), QStringLiteral("80mm"));
    EXPECT_EQ(child<QComboBox>(dialog.get(), "monochromeColour")->count(), 1);
    EXPECT_EQ(state->colours[1], kNoColour);
    EXPECT_EQ(state->params.inkCount, 1);
    EXPECT_EQ(state->printableWidth, 512);
    // COM1 is the definition's first port, so the serial lists are visible.
    EXPECT_TRUE(child<QComboBox>(dialog.get(), "baudRate")->isVisible());  // COM1 first
}

TEST_F(MainDialogTest, EditReloadsTheLogoAfterTheEditorEnds)
{
    const std::string logo = WriteTextImageTextLogo(folder_.file("logo.QLF"));
    auto state = makeState();
    // /bin/true exits at once and leaves the file on disk unchanged.
    auto dialog = makeDialog(*state, "/bin/true");
    child<QLineEdit>(dialog.get(), "sourceFile")->setText(QString::fromStdString(logo));
    auto* text = child<QLineEdit>(dialog.get(), "text");
    text->setText(QStringLiteral("changed"));
    // Editing the text field changes the first object's text in memory before Edit is clicked.
    ASSERT_EQ(ReadTextTail(state->logo.tail(state->logo.objects[0])).countedText(), "changed");

    // After the editor ends, the logo is read again from disk. The in-memory change is lost, and
    // both the field and the record show "AB" again. The dialog is enabled again afterwards.
    QTest::mouseClick(child<QPushButton>(dialog.get(), "edit"), Qt::LeftButton);
    EXPECT_TRUE(dialog->isEnabled());
    EXPECT_EQ(text->text(), QStringLiteral("AB"));
    EXPECT_EQ(ReadTextTail(state->logo.tail(state->logo.objects[0])).countedText(), "AB");
    EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(MainDialogTest, ExitSavesTheSettingsAndTheCloseBoxDoesNot)
{
    const std::string picture = WriteTwoColourPicture(folder_.file("logo.bmp"), 90, 30);
    // The settings path under the test folder where the saved settings are expected.
    const QString settingsFile = QString::fromStdString(folder_.file("settings/VARNO/QX Color LOGO Tool.ini"));
    {
        auto state = makeState();
        auto dialog = makeDialog(*state);
        child<QComboBox>(dialog.get(), "paperWidth")->setCurrentIndex(1);
        // Closing with the close box rejects the dialog, and no settings file is written.
        dialog->close();
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    }
    EXPECT_FALSE(QFile::exists(settingsFile));
    {
        auto state = makeState();
        auto dialog = makeDialog(*state);
        child<QLineEdit>(dialog.get(), "sourceFile")->setText(QString::fromStdString(picture));
        child<QComboBox>(dialog.get(), "paperWidth")->setCurrentIndex(1);
        child<QComboBox>(dialog.get(), "port")->setCurrentText(QStringLiteral("LPT1:"));
        // Exit accepts the dialog and writes the paper width, the port and the source's folder.
        QTest::mouseClick(child<QPushButton>(dialog.get(), "exit"), Qt::LeftButton);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
    }
    ASSERT_TRUE(QFile::exists(settingsFile));
    QSettings saved(settingsFile, QSettings::IniFormat);
    EXPECT_EQ(saved.value("PaperWidth").toString(), QStringLiteral("80mm"));
    EXPECT_EQ(saved.value("Port").toString(), QStringLiteral("LPT1:"));
    EXPECT_EQ(saved.value("Directory").toString().toStdString(), folder_.path() + "/");

    // The next start restores them.
    auto state = makeState();
    EXPECT_EQ(state->definition().paperWidthIndex, 1);
    EXPECT_EQ(state->sourcePath, folder_.path() + "/");
}

TEST_F(MainDialogTest, PrintToFileAsBitmapWritesWhatVrnlConvertWrites)
{
    const struct {
        int width;
        int height;
        bool fit;
    } cases[] = {{90, 30, false}, {600, 200, true}, {600, 200, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + (c.fit ? " fit" : " cut"));
        const std::string picture = WriteTwoColourPicture(folder_.file("logo.bmp"), c.width, c.height);
        auto state = makeState();
        auto dialog = makeDialog(*state);
        child<QLineEdit>(dialog.get(), "sourceFile")->setText(QString::fromStdString(picture));
        child<QCheckBox>(dialog.get(), "fit")->setChecked(c.fit);
        chosenPath_ = folder_.file("out.bmp");
        chosenFilter_ = 1;
        QTest::mouseClick(child<QPushButton>(dialog.get(), "printToFile"), Qt::LeftButton);
        EXPECT_FALSE(lastFileDialog_.open);
        EXPECT_EQ(lastFileDialog_.title, "Save As");
        EXPECT_EQ(lastFileDialog_.defaultExtension, "BMP");
        EXPECT_EQ(lastFileDialog_.extensions, "BMP,BIN");
        EXPECT_TRUE(lastFileDialog_.overwritePrompt);
        EXPECT_TRUE(lastFileDialog_.initialName.empty());

        const std::string expected = folder_.file("expected.bmp");
        // The command-line tool converts the same picture with the same definitions and printer,
        // with --fit only when Fit is ticked. Its output must match the dialog's output byte for
        // byte.
        QStringList arguments{"convert", QString::fromStdString(picture), "-o", QString::fromStdString(expected),
                              "--defs", QString::fromStdString(definitions_.path()), "--printer", "QX-R5000"};
        if (c.fit)
            arguments << "--fit";
        QProcess vrnl;
        vrnl.start(QStringLiteral(VRN_VRNL_PATH), arguments);
        // Waits at most 60 seconds; on failure the tool's error output is shown.
        ASSERT_TRUE(vrnl.waitForFinished(60000));
        ASSERT_EQ(vrnl.exitCode(), 0) << vrnl.readAllStandardError().toStdString();
        const auto written = fileBytes(chosenPath_);
        ASSERT_FALSE(written.empty());
        EXPECT_EQ(written, fileBytes(expected));
        EXPECT_TRUE(messages_.messages().empty());
    }
}

TEST_F(MainDialogTest, PrintToFileAsCommandFileRunsTheKeyDialogWithoutAPrinter)
{
    const std::string picture = WriteTwoColourPicture(folder_.file("logo.bmp"), 90, 30);
    auto state = makeState();
    auto dialog = makeDialog(*state);
    child<QLineEdit>(dialog.get(), "sourceFile")->setText(QString::fromStdString(picture));
    // The typed extension decides, not the bitmap filter left selected.
    chosenPath_ = folder_.file("typed.bin");
    // Filter 1 is the bitmap filter, left selected although the typed name ends in .bin.
    chosenFilter_ = 1;
    bool keyDialogSeen = false;
    // The flag is 1 while the key dialog is open. The one-character key is refused and the dialog
    // stays visible; "01" is then accepted and the file is written.
    WhenModalOpens([&](QWidget* modal) {
        auto* keyIn = qobject_cast<KeyInDialog*>(modal);
        ASSERT_NE(keyIn, nullptr);
        keyDialogSeen = true;
        EXPECT_EQ(state->printToFile, 1);
        keyIn->keyEdit()->setText(QStringLiteral("0"));
        keyIn->execute();  // refused: one character
        EXPECT_TRUE(keyIn->isVisible());
        keyIn->keyEdit()->setText(QStringLiteral("01"));
        keyIn->execute();
    });
    QTest::mouseClick(child<QPushButton>(dialog.get(), "printToFile"), Qt::LeftButton);
    EXPECT_TRUE(keyDialogSeen);
    // Once the key dialog closes, the flag is back to 0.
    EXPECT_EQ(state->printToFile, 0);
    // The only message is the refusal of the one-character key.
    ASSERT_EQ(messageTexts(), std::vector<std::string>{ToolString(IDS_BAD_KEY)});
    const auto command = fileBytes(chosenPath_);
    // Makes sure the file is long enough for the prefix check and the run compared at offset 7,
    // which ends with the key "01".
    ASSERT_GE(command.size(), 17u);
    const std::vector<std::uint8_t> start{0x1D, 0x38, 0x4C};
    EXPECT_TRUE(std::equal(start.begin(), start.end(), command.begin()));
    const std::vector<std::uint8_t> function{0x30, 0x43, 0x30, '0', '1'};
    EXPECT_TRUE(std::equal(function.begin(), function.end(), command.begin() + 7));

    // The same bytes as the command line writes for the same selections.
    const std::string expected = folder_.file("expected.bin");
    QProcess vrnl;
    vrnl.start(QStringLiteral(VRN_VRNL_PATH),
               {"convert", QString::fromStdString(picture), "-o", QString::fromStdString(expected), "--defs",
                QString::fromStdString(definitions_.path()), "--printer", "QX-R5000", "--key", "01"});
    ASSERT_TRUE(vrnl.waitForFinished(60000));
    ASSERT_EQ(vrnl.exitCode(), 0) << vrnl.readAllStandardError().toStdString();
    EXPECT_EQ(command, fileBytes(expected));
}

TEST_F(MainDialogTest, DamagedOrMislabelledSourceIsReportedWhenChosenAndLeavesTheOutputsDisabled)
{
    const std::string good = WriteTwoColourPicture(folder_.file("good.bmp"), 90, 30);
    const auto goodBytes = fileBytes(good);
    // A real JPEG from the sample data, used to build mislabelled files.
    const auto jpegBytes = fileBytes(VRN_SOURCE_DIR "/data/samples/logo.jpg");
    ASSERT_FALSE(jpegBytes.empty());
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"cut.bmp", std::vector<std::uint8_t>(goodBytes.begin(), goodBytes.begin() + 300)},
        {"jpeg-data.bmp", jpegBytes},
        {"bmp-data.jpg", goodBytes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder_.file(c.name);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(c.bytes.data()),
                                                    static_cast<std::streamsize>(c.bytes.size()));
        // Clears messages so that each case sees only its own.
        messages_.clear();
        auto state = makeState();
        auto dialog = makeDialog(*state);
        child<QLineEdit>(dialog.get(), "sourceFile")->setText(QString::fromStdString(path));
        // Exactly one unreadable-file message appears as soon as the path is set. sourceType stays
        // -1, so every output button stays disabled.
        EXPECT_EQ(messageTexts(), std::vector<std::string>{ToolString(IDS_UNREADABLE_FILE)});
        EXPECT_EQ(state->sourceType, -1);
        for (const char* name : kOutputButtons)
            EXPECT_FALSE(enabled(dialog.get(), name)) << name;
    }
}

TEST_F(MainDialogTest, SourceDamagedAfterChoosingIsNeverCalledAMemoryShortage)
{
    const std::string picture = WriteTwoColourPicture(folder_.file("logo.bmp"), 90, 30);
    auto state = makeState();
    auto dialog = makeDialog(*state);
    child<QLineEdit>(dialog.get(), "sourceFile")->setText(QString::fromStdString(picture));
    ASSERT_TRUE(enabled(dialog.get(), "preview"));
    // Overwrites the file after it was accepted. Preview, Print to file and Test Print each read
    // it again and each report the unreadable-file message.
    folder_.write("logo.bmp", "BM but cut short");

    QTest::mouseClick(child<QPushButton>(dialog.get(), "preview"), Qt::LeftButton);
    // Gives the save dialog a name, so Print to file reaches the read.
    chosenPath_ = folder_.file("out.bmp");
    QTest::mouseClick(child<QPushButton>(dialog.get(), "printToFile"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(dialog.get(), "testPrint"), Qt::LeftButton);
    const std::string unreadable = ToolString(IDS_UNREADABLE_FILE);
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{unreadable, unreadable, unreadable}));
}

// "Preview..." titles the picture with the share of each ink the printer uses: Monochrome in
// the 2nd colour is 2nd colour ink, not 1st.
TEST_F(MainDialogTest, PreviewTitleCountsMonochromeInkInTheColourChosen)
{
    const std::string picture = WriteTwoColourPicture(folder_.file("logo.bmp"), 90, 30);
    auto state = makeState();
    auto dialog = makeDialog(*state);
    child<QLineEdit>(dialog.get(), "sourceFile")->setText(QString::fromStdString(picture));
    QTest::mouseClick(child<QCheckBox>(dialog.get(), "monochrome"), Qt::LeftButton);
    child<QComboBox>(dialog.get(), "monochromeColour")->setCurrentIndex(1);  // Red
    // A single ink confirms that Monochrome is active, so the red share below is the only ink.
    ASSERT_EQ(state->params.inkCount, 1);
    QString title;
    // Records the preview's title and closes it, so the click returns.
    WhenModalOpens([&](QWidget* preview) {
        title = preview->windowTitle();
        preview->close();
    });
    QTest::mouseClick(child<QPushButton>(dialog.get(), "preview"), Qt::LeftButton);
    // Black and red bars, each a third of the picture, become the one ink.
    EXPECT_EQ(title, QStringLiteral("Size:12.70x4.23mm(90x30dot), Ink rate:1st=0.00% 2nd=66.67%"));
}

TEST_F(MainDialogTest, EditorThatCannotStartShowsMessage26)
{
    auto state = makeState();
    // A path to a file that does not exist. New is still enabled because an editor is configured.
    auto dialog = makeDialog(*state, folder_.file("no-such-editor"));
    auto* newButton = child<QPushButton>(dialog.get(), "new");
    ASSERT_TRUE(newButton->isEnabled());
    QTest::mouseClick(newButton, Qt::LeftButton);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{ToolString(IDS_CANNOT_INITIALISE)});
    // After the start fails, the dialog is enabled again.
    EXPECT_TRUE(dialog->isEnabled());
}

TEST_F(MainDialogTest, NewPassesThePrintableWidthToTheEditor)
{
    const std::string record = folder_.file("arguments");
    // The script writes its arguments to a file; chmod makes it executable so that it can be
    // launched as the editor.
    const std::string editor = folder_.write("editor.sh", "#!/bin/sh\necho \"$@\" > '" + record + "'\n");
    ASSERT_EQ(::chmod(editor.c_str(), 0700), 0);
    auto state = makeState();
    auto dialog = makeDialog(*state, editor);
    // Resolution index 1 sets the printable width to 720, which New passes to the editor as -w720.
    child<QComboBox>(dialog.get(), "resolution")->setCurrentIndex(1);
    QTest::mouseClick(child<QPushButton>(dialog.get(), "new"), Qt::LeftButton);
    EXPECT_TRUE(dialog->isEnabled());
    const auto arguments = fileBytes(record);
    // echo adds the newline at the end of the recorded arguments.
    EXPECT_EQ(std::string(arguments.begin(), arguments.end()), "-w720 -sub\n");
}

}  // namespace
}  // namespace vrn::test
