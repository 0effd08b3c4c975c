#pragma once
// What the editor puts on the clipboard and what it can take from it: its own objects as the
// object transfer block under a private type named "VARNO QX Color LOGO Editor", plain text,
// and pictures offered by other programs.

#include "logo/ObElement.h"
#include "platform/CodePage.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace vrn {

// The private type. Qt's form for a format registered by name, so that the name is the one
// other editor windows look for on every platform.
extern const QString kTransferMimeType;

// The transfer block of `selection` (most recently selected first); empty when memory for it
// cannot be had.
QByteArray EncodeTransfer(const std::vector<const CObElement*>& selection);

// A transfer block as Paste reads it: the announced count, the first entry's type, and the
// objects of every entry that has a type (entries of type 0 are skipped; reading stops at an
// entry that runs past the block's end).
struct TransferContents {
    std::uint32_t count = 0;
    std::uint32_t firstType = 0;
    std::vector<std::unique_ptr<CObElement>> objects;
};
TransferContents DecodeTransfer(const QByteArray& block);

enum class PasteKind { Objects, Text, Picture };

struct PasteSource {
    PasteKind kind;
    QString format;  // the MIME type to read
};

// What Paste takes from an offer of `formats`, in the offer's order: the private block, the
// plain text, and the first picture (whatever the picture reader takes: BMP, TIFF, PNG ...);
// each at most once, however many spellings of it are offered.
std::vector<PasteSource> PasteSources(const QStringList& formats);
inline bool CanPaste(const QStringList& formats) { return !PasteSources(formats).empty(); }

// Another program's text for a text object: in `page`, without line breaks, tabs or other
// control characters (a text object holds one line).
std::string ClipboardTextBytes(const QString& text, CodePage page);

}  // namespace vrn
