// vrnl convert with the printer options writes what the tool's "Print to file..." writes as
// BMP: the same bytes PreparePrintImage yields for the same settings, on every shipped model.
#include "tool/LogoRender.h"
#include "tool/Pipeline.h"
#include "tool/PrintToFile.h"
#include "tool/ToolStrings.h"

#include "LogoTestFiles.h"
#include "ToolTestSupport.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace vrn {
namespace {

// Folder of the shipped definitions; in-process loading and every vrnl run read the same files.
const std::string kDefinitions = VRN_TEST_DATA_DIR "/../../data/printers";

// exitCode stays -1 on a timeout or abnormal exit; a timeout also leaves out and err empty.
struct VrnlRun {
    int exitCode = -1;
    std::string out, err;
};

// Each run gets the test's own temporary folder: parallel runs must not share the fixed names.
VrnlRun vrnl(const test::TempFolder& temp, const QStringList& arguments)
{
    // The child inherits the whole system environment with only VRN_TEMP_DIR added, under the
    // test's folder so its leftovers go with it.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VRN_TEMP_DIR"), QString::fromStdString(temp.file("vrnl")));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VRNL_BINARY), arguments);
    VrnlRun run;
    // Waits at most 120000 ms; a longer run returns exitCode -1 with no output, failing the
    // callers' exit-code checks.
    if (!process.waitForFinished(120000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

class PrintToFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Exactly three shipped definitions are expected; the tests loop over indexes 0 to 2 and
        // set definitionCount to 3.
        ASSERT_EQ(LoadPrinterDefinitions(definitions_, kDefinitions), 3);
        picture_ = folder_.file("source.bmp");
        // 300 by 90 gradient: red rises from 0 at x = 0 to 299 * 255 / 299 = 255 at the right,
        // green rises down the rows, and blue falls as red rises.
        test::WriteBitmap(picture_, test::MakePicture24(300, 90, [](int x, int y) {
            return static_cast<std::uint32_t>(((x * 255 / 299) << 16) | ((y * 255 / 89) << 8) | (255 - x * 255 / 299));
        }));
        const auto image = test::ImageRecordBytes(
            std::vector<std::uint8_t>(readBytes(picture_)), {20, 10, 320, 100});
        const auto text = test::TextRecordBytes("Logo", {40, 20, 40, 80});
        const auto file = test::LogoFileBytes({image, text}, static_cast<std::uint32_t>(text.size()),
                                              static_cast<std::uint32_t>(image.size()), 400, 120);
        logo_ = folder_.write("source.qlf", std::string(file.begin(), file.end()));
    }

    static std::vector<std::uint8_t> readBytes(const std::string& path)
    {
        const Bitmap bytes = ImgReadFile(path.c_str());
        return std::vector<std::uint8_t>(bytes.data(), bytes.data() + bytes.size());
    }

    // The tool's state after choosing the model, the source and the fit box in the dialog.
    Bitmap prepareInProcess(int definition, const std::string& source, int fit, int monochromeIndex)
    {
        ToolState state;
        SetToolDefaults(state);
        state.definitions = definitions_;
        state.definitionCount = 3;
        state.selectedDefinition = definition;
        // A monochromeIndex of -1 means colour printing; any other value turns monochrome on and
        // names the ink, and std::max gives 0 where an index is still needed.
        state.monochrome = monochromeIndex >= 0;
        state.fit = fit;
        TakeColoursFromDefinition(state, std::max(monochromeIndex, 0));
        // Derived from the selected definition's own selections, so edits to definitions_ made
        // before the call change it.
        state.printableWidth = PrintableWidth(state.definition());
        state.fitPath = folder_.file("fit.bmp");
        state.cutPath = folder_.file("cut.bmp");
        state.dstPath = folder_.file("dst.bmp");
        state.sourcePath = source;
        state.sourceType = ImgFileType(source.c_str());
        // For source type 0 the logo's objects are loaded and the selected object's settings
        // stored with the same monochrome ink; other types go straight to PreparePrintImage.
        if (state.sourceType == 0) {
            EXPECT_TRUE(LoadLogoObjects(state));
            PreviewPanels panels;
            panels.monochromeColourIndex = std::max(monochromeIndex, 0);
            StoreSelectedObjectSettings(state, panels);
        }
        return PreparePrintImage(state);
    }

    test::TempFolder folder_;
    std::vector<PrinterDefinition> definitions_;
    std::string picture_;
    std::string logo_;
};

TEST_F(PrintToFileTest, ConvertWritesTheToolsPrinterPictureOnEveryModel)
{
    // Three models, two sources and two fit choices make twelve runs, each writing and reading
    // back the same out.bmp.
    for (int d = 0; d < 3; ++d) {
        for (const std::string& source : {picture_, logo_}) {
            for (int fit = 0; fit <= 1; ++fit) {
                const std::string name = definitions_[static_cast<std::size_t>(d)].name;
                SCOPED_TRACE(name + " " + source + (fit ? " fit" : ""));
                const std::string out = folder_.file("out.bmp");
                QStringList arguments{"convert", QString::fromStdString(source), "-o", QString::fromStdString(out),
                                      "--defs", QString::fromStdString(kDefinitions), "--printer",
                                      QString::fromStdString(name)};
                if (fit)
                    arguments << "--fit";
                const VrnlRun run = vrnl(folder_, arguments);
                ASSERT_EQ(run.exitCode, 0) << run.err;

                // The command line names no ink options, so this side passes -1 and prints in
                // colour with the definition's default items.
                const Bitmap expected = prepareInProcess(d, source, fit, -1);
                ASSERT_FALSE(expected.empty());
                const Bitmap written = ImgReadFile(out.c_str());
                // Sizes are compared first so memcmp never reads past the shorter buffer; the
                // bytes must then match exactly.
                ASSERT_EQ(written.size(), expected.size());
                EXPECT_EQ(0, std::memcmp(written.data(), expected.data(), expected.size()));
            }
        }
    }
}

TEST_F(PrintToFileTest, ItemsAndMonochromeSelectAsTheDialogDoes)
{
    // Looked up by name, not load order; if neither of the first two matches, index 2 is taken and
    // the assertion catches a missing model.
    const int r5000 = definitions_[0].name == "QX-R5000" ? 0 : definitions_[1].name == "QX-R5000" ? 1 : 2;
    ASSERT_EQ(definitions_[static_cast<std::size_t>(r5000)].name, "QX-R5000");
    definitions_[static_cast<std::size_t>(r5000)].paperWidthIndex = 0;     // 58mm
    definitions_[static_cast<std::size_t>(r5000)].resolutionIndex = 1;     // 360 dpi
    definitions_[static_cast<std::size_t>(r5000)].secondColourIndex = 1;   // Black
    definitions_[static_cast<std::size_t>(r5000)].firstColourIndex = 1;    // Red
    const std::string out = folder_.file("out.bmp");
    // Model, paper and colour names differ in case from the definition's, so success also shows
    // these options match ignoring case.
    const VrnlRun run = vrnl(folder_, {"convert", QString::fromStdString(logo_), "-o", QString::fromStdString(out),
                                       "--defs", QString::fromStdString(kDefinitions), "--printer", "qx-r5000",
                                       "--paper", "58MM", "--resolution", "360", "--first", "red", "--second",
                                       "Black", "--monochrome", "black", "--fit"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Monochrome index 1 is the second ink, Black here, matching --monochrome black; fit is on as
    // with --fit.
    const Bitmap expected = prepareInProcess(r5000, logo_, 1, 1);
    const Bitmap written = ImgReadFile(out.c_str());
    ASSERT_EQ(written.size(), expected.size());
    EXPECT_EQ(0, std::memcmp(written.data(), expected.data(), expected.size()));
    EXPECT_EQ(ReadBitmapHeader(written).width, 720);

    // info measures the written file at the same resolution and inks; its output must be
    // MeasurePrintImage's text for the expected picture plus a newline.
    const VrnlRun info = vrnl(folder_, {"info", QString::fromStdString(out), "--resolution", "360", "--first", "Red",
                                        "--second", "Black"});
    ASSERT_EQ(info.exitCode, 0) << info.err;
    // The values ColourOfName gives for Red and Black, in the order of --first and --second.
    std::uint32_t colours[2] = {0x000000FF, 0x00000000};
    EXPECT_EQ(info.out, MeasurePrintImage(expected, 360, colours) + "\n");
}

TEST_F(PrintToFileTest, RefusesWhatTheDialogCouldNotChoose)
{
    const std::string out = folder_.file("refused.bmp");
    // Each extra carries a value the definitions do not offer or the tool does not take; each run
    // must exit with 2 and explain on standard error.
    for (const QStringList& extra : {QStringList{"--paper", "112mm"}, QStringList{"--resolution", "203"},
                                     QStringList{"--printer", "QX-9"}, QStringList{"--width", "10"},
                                     QStringList{"--monochrome", "Blue"}}) {
        SCOPED_TRACE(extra.join(' ').toStdString());
        QStringList arguments{"convert", QString::fromStdString(picture_), "-o", QString::fromStdString(out),
                              "--defs", QString::fromStdString(kDefinitions)};
        const VrnlRun run = vrnl(folder_, arguments + extra);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_FALSE(run.err.empty());
    }
    // None of the refused runs may have created the output file.
    EXPECT_FALSE(std::filesystem::exists(out));

    // Content the tool cannot read gives exit code 1, distinct from the 2 of refused options, with
    // the read-error message.
    const std::string bad = folder_.write("bad.qlf", "VARNOQXCOLORLOGOV100 but nothing else");
    const VrnlRun run = vrnl(folder_, {"convert", QString::fromStdString(bad), "-o", QString::fromStdString(out),
                                       "--defs", QString::fromStdString(kDefinitions)});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("The specified image file cannot be read."), std::string::npos) << run.err;
}

// A typed ".BMP" or ".BIN" decides what is written whatever filter is chosen; only a name
// without one of them takes the filter's type.
TEST(PrintToFileType, TypedExtensionDecidesBeforeTheFilter)
{
    // Extension case does not matter, an extension in a folder name as in /out.bin/ is ignored,
    // and only the last extension of logo.bin.txt counts, so there the filter decides.
    const struct {
        const char* path;
        int filter;
        PrintToFileType type;
    } cases[] = {
        {"/out/typed.bin", kBitmapFilter, PrintToFileType::CommandFile},
        {"/out/typed.BMP", kCommandFileFilter, PrintToFileType::Bitmap},
        {"/out/Logo.Bin", kCommandFileFilter, PrintToFileType::CommandFile},
        {"/out/noext", kCommandFileFilter, PrintToFileType::CommandFile},
        {"/out/noext", kBitmapFilter, PrintToFileType::Bitmap},
        {"/out.bin/noext", kBitmapFilter, PrintToFileType::Bitmap},
        {"/out/logo.bin.txt", kBitmapFilter, PrintToFileType::Bitmap},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintToFileTypeOf(c.path, c.filter), c.type) << c.path << " filter " << c.filter;
}

}  // namespace
}  // namespace vrn
