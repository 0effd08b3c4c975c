/*
 * Tests how the tool picks each model's items from command-line options and from its saved
 * settings. ToolSettingsTest redirects the user and system INI locations of QSettings into two
 * temporary folders and supplies two models that differ only by name. store opens the settings
 * file under the names the tool uses, so tests can seed it or read back what SaveSettings wrote.
 * RestoreSettings returns the selected model's index and fills the folder, and SelectAtStartup
 * combines both sources.
 */
#include "tool/ToolSettings.h"

#include "TempFolder.h"

#include <QSettings>
#include <QString>
#include <gtest/gtest.h>

namespace vrn {
namespace {

// Three paper widths with 80mm at index 2, and defaults of 19200 baud and 8 bits; the cases below
// expect the other indexes at 0.
PrinterDefinition model(const std::string& name)
{
    PrinterDefinition d;
    d.name = name;
    d.paperWidthItems = {"58mm", "58mmJP", "80mm"};
    d.paperDots = {360, 384, 512};
    d.paperWidthIndex = 2;
    d.firstColourItems = {"Black", "Red"};
    d.secondColourItems = {"Red", "Black", "None"};
    d.resolutions = {180, 360};
    d.portItems = {"COM1", "COM2", "LPT1:"};
    d.baudRates = {9600, 19200};
    d.baudRateIndex = 1;
    d.bitLengths = {7, 8};
    d.bitLengthIndex = 1;
    d.parityItems = {"None", "Odd", "Even"};
    d.flowItems = {"DTR/DSR", "XON/XOFF"};
    return d;
}

// Settings files of the tests live in private folders, never in the user's own.
class ToolSettingsTest : public testing::Test {
protected:
    // The paths are set before any QSettings object for these scopes is built, since only objects
    // created afterwards see them.
    void SetUp() override
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(user_.path()));
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, QString::fromStdString(system_.path()));
        state_.definitions = {model("QX-R5000"), model("QX-M1000")};
        state_.definitionCount = 2;
    }

    QSettings store(QSettings::Scope scope)
    {
        return QSettings(QSettings::IniFormat, scope, "VARNO", "QX Color LOGO Tool");
    }

    test::TempFolder user_;
    test::TempFolder system_;
    ToolState state_;
};

struct OptionCase {
    const char* name;
    const char* commandLine;
    bool matched;
    int definition;
    int paperWidth;
    int first;
    int second;
    int resolution;
    int port;
    int baud;
};

class CommandLineTest : public ToolSettingsTest, public testing::WithParamInterface<OptionCase> {};

TEST_P(CommandLineTest, OptionsSelectItems)
{
    const OptionCase& c = GetParam();
    EXPECT_EQ(ApplyCommandLine(state_, c.commandLine), c.matched);
    EXPECT_EQ(state_.selectedDefinition, c.definition);
    const PrinterDefinition& d = state_.definition();
    EXPECT_EQ(d.paperWidthIndex, c.paperWidth);
    EXPECT_EQ(d.firstColourIndex, c.first);
    EXPECT_EQ(d.secondColourIndex, c.second);
    EXPECT_EQ(d.resolutionIndex, c.resolution);
    EXPECT_EQ(d.portIndex, c.port);
    EXPECT_EQ(d.baudRateIndex, c.baud);
}

// Model names match ignoring case and hyphen; 58JP and 58 pick 58mmJP and 58mm, ports match by
// prefix, non-option words are skipped, and the first -pw wins. A second colour equal to the
// default first, Black, is refused, while -pfred before it lets Black through.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineTest,
    testing::Values(
        OptionCase{"Nothing", "vrnltool -x", false, 0, 2, 0, 0, 0, 0, 1},
        OptionCase{"ModelWithoutHyphen", "-pnqxm1000", true, 1, 2, 0, 0, 0, 0, 1},
        OptionCase{"UnknownModel", "-pnQXZ9", false, 0, 2, 0, 0, 0, 0, 1},
        OptionCase{"JapanesePaper", "-pw58JP", true, 0, 1, 0, 0, 0, 0, 1},
        OptionCase{"PaperInMm", "-pw58 -pr360", true, 0, 0, 0, 0, 1, 0, 1},
        OptionCase{"PortPrefixAndBaud", "x -cpCOM2 -cb9600", true, 0, 2, 0, 0, 0, 1, 0},
        OptionCase{"ParallelPortPrefix", "-cpLPT1:USB", true, 0, 2, 0, 0, 0, 2, 1},
        OptionCase{"SecondSameAsFirst", "-psBlack", false, 0, 2, 0, 0, 0, 0, 1},
        OptionCase{"FirstThenSecond", "-pfred -psBlack", true, 0, 2, 1, 1, 0, 0, 1},
        OptionCase{"FirstOccurrenceWins", "-pw80 -pw58", true, 0, 2, 0, 0, 0, 0, 1}),
    [](const testing::TestParamInfo<OptionCase>& info) { return info.param.name; });

// Parity and flow are set only on the model chosen by -pn; the other model keeps its parity.
TEST_F(ToolSettingsTest, ParityAndFlowOptionsCompareWithoutCase)
{
    EXPECT_TRUE(ApplyCommandLine(state_, "-pnQXM1000 -ccodd -cfxon/xoff"));
    EXPECT_EQ(state_.definitions[1].parityIndex, 1);
    EXPECT_EQ(state_.definitions[1].flowIndex, 1);
    EXPECT_EQ(state_.definitions[0].parityIndex, 0);
}

// The folder comes back as the saved path's directory with its trailing slash; the resolution is
// stored as its value and the second colour by name.
TEST_F(ToolSettingsTest, SavedSelectionsComeBack)
{
    PrinterDefinition saved = model("QX-M1000");
    saved.paperWidthIndex = 0;
    saved.secondColourIndex = 2;
    saved.resolutionIndex = 1;
    saved.portIndex = 2;
    saved.baudRateIndex = 0;
    saved.parityIndex = 2;
    saved.flowIndex = 1;
    ASSERT_TRUE(SaveSettings(saved, "/home/u/logos/shop.bmp"));

    std::string folder;
    ASSERT_EQ(RestoreSettings(state_.definitions, folder), 1);
    EXPECT_EQ(folder, "/home/u/logos/");
    const PrinterDefinition& d = state_.definitions[1];
    EXPECT_EQ(d.paperWidthIndex, 0);
    EXPECT_EQ(d.secondColourIndex, 2);
    EXPECT_EQ(d.resolutionIndex, 1);
    EXPECT_EQ(d.portIndex, 2);
    EXPECT_EQ(d.baudRateIndex, 0);
    EXPECT_EQ(d.parityIndex, 2);
    EXPECT_EQ(d.flowIndex, 1);

    QSettings file = store(QSettings::UserScope);
    EXPECT_EQ(file.value("Resolution").toInt(), 360);
    EXPECT_EQ(file.value("2ndColor").toString(), "None");
}

// Resolution 203 and paper 112mm are not in the lists and keep their defaults, while the known
// port COM2 is taken; with no Directory the folder comes back empty.
TEST_F(ToolSettingsTest, UnknownValuesKeepTheFileDefaults)
{
    {
        QSettings file = store(QSettings::UserScope);
        file.setValue("PrnName", "qx-r5000");
        file.setValue("Resolution", 203);
        file.setValue("PaperWidth", "112mm");
        file.setValue("Port", "COM2");
    }
    std::string folder = "unchanged";
    EXPECT_EQ(RestoreSettings(state_.definitions, folder), 0);
    EXPECT_EQ(folder, "");
    EXPECT_EQ(state_.definitions[0].resolutionIndex, 0);
    EXPECT_EQ(state_.definitions[0].paperWidthIndex, 2);
    EXPECT_EQ(state_.definitions[0].portIndex, 1);
}

// With no user file, the system-wide file supplies both the model and the folder.
TEST_F(ToolSettingsTest, SystemWideFileIsTheFallback)
{
    {
        QSettings file = store(QSettings::SystemScope);
        file.setValue("PrnName", "QX-M1000");
        file.setValue("Directory", "/srv/logos/");
    }
    std::string folder;
    EXPECT_EQ(RestoreSettings(state_.definitions, folder), 1);
    EXPECT_EQ(folder, "/srv/logos/");
}

TEST_F(ToolSettingsTest, MatchedOptionLeavesOnlyTheDirectoryToTheStore)
{
    {
        QSettings file = store(QSettings::UserScope);
        file.setValue("PrnName", "QX-M1000");
        file.setValue("Port", "LPT1:");
        file.setValue("Directory", "/data/");
    }
    // A matched option keeps the first model and sets its port to COM2, leaving the stored model
    // and port unused; only Directory reaches sourcePath.
    SelectAtStartup(state_, "-cpCOM2 -cb9600");
    EXPECT_EQ(state_.selectedDefinition, 0);
    EXPECT_EQ(state_.definitions[0].portIndex, 1);
    EXPECT_EQ(state_.definitions[1].portIndex, 0);
    EXPECT_EQ(state_.sourcePath, "/data/");

    ToolState other;
    other.definitions = {model("QX-R5000"), model("QX-M1000")};
    // With an empty command line, the stored model and its LPT1: port, index 2, are selected.
    SelectAtStartup(other, "");
    EXPECT_EQ(other.selectedDefinition, 1);
    EXPECT_EQ(other.definitions[1].portIndex, 2);
}

TEST_F(ToolSettingsTest, NoStoreSelectsTheFirstDefinition)
{
    std::string folder;
    // Without any settings file, the first model is selected and the folder is empty.
    EXPECT_EQ(RestoreSettings(state_.definitions, folder), 0);
    EXPECT_EQ(folder, "");
}

}  // namespace
}  // namespace vrn
