#pragma once
// The editor's side of the logo file: writing a document's objects and reading a file back
// into objects. Object lists are front-most first, as the document keeps them; the file holds
// them back-most first.

#include "logo/LogoRecords.h"
#include "logo/ObElement.h"

#include <QFileDevice>
#include <QString>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace vrn {

using LogoObjectList = std::vector<std::unique_ptr<CObElement>>;

// The objects of a list as the writer takes them, in the same order.
std::vector<const CObElement*> ObjectPointers(const LogoObjectList& objects);

// Bytes of the records of `type` that a file of these objects holds: 143 per text object
// with a text, 44 + picture size per image object.
std::uint32_t SectionLength(std::span<const CObElement* const> objects, std::uint16_t type);

// The whole file for `header` (its lengths are recomputed) and the objects (front-most first):
// header, then every text object with a text and every image object, back-most first.
std::vector<std::uint8_t> BuildLogoFile(LogoHeader header,
                                        std::span<const CObElement* const> objects);

struct LogoWriteResult {
    bool ok = false;
    QFileDevice::FileError error = QFileDevice::NoError;
};

// Writes the file to a temporary file beside `path` and puts it in place only when all of it
// is written, so a failed save leaves the previous file as it was.
LogoWriteResult WriteLogoFile(const QString& path, const LogoHeader& header,
                              std::span<const CObElement* const> objects);

enum class LogoReadStatus {
    Opened,      // the objects that could be read are in `objects`
    CannotOpen,  // the file cannot be opened ("Cannot open the file." shown)
    Unreadable,  // not a logo file, or its size is not as announced (message shown)
    Truncated,   // a record's tail or picture ends early: the document is not opened; the
                 // caller reports it as the file error it is
};

struct LogoReadResult {
    LogoReadStatus status = LogoReadStatus::Unreadable;
    LogoHeader header;
    LogoObjectList objects;  // front-most first
};

// Reads a logo file as the editor does, with its messages through the message sink: records
// of another type, and text records beyond the text length, are skipped with "Cannot create
// an object..."; image records beyond the image length and pictures of size 0 silently; a
// length left over at the end gives "Could not create some objects due to the invalid file
// header." and the objects read so far stay.
LogoReadResult ReadLogoFile(const QString& path);
// The same over the whole file in memory.
LogoReadResult ReadLogoFileBytes(const std::uint8_t* file, std::size_t size);

}  // namespace vrn
