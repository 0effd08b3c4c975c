// The editor's logo file writer and reader: byte layouts, order, messages, damaged files, and
// the round trip through both the editor's and the tool's readers.
#include "logo/LogoFileIo.h"

#include "logo/LogoFile.h"
#include "logo/ObImage.h"
#include "logo/ObText.h"

#include "LogoTestFiles.h"
#include "ObjectTestSupport.h"
#include "platform/Endian.h"
#include "platform/MessageSink.h"

#include "../FileSizeLimit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vrn {
namespace {

using test::ArialFont;
using test::TextRecord;

// These texts are compared byte for byte, including the double spaces and the embedded newline.
constexpr char kUnreadable[] =
    "The specified image file cannot be read.\nThe file may be corrupted, or the image format "
    "may not be supported.";
constexpr char kCannotCreate[] =
    "Cannot create an object.  Restart \nWindows system and read the logo file again.";
constexpr char kInvalidHeader[] = "Could not create some objects due to the invalid file header.";

Bitmap Picture(int w, int h)
{
    const auto bytes = test::PictureBytes(w, h);
    return ByteBlock::copyOf(bytes.data(), bytes.size());
}

// The grid colour and spacing are set to non-zero values, so a written header carries more than
// zeros.
LogoHeader NewHeader(std::uint16_t width = 200, std::uint16_t height = 100)
{
    LogoHeader header;
    header.setMagic();
    header.width = width;
    header.height = height;
    header.gridColour = 0x00FFFF00;
    header.gridX = header.gridY = 100;
    return header;
}

// Non-owning pointers for BuildLogoFile. They are valid only while the list they came from lives.
std::vector<const CObElement*> Pointers(const LogoObjectList& list)
{
    std::vector<const CObElement*> pointers;
    for (const auto& object : list)
        pointers.push_back(object.get());
    return pointers;
}

class LogoFileIo : public ::testing::Test {
protected:
    // ASSERT in SetUp aborts the test when the temporary directory could not be made.
    void SetUp() override
    {
        test::EnsureGuiApp();
        ASSERT_TRUE(dir.isValid());
    }

    std::unique_ptr<CObText> Text(const std::string& bytes, const LogFont& font,
                                  std::int32_t left = 20, std::int32_t bottom = 80)
    {
        // ReplaceText sets the text through the fixture's canvas device.
        auto text = std::make_unique<CObText>(TextRecord(left, bottom), &font);
        text->ReplaceText(canvas.device, bytes);
        return text;
    }

    std::unique_ptr<CObImage> Image(Bitmap picture, LogoRect rect, std::uint16_t rotation = 0)
    {
        ElementRecord record;
        record.type = OBJ_IMAGE;
        record.rect = rect;
        // drawMode 1 and fillPattern 127 are non-default, so comparing records shows these fields
        // were written and read.
        record.drawMode = 1;
        record.fillPattern = 127;
        record.rotation = rotation;
        auto image = std::make_unique<CObImage>(record);
        image->PrepareImage(std::move(picture), rect);
        return image;
    }

    // EXPECT, not ASSERT, because gtest's ASSERT can only be used in functions returning void. The
    // path is returned even if the open failed.
    QString WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        const QString path = dir.filePath(QString::fromStdString(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return path;
    }

    // sink is declared before scope, so it is built first and destroyed last, and scope never
    // refers to a dead sink.
    QTemporaryDir dir;
    test::Canvas canvas;
    RecordingMessageSink sink;
    ScopedMessageSink scope{sink};
};

TEST_F(LogoFileIo, OneTextObjectMakesA207ByteFile)
{
    LogoObjectList objects;
    objects.push_back(Text("AB", ArialFont()));
    const auto file = BuildLogoFile(NewHeader(200, 100), Pointers(objects));
    // 207 is the 64-byte header plus one 143-byte text record.
    ASSERT_EQ(file.size(), 207u);
    const LogoHeader header = ReadLogoHeader(file.data());
    EXPECT_TRUE(header.hasMagic());
    EXPECT_EQ(header.width, 200);
    EXPECT_EQ(header.height, 100);
    EXPECT_EQ(header.textLength, 143u);
    EXPECT_EQ(header.imageLength, 0u);
    // Records follow the 64-byte header. Within a text record the type is at 0, the character
    // count at 100 and the characters from 102.
    const std::uint8_t* record = file.data() + 64;
    EXPECT_EQ(readLe16(record), OBJ_TEXT);
    EXPECT_EQ(readLe16(record + 100), 2);
    EXPECT_EQ(record[102], 'A');
    EXPECT_EQ(record[103], 'B');
    for (std::size_t i = 64 + 104; i < file.size(); ++i)
        ASSERT_EQ(file[i], 0) << i;  // "AB" followed by 39 zero bytes
    // The stored rectangle is the text box.
    const ElementRecord stored = ReadElementRecord(record);
    // The record stores the text box given by GetRect(RECT_STORED), not the object's drawing
    // rectangle.
    EXPECT_EQ(stored.rect, objects[0]->GetRect(RECT_STORED));
    EXPECT_EQ(stored.backColour, kWhite);
}

TEST_F(LogoFileIo, ImageSectionHoldsTheRecordHeadAndThePicture)
{
    LogoObjectList objects;
    // PictureBytes(1, 256) makes 54 header bytes plus 256 rows of 4 padded bytes: 54 + 1024 =
    // 1078.
    objects.push_back(Image(Picture(1, 256), {0, 0, 50, 60}));  // 1 078 bytes
    const auto file = BuildLogoFile(NewHeader(), Pointers(objects));
    // The image section is a 40-byte record head, a 4-byte picture size at 40, then the picture:
    // 44 + 1078 = 1122.
    ASSERT_EQ(file.size(), 64u + 1122u);
    const LogoHeader header = ReadLogoHeader(file.data());
    EXPECT_EQ(header.textLength, 0u);
    EXPECT_EQ(header.imageLength, 1122u);
    EXPECT_EQ(readLe32(file.data() + 64 + 40), 1078u);
    // 0x4D42 read little-endian is the "BM" signature that starts the picture.
    EXPECT_EQ(readLe16(file.data() + 64 + 44), 0x4D42);
}

TEST_F(LogoFileIo, EmptyTextsAreNotWritten)
{
    LogoObjectList objects;
    objects.push_back(Text("", ArialFont()));
    objects.push_back(Text("", ArialFont()));
    const auto file = BuildLogoFile(NewHeader(), Pointers(objects));
    // Both empty texts are skipped, leaving only the 64-byte header with text length 0.
    ASSERT_EQ(file.size(), 64u);
    EXPECT_EQ(ReadLogoHeader(file.data()).textLength, 0u);
    std::array<std::uint8_t, 64> header{};
    EXPECT_EQ(CountLogoObjects(file.data(), file.size(), header.data()), 0);  // nothing to show
}

TEST_F(LogoFileIo, RecordsAreWrittenBackMostFirstAndReadBackInPlace)
{
    // The list runs front to back but the file runs back to front, so the first text record in the
    // file is the last in the list.
    LogoObjectList objects;  // front-most first
    objects.push_back(Text("Front", ArialFont()));
    objects.push_back(Image(Picture(2, 2), {0, 0, 10, 10}));
    objects.push_back(Text("Back", ArialFont()));
    const auto file = BuildLogoFile(NewHeader(), Pointers(objects));
    // The text tail of the first record starts after its 40-byte record head.
    const TextTail first = ReadTextTail(file.data() + 64 + 40);
    EXPECT_EQ(first.terminatedText(), "Back");

    const LogoReadResult read = ReadLogoFileBytes(file.data(), file.size());
    ASSERT_EQ(read.status, LogoReadStatus::Opened);
    ASSERT_EQ(read.objects.size(), 3u);
    // The reader restores the list order, so "Front" comes back at index 0 with the image in the
    // middle.
    EXPECT_EQ(static_cast<const CObText&>(*read.objects[0]).text(), "Front");
    EXPECT_STREQ(read.objects[1]->GetRuntimeClass(), "CObImage");
    EXPECT_EQ(static_cast<const CObText&>(*read.objects[2]).text(), "Back");
    EXPECT_TRUE(sink.messages().empty());
}

// A logo with a text, a turned text and an image, written by the editor, reads back the same
// through the editor's reader and through the tool's readers.
TEST_F(LogoFileIo, RoundTripThroughBothReaders)
{
    // Weight 700 and underline make the font comparison cover more than a default font.
    LogFont bold = ArialFont(-24);
    bold.weight = 700;
    bold.underline = 1;
    LogoObjectList objects;
    objects.push_back(Text("Turned", ArialFont(-30, 900), 150, 90));
    objects.push_back(Text("\x82\xA0\x82\xA2" "AB", test::GothicFont(-20), 10, 40));
    objects.push_back(Image(Picture(3, 2), {5, 6, 105, 56}, 90));
    objects.push_back(Text("Plain", bold, 30, 95));
    // leftMargin, gridStyle and reserved are non-default, so their survival through the file is
    // tested.
    LogoHeader header = NewHeader(300, 120);
    header.leftMargin = 3;
    header.gridStyle = 1;
    header.reserved = {9, 8, 7, 6, 5, 4};

    const QString path = dir.filePath("round.qlf");
    ASSERT_TRUE(WriteLogoFile(path, header, Pointers(objects)).ok);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    const std::vector<std::uint8_t> original(bytes.begin(), bytes.end());
    // The file on disk must hold exactly the bytes BuildLogoFile produces in memory.
    EXPECT_EQ(original, BuildLogoFile(header, Pointers(objects)));

    // The editor's reader.
    const LogoReadResult read = ReadLogoFile(path);
    ASSERT_EQ(read.status, LogoReadStatus::Opened);
    EXPECT_TRUE(sink.messages().empty());
    ASSERT_EQ(read.objects.size(), objects.size());
    EXPECT_EQ(read.header.leftMargin, 3u);
    EXPECT_EQ(read.header.reserved, header.reserved);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(read.objects[i]->GetRuntimeClass(), objects[i]->GetRuntimeClass());
        // Start from the written record and replace only the rect with what the reader can
        // recover.
        ElementRecord expected = objects[i]->record();
        if (const auto* text = dynamic_cast<const CObText*>(objects[i].get())) {
            const auto& back = static_cast<const CObText&>(*read.objects[i]);
            EXPECT_EQ(back.text(), text->text());
            EXPECT_EQ(back.font(), text->font());
            EXPECT_EQ(back.textBox(), text->textBox());
            // A text object stores its text box as its rectangle, so that is what a read-back
            // record holds.
            expected.rect = text->textBox();
        } else {
            const auto& image = static_cast<const CObImage&>(*objects[i]);
            const auto& back = static_cast<const CObImage&>(*read.objects[i]);
            ASSERT_EQ(back.pictureSize(), image.pictureSize());
            EXPECT_TRUE(std::equal(back.picture().data(), back.picture().data() + back.pictureSize(),
                                   image.picture().data()));
            EXPECT_EQ(back.rect(), image.rect());
            EXPECT_FALSE(back.rotatedPicture().empty());
            expected.rect = image.rect();
        }
        EXPECT_EQ(read.objects[i]->record(), expected);
    }
    // Writing what was read gives the same bytes again.
    EXPECT_EQ(BuildLogoFile(read.header, Pointers(read.objects)), original);
    // After layout the turned text has the same rectangle as before.
    auto& turned = static_cast<CObText&>(*read.objects[0]);
    // The reader only has the stored text box. Layout rebuilds the drawing rectangle from it,
    // which must equal the original.
    turned.Layout(canvas.device);
    EXPECT_EQ(turned.rect(), objects[0]->rect());

    // The tool's readers.
    const QByteArray local = path.toLocal8Bit();
    std::array<std::uint8_t, 64> toolHeader{};
    ASSERT_EQ(CountLogoObjects(local.constData(), toolHeader.data()), 4);
    // CountLogoObjects copies the file's 64-byte header into the buffer unchanged.
    EXPECT_TRUE(std::equal(toolHeader.begin(), toolHeader.end(), original.begin()));
    // Sized to the expected count beforehand. IndexLogoObjects fills each entry with offsets into
    // records.
    std::vector<LogoObjectEntry> entries(4);
    ByteBlock records;
    ASSERT_EQ(IndexLogoObjects(local.constData(), entries, records), 4);
    // File order is back-most first: the entries run opposite to the document's list.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        // Entry i matches the document object counted from the back.
        const CObElement& object = *read.objects[objects.size() - 1 - i];
        const ElementRecord record = ReadElementRecord(records.data() + entries[i].record);
        EXPECT_EQ(record.type, object.type());
        if (const auto* text = dynamic_cast<const CObText*>(&object)) {
            const TextTail tail = ReadTextTail(records.data() + entries[i].data);
            // The counted and the terminated form of the stored text must agree with each other
            // and with the object.
            EXPECT_EQ(tail.countedText(), text->text());
            EXPECT_EQ(tail.terminatedText(), text->text());
            EXPECT_EQ(tail.font, text->font());
            EXPECT_EQ(record.rect, text->textBox());
        } else {
            const auto& image = static_cast<const CObImage&>(object);
            EXPECT_EQ(entries[i].pictureSize, image.pictureSize());
            EXPECT_TRUE(std::equal(image.picture().data(), image.picture().data() + image.pictureSize(),
                                   records.data() + entries[i].picture));
            EXPECT_EQ(record.rotation, 90);
        }
    }
}

TEST_F(LogoFileIo, AFailedSaveLeavesThePreviousFileAlone)
{
    // An image whose record cannot be written part-way through the file.
    class FailingImage : public CObImage {
    public:
        using CObImage::CObImage;
        // Writes 10 bytes first and then fails, so the failure comes mid-file after data has gone
        // out.
        bool Serialize(ArchiveWriter& out) const override
        {
            const std::uint8_t some[10] = {};
            out.write(some, sizeof some);
            return false;
        }
    };
    const QString path = dir.filePath("keep.qlf");
    const std::vector<std::uint8_t> previous = {'o', 'l', 'd'};
    WriteFile("keep.qlf", previous);

    LogoObjectList objects;
    objects.push_back(Text("New", ArialFont()));
    ElementRecord record;
    record.type = OBJ_IMAGE;
    auto failing = std::make_unique<FailingImage>(record);
    failing->PrepareImage(Picture(1, 1), {0, 0, 1, 1});
    objects.push_back(std::move(failing));
    // The save must fail without replacing keep.qlf or leaving any other file in the directory.
    EXPECT_FALSE(WriteLogoFile(path, NewHeader(), Pointers(objects)).ok);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
    // Only keep.qlf remains, so nothing else was left behind in the directory.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.qlf"});

    // Nor does a disk that fills up part-way.
    {
        // Writes past 100 bytes fail while this object lives. The header plus one 143-byte text
        // record already exceeds that.
        const test::ScopedFileSizeLimit limit(100);
        // Drops the failing image so that only the size limit can cause this failure.
        objects.pop_back();
        objects.push_back(Text(std::string(40, 'x'), ArialFont()));
        EXPECT_FALSE(WriteLogoFile(path, NewHeader(), Pointers(objects)).ok);
    }
    // file is still open from the first check, so it is rewound and read again.
    ASSERT_TRUE(file.seek(0));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.qlf"});

    // A folder that does not exist cannot be saved into at all.
    EXPECT_FALSE(WriteLogoFile(dir.filePath("missing/x.qlf"), NewHeader(), {}).ok);
}

// One row of the damaged-file table: a label for the trace and the file's bytes.
struct BadFile {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

TEST_F(LogoFileIo, FilesThatAreNotWhatTheyClaimAreRefusedWithTheUnreadableMessage)
{
    // Lengths say 143 text bytes and no image bytes. One trailing byte makes the file longer than
    // they claim.
    auto longer = test::LogoFileBytes({test::TextRecordBytes("AB")}, 143, 0);
    longer.push_back(0);
    auto magic = test::LogoFileBytes({test::TextRecordBytes("AB")}, 143, 0);
    magic[0] = 'W';
    const BadFile files[] = {
        {"one byte longer", longer},
        {"magic differs", magic},
        {"shorter than a header", std::vector<std::uint8_t>(20, 0)},
        {"overflowing lengths", test::LogoFileBytes({test::TextRecordBytes("AB")}, 0xFFFFFFFFu, 0x90)},
    };
    for (const BadFile& bad : files) {
        SCOPED_TRACE(bad.name);
        // Cleared for each case, so each file must raise exactly one message of its own.
        sink.clear();
        // Every case reuses bad.qlf. Opening with WriteOnly truncates it, so no bytes carry over.
        const LogoReadResult read = ReadLogoFile(WriteFile("bad.qlf", bad.bytes));
        EXPECT_EQ(read.status, LogoReadStatus::Unreadable);
        EXPECT_TRUE(read.objects.empty());
        ASSERT_EQ(sink.messages().size(), 1u);
        EXPECT_EQ(sink.messages()[0].text, kUnreadable);
        EXPECT_EQ(sink.messages()[0].icon, MessageIcon::Stop);
    }
}

TEST_F(LogoFileIo, AFileThatCannotBeOpenedSaysSo)
{
    // A missing file gives CannotOpen with an Exclamation icon, unlike the Stop icon of an
    // unreadable file.
    const LogoReadResult read = ReadLogoFile(dir.filePath("nothing.qlf"));
    EXPECT_EQ(read.status, LogoReadStatus::CannotOpen);
    ASSERT_EQ(sink.messages().size(), 1u);
    EXPECT_EQ(sink.messages()[0].text, "Cannot open the file.");
    EXPECT_EQ(sink.messages()[0].icon, MessageIcon::Exclamation);
}

TEST_F(LogoFileIo, RecordsThatYieldNoObjectAreSkippedWithTheirMessages)
{
    // A record of type 0x1234 with no text, cut to 40 bytes, the size of a bare element record.
    auto other = test::TextRecordBytes("", {0, 0, 1, 1}, 0x1234);
    other.resize(kElementRecordSize);
    // An image record cut to 40 bytes, dropping its picture size and picture.
    auto usedUpImage = test::ImageRecordBytes(test::PictureBytes(1, 1));
    usedUpImage.resize(kElementRecordSize);
    // Text length covers one text record plus the two skipped 40-byte records, so the last
    // 80 bytes of it are left over when the data ends.
    const auto file = test::LogoFileBytes(
        {other, test::TextRecordBytes("AB"), usedUpImage}, 143 + 80, 0);
    const LogoReadResult read = ReadLogoFileBytes(file.data(), file.size());
    ASSERT_EQ(read.status, LogoReadStatus::Opened);
    ASSERT_EQ(read.objects.size(), 1u);
    EXPECT_EQ(static_cast<const CObText&>(*read.objects[0]).text(), "AB");
    std::vector<std::string> texts;
    for (const Message& message : sink.messages())
        texts.push_back(message.text);
    // The other type complains; the image record of a used-up kind does not.
    EXPECT_EQ(texts, (std::vector<std::string>{kCannotCreate, kInvalidHeader}));
}

TEST_F(LogoFileIo, TextRecordBeyondTheTextLengthComplains)
{
    // Text length 143 but the image length accounts for the second text record's bytes.
    const auto file = test::LogoFileBytes(
        {test::TextRecordBytes("A"), test::TextRecordBytes("B")}, 143, 143);
    const LogoReadResult read = ReadLogoFileBytes(file.data(), file.size());
    ASSERT_EQ(read.status, LogoReadStatus::Opened);
    ASSERT_EQ(read.objects.size(), 1u);
    ASSERT_FALSE(sink.messages().empty());
    // The misplaced text record gives kCannotCreate first, and the bad header accounting gives
    // kInvalidHeader last.
    EXPECT_EQ(sink.messages()[0].text, kCannotCreate);
    EXPECT_EQ(sink.messages().back().text, kInvalidHeader);
}

TEST_F(LogoFileIo, PictureOfSizeZeroIsDroppedSilently)
{
    // An image record with no picture is 44 bytes: a 40-byte head and a zero size, matching the
    // image length given.
    const auto empty = test::ImageRecordBytes({});
    const auto file = test::LogoFileBytes({empty, test::TextRecordBytes("X")}, 143, 44);
    const LogoReadResult read = ReadLogoFileBytes(file.data(), file.size());
    ASSERT_EQ(read.status, LogoReadStatus::Opened);
    ASSERT_EQ(read.objects.size(), 1u);
    // Only the text survives, and the empty image is dropped without any message.
    EXPECT_STREQ(read.objects[0]->GetRuntimeClass(), "CObText");
    EXPECT_TRUE(sink.messages().empty());
}

TEST_F(LogoFileIo, PictureLongerThanTheFileIsATruncatedFile)
{
    auto image = test::ImageRecordBytes(test::PictureBytes(2, 2));
    const auto size = static_cast<std::uint32_t>(image.size());
    auto file = test::LogoFileBytes({test::TextRecordBytes("A"), image}, 143, size);
    // 64 + 143 skips the header and the text record, and +40 reaches the image's picture size
    // field.
    writeLe32(file.data() + 64 + 143 + 40, 0xFFFFFFF0u);  // announces ~4 GiB
    const LogoReadResult read = ReadLogoFileBytes(file.data(), file.size());
    EXPECT_EQ(read.status, LogoReadStatus::Truncated);
    // The text read before the bad picture is not kept. A truncated file yields no objects.
    EXPECT_TRUE(read.objects.empty());
}

TEST_F(LogoFileIo, LyingPictureHeadersDoNotHurtDrawing)
{
    auto picture = test::PictureBytes(2, 2);
    // Offsets 18 and 22 hold the picture's width and height. The pixel data is still for 2 x 2.
    writeLe32(picture.data() + 18, 100000);  // width
    writeLe32(picture.data() + 22, 100000);  // height
    // No text, and the image length is the 44-byte record head plus the picture, so the file
    // itself is consistent.
    const auto file = test::LogoFileBytes({test::ImageRecordBytes(picture)}, 0,
                                          static_cast<std::uint32_t>(44 + picture.size()));
    const LogoReadResult read = ReadLogoFileBytes(file.data(), file.size());
    ASSERT_EQ(read.objects.size(), 1u);
    const QImage before = canvas.image;
    // Draw returns 0 yet leaves the canvas exactly as it was.
    EXPECT_EQ(read.objects[0]->Draw(canvas.device), 0);
    EXPECT_EQ(canvas.image, before);  // nothing sound to draw
}

}  // namespace
}  // namespace vrn
