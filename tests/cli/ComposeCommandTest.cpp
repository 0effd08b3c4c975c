// vrnl dump and compose run as a user runs them: the round trip through files, the bundled
// shop template for a table of shops, refused rows and refused logos.
#include "logo/LogoRecords.h"
#include "platform/Endian.h"

#include "LogoTestFiles.h"
#include "VrnlProcess.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace vrn {
namespace {

using test::Vrnl;
using test::VrnlRun;

// Path of a bundled sample, built from the samples folder given at build time.
QString Sample(const char* name) { return QStringLiteral(VRN_SAMPLES_DIR "/") + QLatin1String(name); }

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opened and every byte was written.
bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Copies generated record bytes into a QByteArray for WriteAll.
QByteArray Bytes(const std::vector<std::uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// Every file below `dir`, relative to it.
std::vector<std::string> FilesIn(const QString& dir)
{
    // Hidden files and subfolders are included and the list sorted, so a comparison with a sorted
    // Names list also catches stray files.
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(dir).relativeFilePath(it.next());
    files.sort();
    std::vector<std::string> names;
    for (const QString& file : files)
        names.push_back(file.toStdString());
    return names;
}

using Names = std::vector<std::string>;

class Compose : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    // Dumps a logo to dumped.json; its picture lands beside it as dumped-1.bmp, which the shop
    // test reads back.
    QJsonObject dumpJson(const QString& logo)
    {
        const VrnlRun run = Vrnl({"dump", logo, "-o", path("dumped.json")});
        EXPECT_EQ(run.exitCode, 0) << qPrintable(run.err);
        return QJsonDocument::fromJson(ReadAll(path("dumped.json"))).object();
    }

    QTemporaryDir dir;
};

TEST_F(Compose, DumpThenComposeGivesTheSampleByteForByte)
{
    // The dump writes the JSON and the first object's picture as logo-1.bmp next to it.
    VrnlRun run = Vrnl({"dump", Sample("logo.qlf"), "-o", path("logo.json")});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    const QJsonObject json = QJsonDocument::fromJson(ReadAll(path("logo.json"))).object();
    const QJsonArray objects = json.value("objects").toArray();
    ASSERT_EQ(objects.size(), 3);
    EXPECT_EQ(objects.at(0).toObject().value("picture").toString(), "logo-1.bmp");
    EXPECT_EQ(objects.at(2).toObject().value("text").toString(), "QX Color LOGO") << "front-most last";
    EXPECT_FALSE(ReadAll(path("logo-1.bmp")).isEmpty());

    // Composing the dumped JSON must rebuild the sample exactly, so nothing in the file is lost by
    // the dump.
    run = Vrnl({"compose", path("logo.json"), "-o", path("again.qlf")});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    EXPECT_EQ(ReadAll(path("again.qlf")), ReadAll(Sample("logo.qlf")));

    // Without -o the JSON goes to standard output and the picture to the current folder.
    QDir(dir.path()).mkdir("here");
    // The third argument runs vrnl inside here; the picture must be the only file that appears
    // there.
    run = Vrnl({"dump", Sample("logo.qlf")}, QProcessEnvironment::systemEnvironment(), path("here"));
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    EXPECT_EQ(QJsonDocument::fromJson(run.out.toUtf8()).object(), json);
    EXPECT_EQ(FilesIn(path("here")), Names{"logo-1.bmp"});
}

TEST_F(Compose, ShopTemplateForEveryRowOfTheTable)
{
    // ${shop} in the output path takes each row's shop value, giving one file per row.
    const VrnlRun run = Vrnl({"compose", Sample("shop-template.json"), "--each", Sample("shops.csv"), "-o",
                              path("shops/${shop}.qlf")});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    EXPECT_TRUE(run.out.endsWith("3 rows: 3 written, 0 refused\n")) << qPrintable(run.out);
    // A comma inside a quoted CSV value stays in the file name.
    EXPECT_EQ(FilesIn(path("shops")), (Names{"Ginza.qlf", "Sakae.qlf", "Umeda, North Gate.qlf"}));

    // Each later name is longer, so its text box must end further right while left stays 20 and
    // bottom 172.
    int previousRight = 0;
    for (const char* shop : {"Ginza", "Umeda, North Gate"}) {
        const QJsonArray objects = dumpJson(path("shops/%1.qlf").arg(shop)).value("objects").toArray();
        ASSERT_EQ(objects.size(), 3);
        // dumpJson writes the picture as dumped-1.bmp each time; the stored bitmap must equal the
        // sample BMP.
        EXPECT_EQ(ReadAll(path("dumped-1.bmp")), ReadAll(Sample("logo.bmp"))) << "the picture as the file holds it";
        const QJsonObject name = objects.at(1).toObject();
        EXPECT_EQ(name.value("text").toString(), shop);
        const QJsonObject box = name.value("box").toObject();
        EXPECT_EQ(box.value("left").toInt(), 20);
        EXPECT_EQ(box.value("bottom").toInt(), 172);
        EXPECT_GT(box.value("right").toInt(), previousRight) << "laid out for the longer name";
        previousRight = box.value("right").toInt();
        EXPECT_TRUE(objects.at(2).toObject().value("text").toString().startsWith("Tel 0"));
    }
}

// A value that would lead the output elsewhere, a row of the wrong shape, a text too long and
// a second row for the same file are refused; the other rows are written.
TEST_F(Compose, RefusedRowsAreReportedWhileTheOthersGoOn)
{
    // Rows are numbered by line with the header as row 1: row 3 is ../outside, row 4 has one
    // field, row 5's name is too long, row 6 repeats Ginza's file.
    ASSERT_TRUE(WriteAll(path("rows.csv"), "shop,phone\r\n"
                                           "Ginza,1\r\n"
                                           "../outside,2\r\n"
                                           "Sakae\r\n"
                                           "\"A shop name far too long for its forty bytes\",3\r\n"
                                           "Ginza,4\r\n"
                                           "\"Nagoya \"\"Sakae\"\"\",5\r\n"));
    const VrnlRun run = Vrnl({"compose", Sample("shop-template.json"), "--each", path("rows.csv"), "-o",
                              path("out/${shop}.qlf")});
    // Exit 1 when any row is refused, though the good rows were still written.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.endsWith("6 rows: 2 written, 4 refused\n")) << qPrintable(run.out);
    for (const char* expected : {"row 3: -o", "row 4: 1 fields where the header names 2 columns",
                                 "row 5: object 2 (text \"${shop}\"): the text", "row 6:"})
        EXPECT_TRUE(run.err.contains(expected)) << expected << "\n" << qPrintable(run.err);
    // Only the two good rows' files exist: nothing went to ../outside, and the doubled quotes
    // became single quotes in the name.
    EXPECT_EQ(FilesIn(dir.path()), (Names{"out/Ginza.qlf", "out/Nagoya \"Sakae\".qlf", "rows.csv"}));
}

TEST_F(Compose, ARefusedLogoWritesNothing)
{
    // Without phone the third object cannot be filled, so the whole logo is refused and no file
    // appears.
    VrnlRun run = Vrnl({"compose", Sample("shop-template.json"), "-o", path("x.qlf"), "--set", "shop=Ginza"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("object 3 (text \"Tel ${phone}\"): no value for ${phone}")) << qPrintable(run.err);
    EXPECT_FALSE(QFile::exists(path("x.qlf")));

    // With both values set, ${shop} in -o is filled from --set as well, without --each.
    run = Vrnl({"compose", Sample("shop-template.json"), "-o", path("${shop}.qlf"), "--set", "shop=Ginza", "--set",
                "phone=1"});
    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.err);
    EXPECT_TRUE(QFile::exists(path("Ginza.qlf")));
}

TEST_F(Compose, DumpPassesOnTheReadersMessages)
{
    // One byte more than the header announces: the editor does not open it.
    std::vector<std::uint8_t> damaged = test::LogoFileBytes({test::TextRecordBytes("AB")}, kTextRecordSize, 0);
    damaged.push_back(0);
    ASSERT_TRUE(WriteAll(path("damaged.qlf"), Bytes(damaged)));
    VrnlRun run = Vrnl({"dump", path("damaged.qlf"), "-o", path("damaged.json")});
    EXPECT_EQ(run.exitCode, 1);
    // The reader's message is passed on after the file name, and no JSON is written.
    EXPECT_TRUE(run.err.contains("damaged.qlf: The specified image file cannot be read.")) << qPrintable(run.err);
    EXPECT_FALSE(QFile::exists(path("damaged.json")));

    // A record of another type: the editor opens the rest and says so; the dump holds the rest.
    std::vector<std::uint8_t> otherType(kElementRecordSize, 0);
    writeLe16(otherType.data(), 0x1234);
    const std::vector<std::uint8_t> odd = test::LogoFileBytes(
        {otherType, test::TextRecordBytes("CD")}, kElementRecordSize + kTextRecordSize, 0);
    ASSERT_TRUE(WriteAll(path("odd.qlf"), Bytes(odd)));
    run = Vrnl({"dump", path("odd.qlf"), "-o", path("odd.json")});
    // Exit 1 reports the reader's complaint even though the JSON is written with the one readable
    // object.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("odd.qlf: Cannot create an object.")) << qPrintable(run.err);
    const QJsonArray objects = QJsonDocument::fromJson(ReadAll(path("odd.json"))).object().value("objects").toArray();
    ASSERT_EQ(objects.size(), 1);
    EXPECT_EQ(objects.at(0).toObject().value("text").toString(), "CD");
}

}  // namespace
}  // namespace vrn
