// Logo files as JSON: a file read, turned into JSON text and composed again is the same file;
// boxes the editor would give; placeholders; and everything compose refuses.
#include "logo/LogoJson.h"

#include "logo/ObText.h"

#include "LogoTestFiles.h"
#include "ObjectTestSupport.h"
#include "platform/Endian.h"
#include "platform/MessageSink.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <map>

namespace vrn {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A text record with every field set apart from its default.
Bytes TextRecordWith(const std::string& text, const LogFont& font, LogoRect box, std::uint32_t colour)
{
    // The buffer starts zero-filled at kTextRecordSize, so any byte that neither writer sets stays
    // zero. The element record takes the front and the text tail is written from
    // kElementRecordSize on.
    Bytes bytes(kTextRecordSize, 0);
    ElementRecord record;
    record.type = OBJ_TEXT;
    record.rect = box;
    record.penStyle = 2;
    record.lineWidth = 3;
    record.reserved1 = 0xA5;
    record.fillPattern = 20;
    record.rotation = 7;  // carried unchanged by a text
    record.lineColour = 0x00123456;
    // Compose accepts only one background colour (see the "background" case below), and the round
    // trip needs every record here to compose.
    record.backColour = kWhite;
    record.textColour = colour;
    WriteElementRecord(record, bytes.data());
    WriteTextTail(font, text, bytes.data() + kElementRecordSize);
    return bytes;
}

Bytes ImageRecordWith(const Bytes& picture, LogoRect rect, std::uint16_t rotation, std::uint16_t drawMode)
{
    // The shared helper builds the image record, and then only rotation and draw mode are
    // overwritten in place, little-endian, at their offsets. Every other field keeps the helper's
    // value.
    Bytes bytes = test::ImageRecordBytes(picture, rect);
    writeLe16(bytes.data() + ER_ROTATION, rotation);
    writeLe16(bytes.data() + ER_DRAW_MODE, drawMode);
    return bytes;
}

Bytes FileOf(const std::vector<Bytes>& records)
{
    // Each record's size is added to the text or the image length, chosen by its leading 16-bit
    // type. Any type other than OBJ_TEXT counts as image, so two 143-byte texts and one image give
    // text = 286 and image = that record's size.
    std::uint32_t text = 0, image = 0;
    for (const Bytes& record : records)
        (readLe16(record.data()) == OBJ_TEXT ? text : image) += static_cast<std::uint32_t>(record.size());
    Bytes file = test::LogoFileBytes(records, text, image, 400, 300);
    // These bytes differ from the defaults, so the byte-for-byte comparisons also prove that the
    // JSON carries the header's margin and reserved bytes.
    writeLe32(file.data() + 24, 5);  // a left margin
    file[60] = 0x42;                 // a reserved header byte
    return file;
}

// What vrnl does with the files: the pictures travel by name, the JSON as text.
class LogoJsonTest : public ::testing::Test {
protected:
    void SetUp() override { test::EnsureGuiApp(); }

    // read_ is a member, so the objects whose pointers LogoToJson receives outlive this call. Each
    // picture is copied into pictures_ under the name the dump gave it, for Compose to find later.
    QJsonObject Dump(const Bytes& file)
    {
        // Any message the reader sends during the read is caught here instead of reported, and the
        // test then requires that none came.
        RecordingMessageSink quiet;
        ScopedMessageSink scope(quiet);
        read_ = ReadLogoFileBytes(file.data(), file.size());
        EXPECT_EQ(read_.status, LogoReadStatus::Opened);
        EXPECT_TRUE(quiet.messages().empty());
        // Names are built from the number passed in; the round-trip test expects the first image
        // to be called "p1.bmp".
        const LogoJsonDump dump = LogoToJson(read_.header, ObjectPointers(read_.objects),
                                             [](int n) { return QStringLiteral("p%1.bmp").arg(n); });
        for (const LogoJsonPicture& picture : dump.pictures)
            pictures_[picture.name] = Bytes(picture.picture->data(), picture.picture->data() + picture.picture->size());
        // The JSON goes to text and is parsed back, so compose sees only what survives the text
        // form.
        return QJsonDocument::fromJson(QJsonDocument(dump.json).toJson()).object();
    }

    // Pictures are looked up by path in pictures_. An unknown path sets error to "no picture
    // <path>" and returns an empty Bitmap, which the "missing picture" case expects to see in the
    // refusal.
    ComposedLogo Compose(const QJsonObject& json, const TemplateValues& values = {})
    {
        return ComposeLogo(json, values, [this](const QString& path, QString& error) {
            const auto found = pictures_.find(path);
            if (found == pictures_.end()) {
                error = QStringLiteral("no picture %1").arg(path);
                return Bitmap();
            }
            return ByteBlock::copyOf(found->second.data(), found->second.size());
        });
    }

    // The file is rebuilt from the composed header and objects, so tests can compare it byte for
    // byte with the file that was dumped.
    static Bytes FileBytes(const ComposedLogo& logo)
    {
        return BuildLogoFile(logo.header, ObjectPointers(logo.objects));
    }

    LogoReadResult read_;
    std::map<QString, Bytes> pictures_;
};

// Replaces object `index` of `json` by what `edit` makes of it.
void EditObject(QJsonObject& json, int index, const std::function<void(QJsonObject&)>& edit)
{
    // QJsonObject and QJsonArray hand out copies, so the edited object must be replaced in the
    // array and the array inserted back into json, or the edit is lost.
    QJsonArray objects = json.value("objects").toArray();
    QJsonObject object = objects.at(index).toObject();
    edit(object);
    objects.replace(index, object);
    json.insert("objects", objects);
}

TEST_F(LogoJsonTest, ComposingTheDumpGivesTheSameFile)
{
    LogFont turned = test::ArialFont(-30, 900);
    turned.italic = 1;
    turned.faceName[20] = 0x7E;  // left behind the name by a font dialog; the file keeps it
    LogFont slanted = test::ArialFont(-18, 450);
    LogFont gothic = test::GothicFont(-24);
    gothic.escapement = 2700;
    const Bytes picture = test::PictureBytes(6, 3);
    // Together these cover images turned 90 and 270 with draw modes 1 and 0, italic text,
    // escapements 900, 450 and 2700, a Shift-JIS text with a literal "${", and a last image whose
    // left is greater than its right.
    const std::vector<Bytes> records = {
        ImageRecordWith(picture, {10, 10, 70, 40}, 90, 1),
        TextRecordWith("Turned", turned, {100, 150, 180, 200}, 0x000000FF),
        TextRecordWith("\x93\x58\x95\xDC ${shop}", gothic, {50, 220, 200, 250}, 0x00000000),  // "店舗 ${shop}"
        TextRecordWith("Half way", slanted, {200, 100, 290, 120}, 0x000000FF),
        ImageRecordWith(picture, {300, 200, 250, 150}, 270, 0),
    };
    const Bytes file = FileOf(records);
    const QJsonObject json = Dump(file);
    const ComposedLogo logo = Compose(json);
    ASSERT_TRUE(logo.ok()) << qPrintable(logo.error);
    // The composed file must equal the input byte for byte, including the margin and reserved
    // header byte that FileOf set.
    EXPECT_EQ(FileBytes(logo), file);

    const QJsonObject gothicText = json.value("objects").toArray().at(2).toObject();
    EXPECT_EQ(gothicText.value("text").toString(), QString::fromUtf8("店舗 $${shop}")) << "a literal ${ is escaped";
    // textHex holds the stored bytes as lowercase hex, two digits per byte: twelve bytes give
    // these 24 digits.
    EXPECT_EQ(gothicText.value("textHex").toString(), "935895dc20247b73686f707d");
    EXPECT_EQ(gothicText.value("font").toObject().value("face").toString(), QString::fromUtf8("ＭＳ ゴシック"));
    EXPECT_EQ(json.value("objects").toArray().at(0).toObject().value("picture").toString(), "p1.bmp");
}

TEST_F(LogoJsonTest, BundledSampleRoundTrips)
{
    // The sample is found through VRN_SOURCE_DIR, so this test reads it from the source tree.
    QFile sample(QStringLiteral(VRN_SOURCE_DIR "/data/samples/logo.qlf"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray data = sample.readAll();
    const Bytes file(data.begin(), data.end());
    const ComposedLogo logo = Compose(Dump(file));
    ASSERT_TRUE(logo.ok()) << qPrintable(logo.error);
    EXPECT_EQ(FileBytes(logo), file);
}

// Without "textHex" and with only the box's left and bottom, a text gets the box the editor
// lays out for it; the bundled sample's texts were laid out by the editor's objects.
TEST_F(LogoJsonTest, TextsWithoutABoxGetTheEditorsBox)
{
    QFile sample(QStringLiteral(VRN_SOURCE_DIR "/data/samples/logo.qlf"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray data = sample.readAll();
    const Bytes file(data.begin(), data.end());
    QJsonObject json = Dump(file);
    // Objects 1 and 2 of the sample are taken to be texts. Each loses textHex and keeps only left
    // and bottom of its box, so compose must lay out the rest, and matching the file shows that
    // layout equals the editor's.
    for (int i : {1, 2})
        EditObject(json, i, [](QJsonObject& text) {
            const QJsonObject box = text.value("box").toObject();
            text.insert("box", QJsonObject{{"left", box.value("left")}, {"bottom", box.value("bottom")}});
            text.remove("textHex");
        });
    const ComposedLogo logo = Compose(json);
    ASSERT_TRUE(logo.ok()) << qPrintable(logo.error);
    EXPECT_EQ(FileBytes(logo), file);
}

TEST_F(LogoJsonTest, AReplacedTextIsLaidOutAgainFromItsLeftAndBottom)
{
    // The stored box is one unit wide, which no layout would give. Relayout keeps only its left 40
    // and bottom 260.
    const Bytes file = FileOf({TextRecordWith("Shop ${shop}", test::ArialFont(-30, 900), {40, 100, 41, 260}, 0)});
    QJsonObject json = Dump(file);
    EXPECT_EQ(json.value("objects").toArray().at(0).toObject().value("text"), "Shop $${shop}")
        << "the file's own \"${\" is no placeholder";
    // Dropping textHex and writing the unescaped "${shop}" makes it a real placeholder.
    EditObject(json, 0, [](QJsonObject& text) {
        text.remove("textHex");
        text.insert("text", "Shop ${shop}");
    });

    // A short value and a long one must both give the same box as the editor's own text object
    // after ReplaceText, anchored at left 40 and bottom 260.
    for (const QString& shop : {QStringLiteral("A"), QStringLiteral("Kyoto Station East")}) {
        const ComposedLogo logo = Compose(json, {{"shop", shop}});
        ASSERT_TRUE(logo.ok()) << qPrintable(logo.error);
        const auto& text = dynamic_cast<const CObText&>(*logo.objects.at(0));
        EXPECT_EQ(text.text(), "Shop " + shop.toStdString());

        const LogFont font = test::ArialFont(-30, 900);
        // The reference object starts from a zero-size rect at (40, 260), so ReplaceText lays the
        // text out from that corner alone.
        CObText laidOut(ElementRecord{OBJ_TEXT, {40, 260, 40, 260}}, &font);
        laidOut.ReplaceText(DrawDevice{}, text.text());
        EXPECT_EQ(text.textBox(), laidOut.textBox()) << qPrintable(shop);
        EXPECT_EQ(text.textBox().left, 40);
        EXPECT_EQ(text.textBox().bottom, 260);
    }
    // Without a placeholder the stored box stays as it is, even one no layout would give.
    EditObject(json, 0, [](QJsonObject& text) { text.insert("text", "Shop"); });
    const ComposedLogo plain = Compose(json);
    ASSERT_TRUE(plain.ok()) << qPrintable(plain.error);
    EXPECT_EQ(dynamic_cast<const CObText&>(*plain.objects.at(0)).textBox(), (LogoRect{40, 100, 41, 260}));
}

TEST_F(LogoJsonTest, RefusalsNameTheObjectAndTheFault)
{
    // The objects are numbered from 1 in messages: image 1, text 2 with a placeholder, and a
    // Shift-JIS text 3.
    const Bytes file = FileOf({test::ImageRecordBytes(test::PictureBytes(), {0, 0, 10, 10}),
                               TextRecordWith("Tel ${phone}", test::ArialFont(), {10, 50, 90, 80}, 0),
                               TextRecordWith("\x93\x58", test::GothicFont(), {10, 90, 90, 120}, 0)});
    QJsonObject dumped = Dump(file);
    // Text 2 becomes a real placeholder. The "unknown name" case then composes with no values, so
    // its error names ${phone}.
    EditObject(dumped, 1, [](QJsonObject& text) {
        text.remove("textHex");
        text.insert("text", "Tel ${phone}");
    });
    // Put in place of ${x}, these 42 bytes are what the "too long after replacement" case expects
    // compose to refuse.
    const QString jisOf21 = QString(21, QChar(0x5E97));  // 42 bytes in Shift-JIS

    // Each case edits its own copy of the dump and composes with its values. The error must
    // contain expected, and no objects may be returned.
    const struct {
        const char* what;
        std::function<void(QJsonObject&)> edit;
        TemplateValues values;
        const char* expected;
    } cases[] = {
        {"unknown name", nullptr, {}, "object 2 (text \"Tel ${phone}\"): no value for ${phone}"},
        {"too long after replacement", [&](QJsonObject& j) { EditObject(j, 2, [&](QJsonObject& t) {
             // Object 3 becomes a bare "${x}", so after replacement its length comes from x alone.
             t.remove("textHex");
             t.insert("text", "${x}"); }); },
         {{"phone", "1"}, {"x", jisOf21}}, "object 3 (text \"${x}\"): the text"},
        {"not in the code page", [](QJsonObject& j) { EditObject(j, 1, [](QJsonObject& t) { t.insert("text", QString::fromUtf8("店")); }); },
         {}, "object 2 (text \"店\"): text has a character Windows-1252 cannot hold"},
        {"escapement", [](QJsonObject& j) { EditObject(j, 1, [](QJsonObject& t) {
             QJsonObject font = t.value("font").toObject();
             // 3600 is just above the 0 to 3590 range that the message names.
             font.insert("escapement", 3600);
             t.insert("font", font); }); },
         {{"phone", "1"}}, "font.escapement wants a whole number from 0 to 3590"},
        {"picture rotation", [](QJsonObject& j) { EditObject(j, 0, [](QJsonObject& t) { t.insert("rotation", 45); }); },
         {{"phone", "1"}}, "object 1 (image \"p1.bmp\"): rotation wants 0, 90, 180 or 270"},
        {"misspelt field", [](QJsonObject& j) { EditObject(j, 1, [](QJsonObject& t) { t.insert("colour", "0x000000FF"); }); },
         {{"phone", "1"}}, "object 2 (text \"Tel ${phone}\"): unknown field colour"},
        {"logo width", [](QJsonObject& j) { j.insert("width", 4097); }, {{"phone", "1"}},
         "logo: width wants a whole number from 1 to 4096"},
        {"edited text beside its bytes", [](QJsonObject& j) { EditObject(j, 2, [](QJsonObject& t) {
             // textHex is set to bytes that "x" does not encode, so the two fields disagree.
             t.insert("textHex", "9358");
             t.insert("text", "x"); }); },
         {{"phone", "1"}}, "object 3 (text \"x\"): text and textHex differ"},
        {"empty text", [](QJsonObject& j) { EditObject(j, 1, [](QJsonObject& t) { t.insert("text", "${phone}"); }); },
         {{"phone", ""}}, "the text is empty"},
        {"background", [](QJsonObject& j) { EditObject(j, 1, [](QJsonObject& t) { t.insert("backColour", "0x00000000"); }); },
         {{"phone", "1"}}, "backColour is always 0x00FFFFFF"},
        {"missing picture", [](QJsonObject& j) { EditObject(j, 0, [](QJsonObject& t) { t.insert("picture", "${shop}.bmp"); }); },
         {{"phone", "1"}, {"shop", "x"}}, "object 1 (image \"${shop}.bmp\"): no picture x.bmp"},
        {"picture path leaving its folder", [](QJsonObject& j) { EditObject(j, 0, [](QJsonObject& t) { t.insert("picture", "${shop}/a.bmp"); }); },
         {{"phone", "1"}, {"shop", ".."}}, "not a file name"},
    };
    for (const auto& c : cases) {
        QJsonObject json = dumped;
        // A case with a null edit composes the dump as it stands, with only its values.
        if (c.edit)
            c.edit(json);
        const ComposedLogo logo = Compose(json, c.values);
        EXPECT_TRUE(logo.error.contains(QString::fromUtf8(c.expected))) << c.what << ": " << qPrintable(logo.error);
        // A refusal must not leave half-composed objects behind.
        EXPECT_TRUE(logo.objects.empty()) << c.what;
    }
}

TEST_F(LogoJsonTest, AHandWrittenTemplateTakesTheEditorsDefaults)
{
    pictures_["logo.bmp"] = test::PictureBytes(30, 20);
    const QJsonObject json = QJsonDocument::fromJson(R"({
        "width": 200, "height": 100,
        "objects": [
            {"type": "image", "picture": "logo.bmp", "rect": {"left": 5, "top": 6}},
            {"type": "text", "text": "${shop}", "box": {"left": 10, "bottom": 90},
             "font": {"height": -20, "face": "Arial"}, "textColour": "0x000000FF"}
        ]})").object();
    // In the result the text comes first and the image second, although the JSON lists the image
    // first; the checks below index them that way.
    const ComposedLogo logo = Compose(json, {{"shop", "Ginza"}});
    ASSERT_TRUE(logo.ok()) << qPrintable(logo.error);
    ASSERT_EQ(logo.objects.size(), 2u);
    const auto& text = dynamic_cast<const CObText&>(*logo.objects[0]);
    EXPECT_EQ(text.text(), "Ginza");
    EXPECT_EQ(text.record().textColour, 0x000000FFu);
    // The hand-written text gives no fillPattern, so 20 here, like the image's drawMode 1 and
    // fillPattern 127, is a default supplied by compose.
    EXPECT_EQ(text.record().fillPattern, 20);
    // Only left and top were given, so right and bottom come from the 30 by 20 picture: 5 + 30 =
    // 35 and 6 + 20 = 26.
    EXPECT_EQ(logo.objects[1]->rect(), (LogoRect{5, 6, 35, 26})) << "a picture keeps its own size";
    EXPECT_EQ(logo.objects[1]->record().drawMode, 1);
    EXPECT_EQ(logo.objects[1]->record().fillPattern, 127);
    EXPECT_EQ(logo.header.gridX, 100);
    EXPECT_TRUE(logo.header.hasMagic());
}

}  // namespace
}  // namespace vrn
