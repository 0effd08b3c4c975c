// vrnl convert run as a separate process, as scripts and people run it.
#include "imaging/Bitmap.h"
#include "imaging/ImgFile.h"

#include "VrnlProcess.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

using vrn::test::Vrnl;
using vrn::test::VrnlRun;

// Adjacent string literals join at compile time, so VRN_SAMPLES_DIR must expand to a string
// literal. The result is the sample folder's path with a slash and the given file name.
QString Sample(const char* name) { return QStringLiteral(VRN_SAMPLES_DIR "/") + QLatin1String(name); }

// Reads a file vrnl wrote back through the imaging library, so tests check the bytes the tool
// produced, not its own report of them.
vrn::Bitmap ReadResult(const QString& path) { return vrn::ImgReadFile(path.toLocal8Bit().constData()); }

// Each test gets its own temporary folder, deleted with the fixture, so no test ever reads another
// test's output.
class Convert : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The same name always gives the same path, which is how a test points vrnl at a file and then
    // reads that file back.
    QString Out(const char* name = "out.bmp") const { return dir.filePath(QLatin1String(name)); }
};

}  // namespace

// Runs 3 sources × 2 colour lists × 3 methods = 18 conversions. All of them write out.bmp, so each
// check reads what the run just before it wrote.
TEST_F(Convert, EveryFormatInksAndMethod)
{
    // Without a valid folder, Out() names a path that cannot be written, and every run would fail
    // for a reason unrelated to conversion.
    ASSERT_TRUE(dir.isValid());
    for (const char* source : {"logo.bmp", "logo.rle", "logo.jpg"})
        for (const char* colours : {"Red", "Black,Red"})
            for (const char* method : {"0", "1", "2"}) {
                const VrnlRun run = Vrnl({"convert", Sample(source), "-o", Out(), "--colours", colours,
                                      "--method", method});
                // ASSERT stops at the first failing combination, and the message carries source,
                // colours and method together with vrnl's stderr.
                ASSERT_EQ(run.exitCode, 0) << source << " " << colours << " " << method << ": " << qPrintable(run.err);
                const vrn::BitmapHeader h = vrn::ReadBitmapHeader(ReadResult(Out()));
                ASSERT_TRUE(h.valid);
                // A comma in the colour list means two inks, so "Black,Red" expects an 8-bit
                // result and "Red" a 1-bit one.
                EXPECT_EQ(h.bitCount, QByteArray(colours).contains(',') ? 8 : 1) << source << " " << colours;
                EXPECT_EQ(h.width, 384);  // the source's size when none is given
                EXPECT_EQ(h.height, 128);
            }
}

// Width and height given here replace the source's 384×128. The mixed-case "blue,GREEN" must be
// accepted.
TEST_F(Convert, SizeInksAndLevelsFromOptions)
{
    const VrnlRun run = Vrnl({"convert", Sample("logo.bmp"), "-o", Out(), "--width", "100", "--height", "40",
                          "--inks", "2", "--colours", "blue,GREEN", "--method", "1", "--levels", "1,3,5"});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    const vrn::Bitmap result = ReadResult(Out());
    const vrn::BitmapHeader h = vrn::ReadBitmapHeader(result);
    EXPECT_EQ(h.width, 100);
    EXPECT_EQ(h.height, 40);
    EXPECT_EQ(h.bitCount, 8);
    // Blue is darker than green, so it comes first.
    EXPECT_EQ(result.data()[54], 255);
    // In a BMP the palette starts at offset 54, after the 14-byte file header and the 40-byte info
    // header. Each entry is four bytes in blue, green, red, reserved order. So byte 54 is the blue
    // of entry 0, and 58 + 1 is the green of entry 1.
    EXPECT_EQ(result.data()[58 + 1], 255);
}

// Slider positions become the same level table the tool builds: with one ink the middle and
// top positions are white.
TEST_F(Convert, ManualSlidersMatchTheirRawTable)
{
    // Both cases give eight slider positions and eight table entries. Each case runs three
    // conversions of the same logo: by sliders, by raw table, and with neither.
    const struct { const char* inks; const char* sliders; const char* table; } cases[] = {
        {"2", "manual:0,0,1,1,1,1,2,2", "0,0,1,1,1,1,0x0102,0x102"},
        {"1", "manual:0,0,0,1,1,2,2,2", "0,0,0,0x0102,0x0102,0x0102,0x0102,0x0102"},
    };
    for (const auto& c : cases) {
        const VrnlRun bySliders = Vrnl({"convert", Sample("logo.bmp"), "-o", Out("a.bmp"), "--inks", c.inks,
                                    "--attach", c.sliders});
        const VrnlRun byTable = Vrnl({"convert", Sample("logo.bmp"), "-o", Out("b.bmp"), "--inks", c.inks,
                                  "--table", c.table});
        const VrnlRun automatic = Vrnl({"convert", Sample("logo.bmp"), "-o", Out("c.bmp"), "--inks", c.inks});
        ASSERT_EQ(bySliders.exitCode, 0) << qPrintable(bySliders.err);
        ASSERT_EQ(byTable.exitCode, 0) << qPrintable(byTable.err);
        ASSERT_EQ(automatic.exitCode, 0) << qPrintable(automatic.err);
        const vrn::Bitmap a = ReadResult(Out("a.bmp")), b = ReadResult(Out("b.bmp")), auto_ = ReadResult(Out("c.bmp"));
        // The sizes must match before memcmp, or it could read past the end of the shorter buffer.
        ASSERT_EQ(a.size(), b.size());
        EXPECT_EQ(0, std::memcmp(a.data(), b.data(), a.size())) << c.sliders;
        // The automatic result must differ. Otherwise a tool that ignored both --attach and
        // --table would still pass the equality check above.
        EXPECT_NE(0, std::memcmp(a.data(), auto_.data(), a.size())) << c.sliders;
    }
}

// Each case must end with status 1 and leave stderr holding either the file name with its reason
// or a number in parentheses.
TEST_F(Convert, FailuresNameTheirCodeAndEndNonZero)
{
    // The copy puts a picture under a .gif name, a file that exists but is expected to fail with
    // "(17)".
    ASSERT_TRUE(QFile::copy(Sample("logo.bmp"), Out("picture.gif")));
    // A folder whose name looks like a picture, so the file-versus-folder check is what decides
    // the case.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.bmp")));
    const struct { QStringList arguments; const char* message; } cases[] = {
        {{"convert", Out("missing.bmp"), "-o", Out()}, "missing.bmp does not exist"},
        {{"convert", Out("missing.qlf"), "-o", Out(), "--printer", "QX-R5000"}, "missing.qlf does not exist"},
        {{"convert", dir.path() + "/folder.bmp", "-o", Out()}, "folder.bmp is a folder, not a file"},
        {{"convert", Out("picture.gif"), "-o", Out()}, "(17)"},
        {{"convert", Sample("logo.bmp"), "-o", Out(), "--method", "3"}, "(18)"},
        {{"convert", Sample("logo.bmp"), "-o", Out(), "--levels", "3,0,3"}, "(18)"},
        {{"convert", Sample("logo.bmp")}, "(19)"},
        {{"convert", Sample("logo.bmp"), "-o", Out("missing/out.bmp")}, "(51)"},
    };
    for (const auto& c : cases) {
        const VrnlRun run = Vrnl(c.arguments);
        EXPECT_EQ(run.exitCode, 1) << qPrintable(c.arguments.join(' '));
        EXPECT_TRUE(run.err.contains(QLatin1String(c.message))) << qPrintable(run.err);
    }
    // Several cases name out.bmp as their output. Failing after parsing must still leave no file
    // behind.
    EXPECT_FALSE(QFile::exists(Out()));
}

// Status 2 is kept apart from the status 1 of failures. Wrong options, an unknown command and an
// empty argument list all take this path, and each must say something on stderr.
TEST_F(Convert, UsageErrorsEndWithStatusTwo)
{
    const QStringList cases[] = {
        {"convert", "-o", Out()},
        {"convert", Sample("logo.bmp"), "-o", Out(), "--colours", "Purple"},
        {"convert", Sample("logo.bmp"), "-o", Out(), "--inks", "3"},
        {"convert", Sample("logo.bmp"), "-o", Out(), "--inks", "1", "--colours", "Black,Red"},
        {"convert", Sample("logo.bmp"), "-o", Out(), "--attach", "manual:0,1,2"},
        {"convert", Sample("logo.bmp"), "-o", Out(), "--attach", "manual:0,0,0,0,0,0,0,3"},
        {"convert", Sample("logo.bmp"), "-o", Out(), "--table", "0,0,0,0,0,0,0,0x10000"},
        {"convert", Sample("logo.bmp"), "-o", Out(), "--width", "wide"},
        {"convert", Sample("logo.bmp"), "-o", Out(), "--bogus"},
        {"frobnicate"},
        {},
    };
    for (const QStringList& arguments : cases) {
        const VrnlRun run = Vrnl(arguments);
        EXPECT_EQ(run.exitCode, 2) << qPrintable(arguments.join(' '));
        EXPECT_FALSE(run.err.isEmpty()) << qPrintable(arguments.join(' '));
    }
    // None of these argument lists may get far enough to create out.bmp.
    EXPECT_FALSE(QFile::exists(Out()));
}

// Help goes to stdout with status 0. The top-level text names convert, and convert's own help
// opens with its usage line.
TEST_F(Convert, HelpListsCommandsAndOptions)
{
    const VrnlRun overview = Vrnl({"--help"});
    EXPECT_EQ(overview.exitCode, 0);
    EXPECT_TRUE(overview.out.contains(QLatin1String("convert")));
    const VrnlRun help = Vrnl({"convert", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QLatin1String("Usage: vrnl convert")));
    EXPECT_TRUE(help.out.contains(QLatin1String("--attach")));
}
