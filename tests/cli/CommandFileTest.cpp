// The command file that registers a logo under a key: `vrnl convert --key` and `vrnl register
// -o` are two doors to the same key dialog flow and must write the same bytes.
#include "VrnlProcess.h"

#include "LogoTestFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

namespace vrn {
namespace {

using test::Vrnl;
using test::VrnlRun;

// The exact text both commands must print for a refused key; only its presence in standard error
// is checked.
const QString kBadKeyMessage = QStringLiteral("Input a two-digit character from 0x20 to 0x7e for the key.");

// Points vrnl at the repository's printer definitions and selects QX-R5000, the model whose define
// command the first test checks for.
QStringList RasterPrinter()
{
    return {"--defs", QStringLiteral(VRN_SOURCE_DIR "/data/printers"), "--printer", "QX-R5000"};
}

// Returns an empty array when the file cannot be opened, which the size and isEmpty checks then
// catch.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class CommandFile : public ::testing::Test {
protected:
    // Writes text.qlf into the temporary folder before each test; the tests that use a logo file
    // as source read it from there.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // A logo of one text object: only the text can put ink on the paper.
        const auto text = test::TextRecordBytes("Logo", {10, 20, 90, 60});
        // The second argument is the records' total size, here that of the single text record.
        const auto file = test::LogoFileBytes({text}, static_cast<std::uint32_t>(text.size()), 0, 120, 80);
        QFile logo(path("text.qlf"));
        ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
        logo.write(reinterpret_cast<const char*>(file.data()), static_cast<qint64>(file.size()));
    }

    QString path(const char* name) const { return dir_.filePath(QLatin1String(name)); }

    QTemporaryDir dir_;
};

TEST_F(CommandFile, ConvertWithAKeyWritesWhatRegisterWrites)
{
    // A fitted JPEG, a BMP drawn with method 2 and the logo file; each must give identical bytes
    // through convert and register.
    const struct {
        const char* name;
        QString source;
        QStringList options;
    } cases[] = {
        {"picture, fitted", QStringLiteral(VRN_SAMPLES_DIR "/logo.jpg"), {"--fit"}},
        {"picture, one ink", QStringLiteral(VRN_SAMPLES_DIR "/logo.bmp"), {"--method", "2"}},
        {"logo file with text", path("text.qlf"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share these two output names, so each case overwrites the files of the one
        // before.
        const QString converted = path("convert.bin"), registered = path("register.bin");
        VrnlRun run = Vrnl(QStringList{"convert", c.source, "-o", converted, "--key", "01"} + RasterPrinter() +
                           c.options);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        run = Vrnl(QStringList{"register", c.source, "--key", "01", "-o", registered} + RasterPrinter() + c.options);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

        const QByteArray bytes = ReadAll(converted);
        // More than 12 bytes guarantees the prefix and key checks below have bytes to compare.
        ASSERT_GT(bytes.size(), 12);
        EXPECT_EQ(bytes, ReadAll(registered));
        EXPECT_EQ(bytes.left(3), QByteArray("\x1D\x38\x4C")) << "the raster model's define command";
        // The five bytes from offset 7 end with "01", the key passed with --key.
        EXPECT_EQ(bytes.mid(7, 5), QByteArray("0C001")) << "key 01";
    }
}

TEST_F(CommandFile, TextOfALogoFileIsDrawnIntoTheCommandFile)
{
    // register writes the command file and decode draws it back into a PNG, so the test sees what
    // the command file prints.
    const QString bin = path("LOGO.BIN"), png = path("logo.png");
    VrnlRun run = Vrnl(QStringList{"register", path("text.qlf"), "--key", "LG", "-o", bin} + RasterPrinter());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    run = Vrnl({"decode", bin, "-o", png});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage picture(png);
    ASSERT_FALSE(picture.isNull());
    // Counts every pixel that is not pure white; with text the logo's only object, more than 20
    // means its glyphs were drawn.
    int inked = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            inked += picture.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(inked, 20) << "the text's glyphs reach the printer";
}

TEST_F(CommandFile, AKeyThatIsNotTwoPrintableCharactersWritesNothing)
{
    const QString source = QStringLiteral(VRN_SAMPLES_DIR "/logo.bmp");
    const QString bin = path("bad.bin");
    // One character, three characters, empty, a tab first and a character above 0x7e; each must
    // fail with exit 1 in both commands.
    const QString keys[] = {"1", "012", "", "\t1", QString(QChar(0xE9)) + "1"};
    for (const QString& key : keys) {
        for (const QStringList& arguments : {QStringList{"convert", source, "-o", bin, "--key", key},
                                             QStringList{"register", source, "--key", key, "-o", bin}}) {
            SCOPED_TRACE((arguments.first() + " --key '" + key + "'").toStdString());
            const VrnlRun run = Vrnl(arguments + RasterPrinter());
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_TRUE(run.err.contains(kBadKeyMessage)) << run.err.toStdString();
            // The output path is shared by every attempt, so this also shows no earlier attempt
            // left a file behind.
            EXPECT_FALSE(QFileInfo::exists(bin));
        }
    }
}

// QX-R5000 starts with Black as its 1st colour and Red as its 2nd.
TEST_F(CommandFile, MonochromeNamesTheInkByNumberOrColourInEveryCommand)
{
    const QString source = QStringLiteral(VRN_SAMPLES_DIR "/logo.bmp");
    const QString bin = path("mono.bin");
    // Each call removes the old output first, so ReadAll returns only this run's file, or empty
    // when nothing was written.
    const auto commandFile = [&](const char* command, const char* ink) {
        QFile::remove(bin);
        const QStringList arguments = QLatin1String(command) == QLatin1String("convert")
                                          ? QStringList{"convert", source, "-o", bin, "--key", "01"}
                                          : QStringList{"register", source, "--key", "01", "-o", bin};
        const VrnlRun run = Vrnl(arguments + RasterPrinter() + QStringList{"--monochrome", ink});
        EXPECT_EQ(run.exitCode, 0) << command << " --monochrome " << ink << ": " << run.err.toStdString();
        return ReadAll(bin);
    };
    // Ink 1 and ink 2 must differ, otherwise the equality checks below could pass while ignoring
    // the ink.
    const QByteArray firstInk = commandFile("convert", "1"), secondInk = commandFile("convert", "2");
    ASSERT_FALSE(firstInk.isEmpty());
    ASSERT_NE(firstInk, secondInk);
    // The ink's number, its name and the name in any case must give the same bytes from either
    // command.
    for (const char* command : {"convert", "register"}) {
        for (const char* ink : {"1", "Black", "black"})
            EXPECT_EQ(commandFile(command, ink), firstInk) << command << " --monochrome " << ink;
        for (const char* ink : {"2", "Red", "RED"})
            EXPECT_EQ(commandFile(command, ink), secondInk) << command << " --monochrome " << ink;
    }
}

TEST_F(CommandFile, MonochromeRefusesAnInkThePrinterDoesNotHave)
{
    const struct {
        const char* printer;
        const char* ink;
    } cases[] = {{"QX-R5000", "3"}, {"QX-R5000", "0"}, {"QX-R5000", "Blue"}, {"QX-M1000", "2"}};
    const QString source = QStringLiteral(VRN_SAMPLES_DIR "/logo.bmp");
    const QString bin = path("refused.bin");
    for (const auto& c : cases) {
        for (const QStringList& arguments : {QStringList{"convert", source, "-o", bin, "--key", "01"},
                                             QStringList{"register", source, "--key", "01", "-o", bin}}) {
            SCOPED_TRACE(arguments.first().toStdString() + " " + c.printer + " --monochrome " + c.ink);
            const VrnlRun run = Vrnl(arguments + QStringList{"--defs", QStringLiteral(VRN_SOURCE_DIR "/data/printers"),
                                                             "--printer", c.printer, "--monochrome", c.ink});
            // Exit 2 here, as for a missing --key, while a bad key value gives exit 1; the message
            // must name the refused option.
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_TRUE(run.err.contains("--monochrome")) << run.err.toStdString();
            EXPECT_FALSE(QFileInfo::exists(bin));
        }
    }
}

// Writing a .bin output without --key is refused with exit 2 and leaves no file.
TEST_F(CommandFile, ABinOutputNeedsAKey)
{
    const VrnlRun run =
        Vrnl(QStringList{"convert", QStringLiteral(VRN_SAMPLES_DIR "/logo.bmp"), "-o", path("x.bin")} + RasterPrinter());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("--key")) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("x.bin")));
}

}  // namespace
}  // namespace vrn
