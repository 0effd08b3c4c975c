/*
 * Writes a document's objects into the logo file format and reads such a file back into objects.
 * Every write goes through WriteLogo, which recomputes the header's two section lengths with
 * SectionLength, writes the header, and then serializes the objects in reverse list order.
 * BuildLogoFile runs WriteLogo into memory, and WriteLogoFile runs it into a QSaveFile through
 * SaveFileWriter. Reading first checks the header's magic and the size it announces. It then steps
 * a LogoRecordWalker and an ArchiveReader over the same record section and reverses what it loaded
 * into front-most-first order. All user messages go out through Show.
 */
#include "logo/LogoFileIo.h"

#include "logo/LogoFile.h"
#include "logo/LogoMessages.h"
#include "logo/ObImage.h"
#include "logo/ObText.h"
#include "logo/ObjectRegistry.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace vrn {
namespace {

constexpr const char* kCannotOpen = QT_TRANSLATE_NOOP("EditorMessages", "Cannot open the file.");
constexpr const char* kUnreadable =
    QT_TRANSLATE_NOOP("EditorMessages",
                      "The specified image file cannot be read.\nThe file may be corrupted, or the image format "
                      "may not be supported.");
constexpr const char* kCannotCreateObject = QT_TRANSLATE_NOOP(
    "EditorMessages", "Cannot create an object.  Restart \nWindows system and read the logo file again.");
constexpr const char* kInvalidHeader =
    QT_TRANSLATE_NOOP("EditorMessages", "Could not create some objects due to the invalid file header.");

void Show(const char* text, MessageIcon icon) { ShowLogoMessage(text, icon); }

// What gets written: text objects with a text, and image objects.
bool IsWritten(const CObElement& object)
{
    // A text object whose text is empty is neither counted in a section length nor serialized.
    if (const auto* text = dynamic_cast<const CObText*>(&object))
        return !text->text().empty();
    // Any element that is neither a text nor an image gives false, so it is left out of the file
    // entirely.
    return dynamic_cast<const CObImage*>(&object) != nullptr;
}

std::uint16_t KindOf(const CObElement& object)
{
    if (dynamic_cast<const CObText*>(&object))
        return OBJ_TEXT;
    if (dynamic_cast<const CObImage*>(&object))
        return OBJ_IMAGE;
    // Any other kind gives 0, which SectionLength compares against the requested type.
    return 0;
}

// Writes the header with recomputed lengths, then the records back-most first.
bool WriteLogo(ArchiveWriter& out, LogoHeader header, std::span<const CObElement* const> objects)
{
    // Both lengths are counted with the same null check and IsWritten test that the loop below
    // applies, so the header counts exactly the objects that get serialized.
    header.textLength = SectionLength(objects, OBJ_TEXT);
    header.imageLength = SectionLength(objects, OBJ_IMAGE);
    std::uint8_t bytes[kLogoHeaderSize];
    WriteLogoHeader(header, bytes);
    if (!out.write(bytes, sizeof bytes))
        return false;
    // Reverse iteration turns the front-most-first list into the file's back-most-first order;
    // null entries are skipped here as they are in SectionLength.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        if (*it && IsWritten(**it) && !(*it)->Serialize(out))
            return false;
    }
    return true;
}

class SaveFileWriter : public ArchiveWriter {
public:
    explicit SaveFileWriter(QSaveFile& file) : file_(file) {}
    // QSaveFile::write may accept fewer bytes than asked, so this loops until the whole buffer is
    // written; a result of zero or less is a failure, which keeps the loop from spinning.
    bool write(const std::uint8_t* data, std::size_t size) override
    {
        std::size_t done = 0;
        while (done < size) {
            const qint64 written = file_.write(reinterpret_cast<const char*>(data + done),
                                               static_cast<qint64>(size - done));
            if (written <= 0)
                return false;
            done += static_cast<std::size_t>(written);
        }
        return true;
    }

private:
    QSaveFile& file_;
};

}  // namespace

std::vector<const CObElement*> ObjectPointers(const LogoObjectList& objects)
{
    std::vector<const CObElement*> pointers;
    pointers.reserve(objects.size());
    for (const auto& object : objects)
        pointers.push_back(object.get());
    return pointers;
}

// Sums each matching object's own record size. For example, a list holding one text with a text,
// one text with an empty text and one image counts only the first object for OBJ_TEXT.
std::uint32_t SectionLength(std::span<const CObElement* const> objects, std::uint16_t type)
{
    std::uint32_t length = 0;
    for (const CObElement* object : objects) {
        if (object && KindOf(*object) == type && IsWritten(*object))
            length += static_cast<std::uint32_t>(object->GetProperty(PROP_RECORD_SIZE));
    }
    return length;
}

std::vector<std::uint8_t> BuildLogoFile(LogoHeader header,
                                        std::span<const CObElement* const> objects)
{
    MemoryArchiveWriter out;
    WriteLogo(out, header, objects);
    return out.bytes();
}

LogoWriteResult WriteLogoFile(const QString& path, const LogoHeader& header,
                              std::span<const CObElement* const> objects)
{
    // QSaveFile writes to a temporary file and replaces `path` only on commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.error()};
    SaveFileWriter out(file);
    // The bytes sit in the file's buffer until the last flush, and QSaveFile::commit puts the
    // file in place even when that flush fails (a full disk): flushed here, where it counts.
    if (!WriteLogo(out, header, objects) || !file.flush()) {
        // The device error is read before cancelWriting discards the temporary file.
        const QFileDevice::FileError error = file.error();
        file.cancelWriting();
        // A failure with no device error, such as an object's Serialize returning false, is
        // reported as WriteError, so ok false never comes with NoError.
        return {false, error == QFileDevice::NoError ? QFileDevice::WriteError : error};
    }
    // The same NoError-to-WriteError mapping applies when the final rename fails.
    if (!file.commit())
        return {false, file.error() == QFileDevice::NoError ? QFileDevice::WriteError
                                                            : file.error()};
    return {true, QFileDevice::NoError};
}

LogoReadResult ReadLogoFileBytes(const std::uint8_t* file, std::size_t size)
{
    LogoReadResult result;
    // A null buffer or one too short for a header returns the default status, Unreadable.
    if (!file || size < kLogoHeaderSize) {
        Show(kUnreadable, MessageIcon::Stop);
        return result;
    }
    result.header = ReadLogoHeader(file);
    // The size check compares the buffer length against the lengths the header announces, so a
    // file with extra or missing bytes is refused before any record is parsed.
    if (!result.header.hasMagic() || !LogoFileSizeMatches(size, result.header)) {
        Show(kUnreadable, MessageIcon::Stop);
        return result;
    }

    const std::uint8_t* section = file + kLogoHeaderSize;
    const std::size_t sectionSize = size - kLogoHeaderSize;
    // The walker decides each record's kind from the header's remaining lengths, while the reader
    // hands out the bytes. Both run over the same section.
    LogoRecordWalker walker(section, sectionSize, result.header);
    ArchiveReader reader(section, sectionSize);
    LogoObjectList loaded;  // file order: back-most first
    while (walker.lengthLeft()) {
        // Checked before walker.next, so the walker never steps into a partial element record.
        if (sectionSize - walker.position() < kElementRecordSize)
            break;  // no whole element record left: the loop ends as on a short read
        const LogoRecordStep step = walker.next();
        // Truncation discards everything: the caller gets no objects at all.
        if (step.kind == LogoRecordKind::Truncated) {
            result.status = LogoReadStatus::Truncated;
            result.objects.clear();
            return result;
        }
        // The element record is consumed for every step, including skipped ones.
        const std::uint8_t* recordBytes = reader.take(kElementRecordSize);
        if (step.kind == LogoRecordKind::Skipped) {
            // Skipped image records are dropped silently; every other skipped kind shows a message
            // and reading continues.
            if (step.type != OBJ_IMAGE)
                Show(kCannotCreateObject, MessageIcon::Exclamation);
            continue;
        }
        const ElementRecord record = ReadElementRecord(recordBytes);
        std::unique_ptr<CObElement> object = CreateObjectFromRecord(record);
        const LoadResult loadResult = object->Serialize(reader);
        // The result's object list is still empty here, because loaded is moved into it only after
        // the loop.
        if (loadResult == LoadResult::Truncated) {
            result.status = LogoReadStatus::Truncated;
            return result;
        }
        if (step.kind == LogoRecordKind::Image) {
            auto& image = static_cast<CObImage&>(*object);
            // An image with a zero-size picture is read but not kept.
            if (image.pictureSize() == 0)
                continue;
            image.PrepareImage({}, record.rect);
        }
        loaded.push_back(std::move(object));
    }
    // Length still left means the loop stopped on a short section before the header's lengths were
    // used up.
    if (walker.lengthLeft())
        Show(kInvalidHeader, MessageIcon::Stop);

    result.objects.reserve(loaded.size());
    // Moving from rbegin to rend turns file order into front-most first.
    std::move(loaded.rbegin(), loaded.rend(), std::back_inserter(result.objects));
    result.status = LogoReadStatus::Opened;
    return result;
}

LogoReadResult ReadLogoFile(const QString& path)
{
    QFile file(path);
    // An empty path is refused without trying to open it.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        Show(kCannotOpen, MessageIcon::Exclamation);
        return {LogoReadStatus::CannotOpen, {}, {}};
    }
    // Validate from the header before reading the rest, so a file that announces gigabytes
    // is refused without reading it.
    const QByteArray head = file.read(kLogoHeaderSize);
    const auto headBytes = reinterpret_cast<const std::uint8_t*>(head.constData());
    // A short header read, a missing magic or a size that disagrees with the header all give
    // Unreadable before the rest of the file is touched.
    if (head.size() != static_cast<qsizetype>(kLogoHeaderSize) || !HasLogoMagic(headBytes) ||
        !LogoFileSizeMatches(static_cast<std::uint64_t>(file.size()),
                             ReadLogoHeader(headBytes))) {
        Show(kUnreadable, MessageIcon::Stop);
        return {};
    }
    // Allocating the announced size can fail, and an empty block is then reported as unreadable.
    ByteBlock whole = ByteBlock::allocate(static_cast<std::size_t>(file.size()));
    if (!whole) {
        Show(kUnreadable, MessageIcon::Stop);
        return {};
    }
    // The header bytes already read are copied to the front of the buffer instead of being read
    // again.
    std::copy(headBytes, headBytes + kLogoHeaderSize, whole.data());
    const qint64 rest = file.size() - static_cast<qint64>(kLogoHeaderSize);
    // A short read of the remainder gives Truncated with no message.
    if (rest > 0 && file.read(reinterpret_cast<char*>(whole.data() + kLogoHeaderSize), rest) != rest)
        return {LogoReadStatus::Truncated, {}, {}};
    return ReadLogoFileBytes(whole.data(), whole.size());
}

}  // namespace vrn
