/*
 * Moves the editor's objects between the selection and the clipboard and decides what a paste
 * offer can give. EncodeTransfer turns selected objects into a transfer block, and DecodeTransfer
 * reads one back with its header fields. PasteSources sorts the offered MIME types into at most
 * one source per kind. ClipboardTextBytes turns another program's text into one line of bytes in a
 * code page.
 */
#include "editor/editing/ClipboardFormats.h"

#include "imaging/qt/PastedPicture.h"
#include "logo/TransferBlock.h"
#include "platform/Endian.h"

#include <QMimeData>

#include <algorithm>

namespace vrn {

const QString kTransferMimeType =
    QStringLiteral("application/x-qt-windows-mime;value=\"%1\"").arg(kTransferFormatName);

QByteArray EncodeTransfer(const std::vector<const CObElement*>& selection)
{
    const ByteBlock block = BuildTransferBlock(selection);
    // An empty block means BuildTransferBlock could not get memory; the empty QByteArray then
    // tells Copy there is nothing to offer.
    if (!block)
        return {};
    return QByteArray(reinterpret_cast<const char*>(block.data()),
                      static_cast<qsizetype>(block.size()));
}

TransferContents DecodeTransfer(const QByteArray& block)
{
    TransferContents contents;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(block.constData());
    const auto size = static_cast<std::size_t>(block.size());
    // Fewer than four bytes hold no count, so count stays 0, which Paste takes as nothing to
    // paste.
    if (size < 4)
        return contents;
    // The header is little-endian: count in bytes 0–3, the first entry's type in bytes 4–7; a
    // 6-byte block gives a count but leaves firstType at 0.
    contents.count = readLe32(bytes);
    if (size >= 8)
        contents.firstType = readLe32(bytes + 4);
    for (auto& object : ReadTransferBlock({bytes, size}))
        if (object->type() != 0)
            contents.objects.push_back(std::move(object));
    return contents;
}

namespace {

bool IsTextFormat(const QString& format)
{
    return format == u"text/plain" || format.startsWith(u"text/plain;");
}

// Which types are pictures is the picture reader's to say; asked one type at a time, so that
// the picture keeps its place in the offer.
bool IsPictureFormat(const QString& format)
{
    QMimeData one;
    // The reader sees an offer holding only this type with a single zero byte, so only the type
    // name decides.
    one.setData(format, QByteArray(1, '\0'));
    return OffersPicture(one);
}

}  // namespace

std::vector<PasteSource> PasteSources(const QStringList& formats)
{
    std::vector<PasteSource> sources;
    auto have = [&](PasteKind kind) {
        return std::any_of(sources.begin(), sources.end(),
                           [kind](const PasteSource& s) { return s.kind == kind; });
    };
    for (const QString& format : formats) {
        PasteKind kind;
        if (format == kTransferMimeType)
            kind = PasteKind::Objects;
        else if (IsTextFormat(format))
            kind = PasteKind::Text;
        else if (IsPictureFormat(format))
            kind = PasteKind::Picture;
        else
            continue;
        // Only the first format of each kind is kept: the offer [text/plain;charset=utf-8,
        // text/plain, image/png] gives Text from the first entry and nothing from the second.
        if (!have(kind))
            sources.push_back({kind, format});
    }
    return sources;
}

std::string ClipboardTextBytes(const QString& text, CodePage page)
{
    QString line;
    line.reserve(text.size());
    for (const QChar c : text)
        if (c.unicode() >= 32)
            line.append(c);
    return Utf8ToBytes(page, line.toStdString());
}

}  // namespace vrn
