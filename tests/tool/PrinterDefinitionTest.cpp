/*
 * Checks how printer definition files are read: choice lists with a trailing default index, limits
 * on list length and value size, profile parsing, which files in a folder count as definitions,
 * and colour names. definitionFrom writes the given lines under a [Spec] header into a temporary
 * .DEF file and reads it back. A global environment points CUPS_SERVER at a socket that does not
 * exist before any test runs, so no definition gets drivers from a print server.
 */
#include "tool/PrinterDefinition.h"
#include "tool/ProfileSection.h"
#include "tool/ToolStrings.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vrn {
namespace {

// Definition tests never reach a real print server.
class NoPrintServer : public testing::Environment {
public:
    // Overwrites any value already set, so a print server configured on the machine is never
    // consulted.
    void SetUp() override { ::setenv("CUPS_SERVER", "/nonexistent/vrn-cups.sock", 1); }
};
// Registering during static initialisation puts the environment in place before the first test;
// gtest takes ownership of the object.
const testing::Environment* const kNoPrintServer =
    testing::AddGlobalTestEnvironment(new NoPrintServer);

// The temporary folder is removed when this returns, so the file exists only while
// ReadPrinterDefinition reads it; a failed read is reported but a default definition is still
// returned.
PrinterDefinition definitionFrom(const std::string& specLines)
{
    test::TempFolder folder;
    const std::string path = folder.write("T.DEF", "[Spec]\r\n" + specLines);
    PrinterDefinition definition;
    EXPECT_TRUE(ReadPrinterDefinition(path, definition));
    return definition;
}

TEST(PrinterDefinitionTest, ListsGiveChoicesAndTheirDefaultIndex)
{
    // A$B shows that $ inside an item becomes a comma; the last number of each list is the default
    // index, so Port index 1 selects COM2 and Parity index 2 selects Even.
    const PrinterDefinition d = definitionFrom(
        "PrnName=QX-Test\r\n"
        "PaperWidth=58mm,80mm,1\r\n"
        "PaperDot=256,360\r\n"
        "1stColor=Black,Red,0\r\n"
        "2ndColor=A$B,0\r\n"
        "Resolution=180,360,0\r\n"
        "Port=COM1,COM2,LPT1:,1\r\n"
        "BaudRate=9600,19200,1\r\n"
        "BitLength=7,8,1\r\n"
        "Parity=None,Odd,Even,2\r\n");
    EXPECT_EQ(d.name, "QX-Test");
    EXPECT_EQ(d.paperWidthItems, (std::vector<std::string>{"58mm", "80mm"}));
    EXPECT_EQ(d.paperWidthIndex, 1);
    EXPECT_EQ(d.paperDots, (std::vector<int>{256, 360}));
    EXPECT_EQ(d.firstColourItems, (std::vector<std::string>{"Black", "Red"}));
    EXPECT_EQ(d.secondColourItems, (std::vector<std::string>{"A,B"}));
    EXPECT_EQ(d.resolutions, (std::vector<int>{180, 360}));
    EXPECT_EQ(d.resolutionIndex, 0);
    EXPECT_EQ(d.selectedPort(), "COM2");
    EXPECT_EQ(d.selectedBaudRate(), 19200);
    EXPECT_EQ(d.selectedBitLength(), 8);
    EXPECT_EQ(d.selectedParity(), "Even");
    // "Flow" is missing: no choices.
    EXPECT_EQ(d.flowCount(), 0);
    EXPECT_EQ(d.flowIndex, 0);
    EXPECT_EQ(d.selectedFlow(), "");
}

TEST(PrinterDefinitionTest, PrintableWidthScalesThePaperDotsByTheResolution)
{
    PrinterDefinition d = definitionFrom("PrnName=X\r\nPaperWidth=58mm,80mm,1\r\n"
                                         "PaperDot=256,360\r\nResolution=180,360,0\r\n");
    // Paper dots 360 are selected: 180 dpi gives 360 and 360 dpi gives 720; a zero first
    // resolution or an empty list gives 0 instead of a width.
    EXPECT_EQ(PrintableWidth(d), 360);
    d.resolutionIndex = 1;
    EXPECT_EQ(PrintableWidth(d), 720);
    d.resolutions[0] = 0;
    EXPECT_EQ(PrintableWidth(d), 0);
    d.resolutions.clear();
    EXPECT_EQ(PrintableWidth(d), 0);
}

TEST(PrinterDefinitionTest, OversizedAndMalformedListsStayWithinTheirCapacity)
{
    // Thirty ports plus a default index overflow the list, which keeps kMaxListTokens - 1 choices;
    // index 3 is the fourth port, P4.
    std::string ports = "Port=";
    for (int i = 1; i <= 30; ++i)
        ports += "P" + std::to_string(i) + ",";
    ports += "3\r\n";
    const PrinterDefinition d = definitionFrom("PrnName=X\r\n" + ports +
                                               "PaperWidth=58mm,80mm,7\r\n"
                                               "1stColor=Black~ ignored,0\r\n"
                                               "2ndColor=Red\r\n");
    EXPECT_EQ(d.portCount(), kMaxListTokens - 1);
    EXPECT_EQ(d.selectedPort(), "P4");
    EXPECT_EQ(d.paperWidthIndex, 0) << "a default index past the list selects the first choice";
    // Text after ~ in an item is dropped, leaving Black.
    EXPECT_EQ(d.firstColourItems, (std::vector<std::string>{"Black"}));
    EXPECT_EQ(d.secondColourCount(), 0) << "a single token is only the default index";
}

TEST(PrinterDefinitionTest, ProfileReadingFollowsTheClassicRules)
{
    // The byte-order mark and the [Other] section are skipped; section and key names match
    // ignoring case and surrounding spaces, quotes around values are stripped, the first of two
    // PrnName keys wins, and a 300-character value is cut to kMaxProfileValue.
    const ProfileSection spec = ProfileSection::parse(
        "\xEF\xBB\xBF[Other]\nPrnName=Wrong\n[ spec ]\n  prnname =  \"QX 1\"  \n"
        "PrnName=Second\nPort='COM1,0'\nLong=" + std::string(300, 'x') + "\n[Spec]\nFlow=late\n",
        "Spec");
    EXPECT_EQ(spec.value("PrnName"), "QX 1");
    EXPECT_EQ(spec.value("PORT"), "COM1,0");
    EXPECT_EQ(spec.value("Long").size(), kMaxProfileValue);
    EXPECT_EQ(spec.value("Flow"), "") << "only the first section of a name counts";
    EXPECT_EQ(spec.value("Missing"), "");
}

TEST(PrinterDefinitionTest, OnlyFilesWithAModelNameAreLoaded)
{
    test::TempFolder folder;
    // Only A.DEF loads: B.def has no PrnName, and C.txt is not taken as a definition even with
    // one.
    folder.write("A.DEF", "[Spec]\nPrnName=Alpha\nPaperWidth=80mm,0\n");
    folder.write("B.def", "[Spec]\nPaperWidth=80mm,0\n");
    folder.write("C.txt", "[Spec]\nPrnName=NotADefinition\n");
    // While the guard lives the sink records messages instead of showing them; a folder with one
    // loaded definition must produce none.
    RecordingMessageSink sink;
    ScopedMessageSink guard(sink);
    std::vector<PrinterDefinition> definitions;
    EXPECT_EQ(LoadPrinterDefinitions(definitions, folder.path()), 1);
    ASSERT_EQ(definitions.size(), 1u);
    EXPECT_EQ(definitions[0].name, "Alpha");
    EXPECT_EQ(definitions[0].driverCount(), 0) << "no print server, no drivers";
    EXPECT_TRUE(sink.messages().empty());
}

TEST(PrinterDefinitionTest, NoDefinitionShowsMessage16)
{
    test::TempFolder folder;
    folder.write("A.DEF", "[Spec]\nPaperWidth=80mm,0\n");
    RecordingMessageSink sink;
    ScopedMessageSink guard(sink);
    std::vector<PrinterDefinition> definitions;
    EXPECT_EQ(LoadPrinterDefinitions(definitions, folder.path()), 0);
    ASSERT_EQ(sink.messages().size(), 1u);
    EXPECT_EQ(sink.messages()[0].text, ToolString(IDS_NO_DEFINITION));
}

TEST(PrinterDefinitionTest, ShippedDefinitionsOfferWhatTheToolNeeds)
{
    std::vector<PrinterDefinition> definitions;
    ASSERT_EQ(LoadPrinterDefinitions(definitions, VRN_TEST_DATA_DIR "/../../data/printers"), 3);
    // The shipped files must include a column model, a model whose only second colour is None, and
    // a two-colour model other than the column model.
    bool columnModel = false, oneColour = false, twoColour = false;
    for (const PrinterDefinition& d : definitions) {
        SCOPED_TRACE(d.name);
        EXPECT_GT(PrintableWidth(d), 0);
        EXPECT_EQ(d.paperDots.size(), d.paperWidthItems.size());
        EXPECT_NE(ColourOfName(d.selectedFirstColour()), kNoColour);
        EXPECT_EQ(d.selectedPort(), "COM1");
        columnModel |= d.name == "QX-R7000/7100";
        oneColour |= d.secondColourCount() == 1 && d.selectedSecondColour() == "None";
        twoColour |= d.name != "QX-R7000/7100" &&
                     ColourOfName(d.selectedSecondColour()) != kNoColour;
    }
    EXPECT_TRUE(columnModel);
    EXPECT_TRUE(oneColour);
    EXPECT_TRUE(twoColour);
}

TEST(PrinterDefinitionTest, ColourNamesMapWithoutRegardToCase)
{
    // Red lands in the low byte and blue in the third; None and the empty name both give
    // kNoColour.
    EXPECT_EQ(ColourOfName("Black"), 0x00000000u);
    EXPECT_EQ(ColourOfName("RED"), 0x000000FFu);
    EXPECT_EQ(ColourOfName("green"), 0x0000FF00u);
    EXPECT_EQ(ColourOfName("Blue"), 0x00FF0000u);
    EXPECT_EQ(ColourOfName("None"), kNoColour);
    EXPECT_EQ(ColourOfName(""), kNoColour);
}

}  // namespace
}  // namespace vrn
