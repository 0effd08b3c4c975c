/*
 * Converts between a logo (header plus objects) and a JSON description of it. LogoToJson walks the
 * objects back-most first and emits text and image objects. It names each image through the
 * caller's callback and lists the pictures beside the JSON. ComposeLogo goes the other way:
 * FieldReader checks each field's JSON type and range, refuses unknown fields, and keeps only the
 * first error in one shared string. ComposeText and ComposeImage then build the objects,
 * substituting template values into texts and picture paths and loading pictures through the
 * caller's loader. Any error leaves the composed object list empty.
 */
#include "logo/LogoJson.h"

#include "logo/ObImage.h"
#include "logo/ObText.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace vrn {
namespace {

// Upper bound for the logo's width and height, both of which must be at least 1.
constexpr int kMaxLogoSide = 4096;
// Upper bound accepted for a font's escapement; negative escapements are refused.
constexpr std::int32_t kMaxEscapement = 3590;
// Grid colour used when the grid object has no colour field.
constexpr std::uint32_t kDefaultGridColour = 0x00FFFF00;
// Grid spacing used for x and y when either is absent.
constexpr std::uint16_t kDefaultGridSpacing = 100;

// What a new object of the editor carries, with its settings as a fresh installation has
// them: line width 1, drawing mode 1 (transparency), fill byte 20 for texts and 127 for
// pictures. A text's drawing mode is reset to 0 whenever it is drawn, so texts the editor
// saves carry 0.
ElementRecord NewObjectRecord(std::uint16_t type)
{
    ElementRecord record;
    record.type = type;
    record.lineWidth = 1;
    record.drawMode = type == OBJ_TEXT ? 0 : 1;
    record.fillPattern = type == OBJ_TEXT ? 20 : 127;
    record.backColour = kWhite;
    return record;
}

QString ColourText(std::uint32_t colour)
{
    // Upper-case hex padded to eight digits: 255 gives "0x000000FF", and 0x00FFFF00 gives
    // "0x00FFFF00".
    return QStringLiteral("0x") + QString::number(colour, 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

QString HexOf(const std::uint8_t* data, std::size_t size)
{
    // Two lower-case hex digits per byte, so three bytes give a six-character string.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).toHex());
}

QJsonObject RectJson(const LogoRect& rect)
{
    return {{"left", rect.left}, {"top", rect.top}, {"right", rect.right}, {"bottom", rect.bottom}};
}

// The fields of the element record that the JSON does not show elsewhere (the type becomes
// "type", the rectangle "box" or "rect").
void PutElementFields(const ElementRecord& record, QJsonObject& json)
{
    json.insert("drawMode", record.drawMode);
    json.insert("penStyle", record.penStyle);
    json.insert("lineWidth", record.lineWidth);
    json.insert("reserved1", record.reserved1);
    json.insert("reserved2", record.reserved2);
    json.insert("fillPattern", record.fillPattern);
    json.insert("rotation", record.rotation);
    json.insert("lineColour", ColourText(record.lineColour));
    json.insert("backColour", ColourText(record.backColour));
    json.insert("textColour", ColourText(record.textColour));
}

// The face field up to its last non-zero byte: the name, and whatever a font dialog left
// behind its terminator, which the file keeps.
std::size_t UsedFaceBytes(const LogFont& font)
{
    // Trailing zero bytes are trimmed from the end. A field holding "Arial" followed only by zeros
    // gives 5, while a stray byte left after the terminator keeps everything up to it.
    std::size_t used = font.faceName.size();
    while (used > 0 && font.faceName[used - 1] == 0)
        --used;
    return used;
}

QJsonObject FontJson(const LogFont& font)
{
    // The face bytes are decoded in the code page chosen by the font's own charSet.
    const CodePage page = TextCodePage(font.charSet);
    return {
        {"height", font.height},
        {"width", font.width},
        {"escapement", font.escapement},
        {"orientation", font.orientation},
        {"weight", font.weight},
        {"italic", font.italic},
        {"underline", font.underline},
        {"strikeOut", font.strikeOut},
        {"charSet", font.charSet},
        {"outPrecision", font.outPrecision},
        {"clipPrecision", font.clipPrecision},
        {"quality", font.quality},
        {"pitchAndFamily", font.pitchAndFamily},
        {"face", QString::fromStdString(BytesToUtf8(page, font.faceBytes()))},
        {"faceHex", HexOf(font.faceName.data(), UsedFaceBytes(font))},
    };
}

QJsonObject TextJson(const CObText& text)
{
    const CodePage page = TextCodePage(text.font().charSet);
    QJsonObject json{
        {"type", "text"},
        {"box", RectJson(text.textBox())},
        {"text", EscapeTemplateText(QString::fromStdString(BytesToUtf8(page, text.text())))},
        {"textHex", HexOf(reinterpret_cast<const std::uint8_t*>(text.text().data()), text.text().size())},
        {"font", FontJson(text.font())},
    };
    PutElementFields(text.record(), json);
    return json;
}

QJsonObject ImageJson(const CObImage& image, const QString& pictureName)
{
    QJsonObject json{{"type", "image"}, {"rect", RectJson(image.rect())}, {"picture", pictureName}};
    PutElementFields(image.record(), json);
    return json;
}

// Reads the fields of one JSON object with their ranges. The first fault is kept, prefixed
// with where it was found, and every later read gives its fallback.
class FieldReader {
public:
    // `error` is held by reference and shared with the caller and with every nested reader, so one
    // fault anywhere makes every reader fail from then on.
    FieldReader(const QJsonObject& object, QString place, QString& error, QString keyPrefix = {})
        : object_(object), place_(std::move(place)), prefix_(std::move(keyPrefix)), error_(error)
    {
    }

    bool failed() const { return !error_.isEmpty(); }
    bool has(const char* key) const { return object_.contains(QLatin1String(key)); }

    // Only the first message is kept; later faults are ignored.
    void fail(const QString& message)
    {
        if (error_.isEmpty())
            error_ = place_ + QStringLiteral(": ") + message;
    }

    // A whole number from `min` to `max`; `fallback` when the field is absent.
    std::int64_t integer(const char* key, std::int64_t min, std::int64_t max, std::int64_t fallback)
    {
        // Once any fault is recorded, reads return their fallbacks without checking the value.
        if (!has(key) || failed())
            return fallback;
        const QJsonValue value = object_.value(QLatin1String(key));
        const double number = value.toDouble();
        // JSON numbers arrive as doubles, so a fractional value such as 1.5 is refused by the
        // floor test. A value like 70000 fails a 0..0xFFFF range.
        if (!value.isDouble() || std::floor(number) != number || number < static_cast<double>(min) ||
            number > static_cast<double>(max)) {
            fail(QStringLiteral("%1 wants a whole number from %2 to %3").arg(name(key)).arg(min).arg(max));
            return fallback;
        }
        return static_cast<std::int64_t>(number);
    }

    std::int64_t required(const char* key, std::int64_t min, std::int64_t max)
    {
        // A missing field records the fault, and integer then returns `min` as the placeholder
        // value.
        if (!has(key))
            fail(QStringLiteral("%1 is missing").arg(name(key)));
        return integer(key, min, max, min);
    }

    // "0x00BBGGRR" or a number.
    std::uint32_t colour(const char* key, std::uint32_t fallback)
    {
        if (!has(key) || failed())
            return fallback;
        const QJsonValue value = object_.value(QLatin1String(key));
        // A numeric colour goes through the integer range 0..0xFFFFFFFF.
        if (value.isDouble())
            return static_cast<std::uint32_t>(integer(key, 0, 0xFFFFFFFFLL, fallback));
        const QString text = value.toString();
        bool ok = false;
        // At most ten characters means at most eight hex digits, so the value fits 32 bits. A bare
        // "0x" parses an empty string, sets ok to false and fails.
        const qulonglong parsed = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) && text.size() <= 10
                                      ? text.mid(2).toULongLong(&ok, 16)
                                      : 0;
        if (!ok) {
            fail(QStringLiteral("%1 wants a colour as \"0x00BBGGRR\"").arg(name(key)));
            return fallback;
        }
        return static_cast<std::uint32_t>(parsed);
    }

    // Null when absent.
    std::optional<QString> string(const char* key)
    {
        if (!has(key) || failed())
            return std::nullopt;
        const QJsonValue value = object_.value(QLatin1String(key));
        if (!value.isString()) {
            fail(QStringLiteral("%1 wants a string").arg(name(key)));
            return std::nullopt;
        }
        return value.toString();
    }

    // Bytes written as hexadecimal digits; null when absent.
    std::optional<std::string> hex(const char* key, std::size_t maxBytes)
    {
        const std::optional<QString> text = string(key);
        if (!text)
            return std::nullopt;
        // Accepts an even count of hex digits only; the empty string matches and gives zero bytes.
        static const QRegularExpression digits(QStringLiteral("^([0-9A-Fa-f]{2})*$"));
        // The string length is capped at two characters per allowed byte.
        if (!digits.match(*text).hasMatch() || static_cast<std::size_t>(text->size()) > 2 * maxBytes) {
            fail(QStringLiteral("%1 wants at most %2 bytes as pairs of hexadecimal digits").arg(name(key)).arg(maxBytes));
            return std::nullopt;
        }
        return QByteArray::fromHex(text->toLatin1()).toStdString();
    }

    QJsonObject object(const char* key)
    {
        if (!has(key) || failed())
            return {};
        const QJsonValue value = object_.value(QLatin1String(key));
        // A value that is not an object records the fault, and toObject then returns an empty
        // object.
        if (!value.isObject())
            fail(QStringLiteral("%1 wants an object").arg(name(key)));
        return value.toObject();
    }

    // A reader for the object under `key`, reporting its fields as "key.field".
    FieldReader nested(const char* key, QJsonObject& storage)
    {
        // `storage` is filled first because the nested reader keeps only a reference to it; the
        // caller's storage must outlive that reader.
        storage = object(key);
        return FieldReader(storage, place_, error_, prefix_ + QLatin1String(key) + QLatin1Char('.'));
    }

    // Refuses fields the format does not know: a misspelt field would otherwise be dropped
    // without a word and its default used instead.
    void allowOnly(const std::vector<const char*>& known)
    {
        QSet<QString> names;
        for (const char* key : known)
            names.insert(QLatin1String(key));
        // Only this object's own keys are checked; nested objects are checked by their own
        // readers.
        for (auto it = object_.begin(); it != object_.end(); ++it)
            if (!names.contains(it.key()))
                fail(QStringLiteral("unknown field %1").arg(prefix_ + it.key()));
    }

private:
    QString name(const char* key) const { return prefix_ + QLatin1String(key); }

    const QJsonObject& object_;
    QString place_;
    QString prefix_;
    QString& error_;
};

constexpr std::int64_t kI32Min = INT32_MIN;
constexpr std::int64_t kI32Max = INT32_MAX;

// Absent fields keep the record's current values, so the NewObjectRecord defaults survive unless
// the JSON overrides them.
void ReadElementFields(FieldReader& fields, ElementRecord& record)
{
    record.drawMode = static_cast<std::uint16_t>(fields.integer("drawMode", 0, 0xFFFF, record.drawMode));
    record.penStyle = static_cast<std::uint8_t>(fields.integer("penStyle", 0, 0xFF, record.penStyle));
    record.lineWidth = static_cast<std::uint16_t>(fields.integer("lineWidth", 0, 0xFFFF, record.lineWidth));
    record.reserved1 = static_cast<std::uint8_t>(fields.integer("reserved1", 0, 0xFF, record.reserved1));
    record.reserved2 = static_cast<std::uint8_t>(fields.integer("reserved2", 0, 0xFF, record.reserved2));
    record.fillPattern = static_cast<std::uint8_t>(fields.integer("fillPattern", 0, 0xFF, record.fillPattern));
    record.rotation = static_cast<std::uint16_t>(fields.integer("rotation", 0, 0xFFFF, record.rotation));
    record.lineColour = fields.colour("lineColour", record.lineColour);
    record.textColour = fields.colour("textColour", record.textColour);
    // Every object the editor holds has a white background, whatever its record said, so a
    // different value could not survive a save.
    if (fields.colour("backColour", kWhite) != kWhite)
        fields.fail(QStringLiteral("backColour is always 0x00FFFFFF"));
}

// The fields every object has, with those of its kind.
std::vector<const char*> ObjectFields(std::initializer_list<const char*> ownFields)
{
    // Every field that is valid on any object, to which each kind appends its own.
    std::vector<const char*> fields{"type",        "drawMode", "penStyle",   "lineWidth",  "reserved1", "reserved2",
                                    "fillPattern", "rotation", "lineColour", "backColour", "textColour"};
    fields.insert(fields.end(), ownFields);
    return fields;
}

// A rectangle given whole, or only by its left edge and the edge `anchorY` ("top" or
// "bottom"), the rest to be worked out. Null when only those two are given; `anchor` holds
// them either way.
std::optional<LogoRect> ReadRect(FieldReader& fields, const char* key, const char* anchorY, LogoRect& anchor)
{
    QJsonObject storage;
    // The nested reader is built even when the key is absent; it then reads an empty object, and
    // its required fields fail only after the missing-key fault is already held.
    FieldReader rect = fields.nested(key, storage);
    if (!fields.has(key)) {
        fields.fail(QStringLiteral("%1 is missing").arg(QLatin1String(key)));
        return std::nullopt;
    }
    rect.allowOnly({"left", "top", "right", "bottom"});
    const char* otherY = std::strcmp(anchorY, "top") == 0 ? "bottom" : "top";
    // Example: {"left":10,"bottom":50} for a text box is anchor-only and gives null with anchor
    // 10/50. A box with left, bottom and right but no top is not anchor-only, so it fails with
    // "box.top is missing".
    const bool anchorOnly = !rect.has(otherY) && !rect.has("right");
    anchor.left = static_cast<std::int32_t>(rect.required("left", kI32Min, kI32Max));
    // Both vertical edges of the anchor take the one edge that was given.
    anchor.top = anchor.bottom = static_cast<std::int32_t>(rect.required(anchorY, kI32Min, kI32Max));
    if (anchorOnly)
        return std::nullopt;
    LogoRect whole;
    whole.left = anchor.left;
    // When anchorY is "top" this reads that same field again, so top is required either way.
    whole.top = static_cast<std::int32_t>(rect.required("top", kI32Min, kI32Max));
    whole.right = static_cast<std::int32_t>(rect.required("right", kI32Min, kI32Max));
    whole.bottom = static_cast<std::int32_t>(rect.required("bottom", kI32Min, kI32Max));
    return whole;
}

// Text bytes from a readable and an exact form: "<key>Hex" holds the bytes themselves and wins;
// the readable form, when given beside it, must say the same (`readable` turns bytes into it).
// Without the exact form the readable one is encoded in `page`.
std::optional<std::string> ReadTextField(FieldReader& fields, const char* key, const char* hexKey,
                                         std::size_t maxBytes, CodePage page,
                                         const std::function<QString(const std::string&)>& readable,
                                         bool& exact)
{
    const std::optional<QString> text = fields.string(key);
    const std::optional<std::string> bytes = fields.hex(hexKey, maxBytes);
    // `exact` is set even when the hex form later fails, so callers must check failed() first.
    exact = bytes.has_value();
    if (fields.failed())
        return std::nullopt;
    if (bytes) {
        // The bytes are turned back into readable form with the caller's conversion before
        // comparing, so a textHex edited without its readable form fails here.
        if (text && readable(*bytes) != *text) {
            fields.fail(QStringLiteral("%1 and %2 differ; %2 gives the exact bytes, so leave it out when you edit %1")
                            .arg(QLatin1String(key), QLatin1String(hexKey)));
            return std::nullopt;
        }
        return bytes;
    }
    if (!text)
        return std::nullopt;
    const std::string utf8 = text->toStdString();
    std::string encoded = Utf8ToBytes(page, utf8);
    // Round-tripping through the code page catches characters it cannot hold, which would
    // otherwise be silently replaced.
    if (BytesToUtf8(page, encoded) != utf8) {
        fields.fail(QStringLiteral("%1 has a character %2 cannot hold")
                        .arg(QLatin1String(key), QLatin1String(CodePageName(page))));
        return std::nullopt;
    }
    return encoded;
}

LogFont ReadFont(FieldReader& fields)
{
    QJsonObject storage;
    FieldReader font = fields.nested("font", storage);
    if (!fields.has("font"))
        fields.fail(QStringLiteral("font is missing"));
    font.allowOnly({"height", "width", "escapement", "orientation", "weight", "italic", "underline", "strikeOut",
                    "charSet", "outPrecision", "clipPrecision", "quality", "pitchAndFamily", "face", "faceHex"});
    LogFont result;
    result.height = static_cast<std::int32_t>(font.required("height", kI32Min, kI32Max));
    // Every font field other than height is optional and defaults to 0.
    result.width = static_cast<std::int32_t>(font.integer("width", kI32Min, kI32Max, 0));
    result.escapement = static_cast<std::int32_t>(font.integer("escapement", 0, kMaxEscapement, 0));
    result.orientation = static_cast<std::int32_t>(font.integer("orientation", kI32Min, kI32Max, 0));
    result.weight = static_cast<std::int32_t>(font.integer("weight", kI32Min, kI32Max, 0));
    // The two arrays are parallel: entry i of bytes is filled from key i, each as a 0..255
    // integer.
    std::uint8_t* const bytes[] = {&result.italic,       &result.underline,     &result.strikeOut,
                                   &result.charSet,      &result.outPrecision,  &result.clipPrecision,
                                   &result.quality,      &result.pitchAndFamily};
    const char* const byteKeys[] = {"italic",       "underline",     "strikeOut", "charSet",
                                    "outPrecision", "clipPrecision", "quality",   "pitchAndFamily"};
    for (std::size_t i = 0; i < std::size(byteKeys); ++i)
        *bytes[i] = static_cast<std::uint8_t>(font.integer(byteKeys[i], 0, 0xFF, 0));

    const CodePage page = TextCodePage(result.charSet);
    bool exact = false;
    const std::optional<std::string> face = ReadTextField(
        font, "face", "faceHex", kFaceNameSize, page,
        [page](const std::string& field) {
            // The readable form stops at the first zero byte, so bytes kept after the terminator
            // in faceHex do not disturb the comparison.
            return QString::fromStdString(BytesToUtf8(page, std::string(field.c_str())));
        },
        exact);
    // Without the exact form, the face must leave room for a terminating zero and must hold no
    // zero byte of its own.
    if (face && !exact && (face->size() >= kFaceNameSize || face->find('\0') != std::string::npos))
        font.fail(QStringLiteral("font.face is longer than %1 bytes").arg(kFaceNameSize - 1));
    // Nothing is copied once any fault is recorded.
    if (face && !font.failed())
        std::memcpy(result.faceName.data(), face->data(), face->size());
    return result;
}

QString Quoted(const QString& text, int limit = 24)
{
    return QLatin1Char('"') + (text.size() > limit ? text.left(limit) + QStringLiteral("...") : text) +
           QLatin1Char('"');
}

std::unique_ptr<CObElement> ComposeText(const QJsonObject& json, int number, const TemplateValues& values,
                                        QString& error)
{
    // Only used to label messages: the readable text if it is a string, otherwise textHex.
    const QString shown = json.value(QLatin1String("text")).isString() ? json.value(QLatin1String("text")).toString()
                                                                         : json.value(QLatin1String("textHex")).toString();
    FieldReader fields(json, QStringLiteral("object %1 (text %2)").arg(number).arg(Quoted(shown)), error);
    fields.allowOnly(ObjectFields({"box", "text", "textHex", "font"}));
    // The record starts from a new editor text's defaults, and JSON fields override them.
    ElementRecord record = NewObjectRecord(OBJ_TEXT);
    ReadElementFields(fields, record);
    const LogFont font = ReadFont(fields);
    LogoRect anchor;
    const std::optional<LogoRect> box = ReadRect(fields, "box", "bottom", anchor);
    // Layout fields are checked before the text is read, so the first reported fault follows field
    // order.
    if (fields.failed())
        return nullptr;

    const CodePage page = TextCodePage(font.charSet);
    bool exact = false;
    const std::optional<std::string> pattern = ReadTextField(
        fields, "text", "textHex", kMaxTextBytes, page,
        [page](const std::string& bytes) { return EscapeTemplateText(QString::fromStdString(BytesToUtf8(page, bytes))); },
        exact);
    if (fields.failed())
        return nullptr;
    if (!pattern) {
        fields.fail(QStringLiteral("text is missing"));
        return nullptr;
    }
    std::string text = *pattern;
    bool replaced = false;
    // The exact form is the stored text itself; placeholders live in the readable one.
    if (!exact) {
        // `replaced` records whether any placeholder was actually filled in.
        if (auto substitutionError = SubstituteTextBytes(page, *pattern, values, text, &replaced)) {
            fields.fail(*substitutionError);
            return nullptr;
        }
    }
    // These checks run on the final bytes, since substitution can make the text empty, longer or
    // include a zero byte.
    if (text.empty())
        fields.fail(QStringLiteral("the text is empty, and the editor keeps no empty text"));
    else if (text.size() > kMaxTextBytes)
        fields.fail(QStringLiteral("the text %1 takes %2 bytes; a text holds at most %3")
                        .arg(Quoted(QString::fromStdString(BytesToUtf8(page, text)), 60))
                        .arg(text.size())
                        .arg(kMaxTextBytes));
    else if (text.find('\0') != std::string::npos)
        fields.fail(QStringLiteral("the text holds a zero byte, where every reader ends it"));
    if (fields.failed())
        return nullptr;

    // A given box is used as is only when nothing was substituted. Otherwise only its left and
    // bottom edges are kept, and the text is laid out again from them.
    if (box && !replaced) {
        record.rect = *box;
        auto object = std::make_unique<CObText>(record);
        std::uint8_t fontBytes[kLogFontSize];
        WriteLogFont(font, fontBytes);
        object->SetProperty(PROP_FONT, std::span<const std::uint8_t>(fontBytes));
        object->SetProperty(PROP_TEXT, std::span<const std::uint8_t>(
                                           reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        return object;
    }
    // As the editor places a new text: the anchor is the bottom-left corner, and laying the
    // text out gives the rest of its box.
    const std::int32_t bottom = box ? box->bottom : anchor.bottom;
    const std::int32_t left = box ? box->left : anchor.left;
    // A zero-size box at the bottom-left anchor, which ReplaceText then grows to fit the text.
    record.rect = {left, bottom, left, bottom};
    auto object = std::make_unique<CObText>(record, &font);
    object->ReplaceText(DrawDevice{}, text);
    return object;
}

std::unique_ptr<CObElement> ComposeImage(const QJsonObject& json, int number, const TemplateValues& values,
                                         const PictureLoader& loadPicture, QString& error)
{
    const QString pattern = json.value(QLatin1String("picture")).toString();
    FieldReader fields(json, QStringLiteral("object %1 (image %2)").arg(number).arg(Quoted(pattern, 60)), error);
    fields.allowOnly(ObjectFields({"rect", "picture"}));
    ElementRecord record = NewObjectRecord(OBJ_IMAGE);
    ReadElementFields(fields, record);
    // Only 0, 90, 180 and 270 pass; 45 fails the modulo test, and 360 fails the bound.
    if (record.rotation % 90 != 0 || record.rotation > 270)
        fields.fail(QStringLiteral("rotation wants 0, 90, 180 or 270"));
    LogoRect anchor;
    const std::optional<LogoRect> rect = ReadRect(fields, "rect", "top", anchor);
    // The picture field is read here only to check its type and presence; the path itself comes
    // from the raw value read for the label.
    if (!fields.string("picture") && !fields.failed())
        fields.fail(QStringLiteral("picture is missing"));
    if (fields.failed())
        return nullptr;

    QString path;
    // The picture path may hold placeholders, which are filled in from the template values.
    if (auto pathError = SubstitutePath(pattern, values, path)) {
        fields.fail(*pathError);
        return nullptr;
    }
    QString loadError;
    Bitmap picture = loadPicture(path, loadError);
    if (picture.empty()) {
        // The loader's own message is preferred; a generic one is used only when it left the
        // message empty.
        fields.fail(loadError.isEmpty() ? QStringLiteral("cannot read %1").arg(path) : loadError);
        return nullptr;
    }
    if (PictureToImage(picture).isNull()) {
        fields.fail(QStringLiteral("%1 is not a picture a logo can show").arg(path));
        return nullptr;
    }
    LogoRect placed = anchor;
    if (rect) {
        placed = *rect;
    } else {
        // Its own size, as the editor inserts a picture that is not fitted to the sheet.
        const BitmapHeader header = ReadBitmapHeader(picture);
        placed.right = anchor.left + header.width;
        // The absolute value gives a negative bitmap height the same size. Anchor (10,20) with a
        // 64 by -32 picture gives right 74 and bottom 52.
        placed.bottom = anchor.top + std::abs(header.height);
    }
    record.rect = placed;
    auto object = std::make_unique<CObImage>(record);
    object->PrepareImage(std::move(picture), placed);
    return object;
}

bool ReadHeader(FieldReader& fields, LogoHeader& header)
{
    fields.allowOnly({"format", "version", "width", "height", "margins", "grid", "reserved", "objects"});
    // Format and version are optional, but when present they must match exactly.
    if (const auto format = fields.string("format"); format && *format != QLatin1String(kLogoJsonFormat))
        fields.fail(QStringLiteral("format is \"%1\", not \"%2\"").arg(*format, QLatin1String(kLogoJsonFormat)));
    if (fields.has("version") && fields.integer("version", 0, kI32Max, 0) != kLogoJsonVersion)
        fields.fail(QStringLiteral("version wants %1: this vrnl reads no other").arg(kLogoJsonVersion));
    // The magic is always set, since the JSON does not carry it.
    header.setMagic();
    header.width = static_cast<std::uint16_t>(fields.required("width", 1, kMaxLogoSide));
    header.height = static_cast<std::uint16_t>(fields.required("height", 1, kMaxLogoSide));

    QJsonObject marginStorage;
    // Absent margins read as an empty object, so all four default to 0.
    FieldReader margins = fields.nested("margins", marginStorage);
    margins.allowOnly({"left", "top", "right", "bottom"});
    header.leftMargin = static_cast<std::uint32_t>(margins.integer("left", 0, 0xFFFFFFFFLL, 0));
    header.topMargin = static_cast<std::uint32_t>(margins.integer("top", 0, 0xFFFFFFFFLL, 0));
    header.rightMargin = static_cast<std::uint32_t>(margins.integer("right", 0, 0xFFFFFFFFLL, 0));
    header.bottomMargin = static_cast<std::uint32_t>(margins.integer("bottom", 0, 0xFFFFFFFFLL, 0));

    QJsonObject gridStorage;
    FieldReader grid = fields.nested("grid", gridStorage);
    grid.allowOnly({"style", "colour", "x", "y"});
    header.gridStyle = static_cast<std::uint16_t>(grid.integer("style", 0, 0xFFFF, 0));
    header.gridColour = grid.colour("colour", kDefaultGridColour);
    header.gridX = static_cast<std::uint16_t>(grid.integer("x", 0, 0xFFFF, kDefaultGridSpacing));
    header.gridY = static_cast<std::uint16_t>(grid.integer("y", 0, 0xFFFF, kDefaultGridSpacing));

    // Absent reserved bytes keep the header's own. When present they must fill the field exactly:
    // a longer value already fails in hex, and a shorter one fails here.
    if (const auto reserved = fields.hex("reserved", header.reserved.size())) {
        if (reserved->size() != header.reserved.size())
            fields.fail(QStringLiteral("reserved wants %1 bytes").arg(header.reserved.size()));
        else
            std::memcpy(header.reserved.data(), reserved->data(), reserved->size());
    }
    return !fields.failed();
}

}  // namespace

LogoJsonDump LogoToJson(const LogoHeader& header, std::span<const CObElement* const> objects,
                        const std::function<QString(int number)>& pictureName)
{
    LogoJsonDump dump;
    QJsonArray list;
    int number = 0;
    // Walks back-most first. `number` counts every entry, including ones that are neither a text
    // nor an image, before it is passed to pictureName.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        ++number;
        if (const auto* text = dynamic_cast<const CObText*>(*it)) {
            list.append(TextJson(*text));
        } else if (const auto* image = dynamic_cast<const CObImage*>(*it)) {
            const QString name = pictureName(number);
            list.append(ImageJson(*image, name));
            // The stored pointer points into the image object, so the dump is valid only while the
            // objects live.
            dump.pictures.push_back({name, &image->picture()});
        }
    }
    dump.json = QJsonObject{
        {"format", kLogoJsonFormat},
        {"version", kLogoJsonVersion},
        {"width", header.width},
        {"height", header.height},
        {"margins", QJsonObject{{"left", qint64(header.leftMargin)},
                                {"top", qint64(header.topMargin)},
                                {"right", qint64(header.rightMargin)},
                                {"bottom", qint64(header.bottomMargin)}}},
        {"grid", QJsonObject{{"style", header.gridStyle},
                             {"colour", ColourText(header.gridColour)},
                             {"x", header.gridX},
                             {"y", header.gridY}}},
        {"reserved", HexOf(header.reserved.data(), header.reserved.size())},
        {"objects", list},
    };
    return dump;
}

ComposedLogo ComposeLogo(const QJsonObject& json, const TemplateValues& values, const PictureLoader& loadPicture)
{
    ComposedLogo composed;
    FieldReader fields(json, QStringLiteral("logo"), composed.error);
    // A header fault stops composing before any object is read.
    if (!ReadHeader(fields, composed.header))
        return composed;
    const QJsonValue objects = json.value(QLatin1String("objects"));
    if (!objects.isArray()) {
        fields.fail(QStringLiteral("objects wants a list of objects, back-most first"));
        return composed;
    }
    LogoObjectList backToFront;
    int number = 0;
    for (const QJsonValue& value : objects.toArray()) {
        ++number;
        // A non-object entry becomes an empty object, whose empty type takes the unknown-type
        // branch.
        const QJsonObject object = value.toObject();
        const QString type = object.value(QLatin1String("type")).toString();
        std::unique_ptr<CObElement> made;
        if (type == QLatin1String("text"))
            made = ComposeText(object, number, values, composed.error);
        else if (type == QLatin1String("image"))
            made = ComposeImage(object, number, values, loadPicture, composed.error);
        else
            composed.error = QStringLiteral("object %1: type wants \"text\" or \"image\"").arg(number);
        // `made` is null exactly when a fault was recorded, so the first bad object ends composing
        // with no objects.
        if (!made) {
            composed.objects.clear();
            return composed;
        }
        backToFront.push_back(std::move(made));
    }
    // The JSON lists objects back-most first; reversing gives the front-most-first list the
    // document keeps.
    std::move(backToFront.rbegin(), backToFront.rend(), std::back_inserter(composed.objects));
    return composed;
}

}  // namespace vrn
