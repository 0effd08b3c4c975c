// The tool's readers over bytes and over files, including files that lie about themselves.
#include "logo/LogoFile.h"

#include "LogoTestFiles.h"
#include "platform/Endian.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QFile>

#include <array>
#include <vector>

namespace vrn {
namespace {

using test::ImageRecordBytes;
using test::LogoFileBytes;
using test::PictureBytes;
using test::TextRecordBytes;

int Count(const std::vector<std::uint8_t>& file)
{
    std::array<std::uint8_t, kLogoHeaderSize> header{};
    return CountLogoObjects(file.data(), file.size(), header.data());
}

int Index(const std::vector<std::uint8_t>& file, std::vector<LogoObjectEntry>& entries,
          ByteBlock& records)
{
    return IndexLogoObjects(file.data(), file.size(), entries, records);
}

TEST(LogoFileReaders, CountAndIndexTextAndImageRecordsInFileOrder)
{
    const auto picture = PictureBytes(2, 2);
    const auto file = LogoFileBytes({TextRecordBytes("AB"), ImageRecordBytes(picture),
                                     TextRecordBytes("C")},
                                    2 * 143, static_cast<std::uint32_t>(44 + picture.size()));
    std::array<std::uint8_t, kLogoHeaderSize> header{};
    EXPECT_EQ(CountLogoObjects(file.data(), file.size(), header.data()), 3);
    EXPECT_TRUE(std::equal(header.begin(), header.end(), file.begin()));

    std::vector<LogoObjectEntry> entries(3);
    ByteBlock records;
    ASSERT_EQ(Index(file, entries, records), 3);
    ASSERT_EQ(records.size(), file.size() - kLogoHeaderSize);
    EXPECT_EQ(entries[0].record, 0u);
    EXPECT_EQ(entries[0].data, 40u);
    EXPECT_EQ(entries[0].picture, 0u);
    EXPECT_EQ(entries[1].record, 143u);
    EXPECT_EQ(entries[1].data, 183u);
    EXPECT_EQ(entries[1].picture, 187u);
    EXPECT_EQ(entries[1].pictureSize, picture.size());
    EXPECT_EQ(entries[2].record, 143u + 44 + picture.size());
    EXPECT_EQ(readLe16(records.data() + entries[1].record), OBJ_IMAGE);
    EXPECT_EQ(readLe16(records.data() + entries[1].picture), 0x4D42);
    const TextTail tail = ReadTextTail(records.data() + entries[2].data);
    EXPECT_EQ(tail.countedText(), "C");
}

// A skipped record does not reduce either length, yet its 40 bytes are part of the data that
// the lengths describe; the walk then always runs past the end, so both readers refuse such a
// file (the editor's reader, which keeps what it read, is tested with the objects).
TEST(LogoFileReaders, SkippedRecordsLeaveTheWalkShortOfData)
{
    auto other = TextRecordBytes("", {0, 0, 1, 1}, 0x1234);
    other.resize(kElementRecordSize);
    const auto picture = PictureBytes(1, 1);
    const auto image = ImageRecordBytes(picture);
    const std::vector<std::vector<std::uint8_t>> files = {
        LogoFileBytes({other, TextRecordBytes("AB")}, 143 + 40, 0),
        LogoFileBytes({image, other}, 0, static_cast<std::uint32_t>(image.size() + 40)),
        LogoFileBytes({TextRecordBytes("A"), image}, 143 + 40,
                      static_cast<std::uint32_t>(image.size() - 40)),
    };
    for (const auto& file : files) {
        EXPECT_EQ(Count(file), 0);
        std::vector<LogoObjectEntry> entries(4);
        ByteBlock records;
        EXPECT_EQ(Index(file, entries, records), 0);
    }
}

struct HostileCase {
    const char* name;
    std::vector<std::uint8_t> file;
};

std::vector<HostileCase> HostileFiles()
{
    const auto picture = PictureBytes(2, 2);
    const auto image = ImageRecordBytes(picture);
    const auto goodText = TextRecordBytes("AB");
    std::vector<HostileCase> cases;

    auto longer = LogoFileBytes({goodText}, 143, 0);
    longer.push_back(0);
    cases.push_back({"one byte longer than announced", longer});

    auto magic = LogoFileBytes({goodText}, 143, 0);
    magic[19] = '1';
    cases.push_back({"magic differs in one character", magic});

    cases.push_back({"shorter than a header", std::vector<std::uint8_t>(63, 0)});
    cases.push_back({"empty", {}});

    // Lengths that overflow 32 bits when added: 64 + 0xFFFFFFFF + 0x90 wraps to the size.
    auto wrap = LogoFileBytes({goodText}, 0xFFFFFFFFu, 0x90);
    cases.push_back({"lengths that overflow", wrap});

    // The picture size is larger than the rest of the file while the lengths add up.
    auto liar = LogoFileBytes({image}, 0, static_cast<std::uint32_t>(image.size()));
    writeLe32(liar.data() + 64 + 40, 0x7FFFFFF0u);
    cases.push_back({"picture size larger than the file", liar});

    // Text length announces a record but only 100 bytes of it are there.
    auto shortText = LogoFileBytes({goodText}, 100, 0);
    shortText.resize(64 + 100);
    cases.push_back({"text record past the end", shortText});

    // Image length not a whole number of records: the walk wraps the length and runs off.
    auto wrapImage = LogoFileBytes({image, goodText}, 0,
                                   static_cast<std::uint32_t>(image.size() + 143));
    cases.push_back({"image length covering a text record", wrapImage});

    // Only empty lengths: no records at all.
    cases.push_back({"no records", LogoFileBytes({}, 0, 0)});
    return cases;
}

TEST(LogoFileReaders, HostileFilesGiveNoObjectsAndNoRecords)
{
    for (const HostileCase& hostile : HostileFiles()) {
        SCOPED_TRACE(hostile.name);
        EXPECT_EQ(Count(hostile.file), 0);
        std::vector<LogoObjectEntry> entries(8);
        ByteBlock records;
        EXPECT_EQ(Index(hostile.file, entries, records), 0);
        EXPECT_TRUE(records.empty());
    }
}

TEST(LogoFileReaders, IndexFailsWhenMoreRecordsThanEntries)
{
    const auto file = LogoFileBytes({TextRecordBytes("A"), TextRecordBytes("B")}, 286, 0);
    std::vector<LogoObjectEntry> entries(1);
    ByteBlock records;
    EXPECT_EQ(Index(file, entries, records), 0);
    EXPECT_TRUE(records.empty());
    entries.resize(2);
    EXPECT_EQ(Index(file, entries, records), 2);
}

TEST(LogoFileReaders, ReadFromDiskLikeFromMemory)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("logo.qlf");
    const auto file = LogoFileBytes({TextRecordBytes("AB")}, 143, 0);
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<qint64>(file.size()));
    out.close();

    const QByteArray local = path.toLocal8Bit();
    std::array<std::uint8_t, kLogoHeaderSize> header{};
    EXPECT_EQ(CountLogoObjects(local.constData(), header.data()), 1);
    std::vector<LogoObjectEntry> entries(1);
    ByteBlock records;
    EXPECT_EQ(IndexLogoObjects(local.constData(), entries, records), 1);
    EXPECT_EQ(records.size(), 143u);

    EXPECT_EQ(CountLogoObjects("", header.data()), 0);
    EXPECT_EQ(CountLogoObjects(dir.filePath("missing.qlf").toLocal8Bit().constData(),
                               header.data()), 0);
}

}  // namespace
}  // namespace vrn
