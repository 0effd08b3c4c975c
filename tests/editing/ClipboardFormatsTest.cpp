// The clipboard: the private block there and back, and what Paste takes from an offer.
#include "editor/editing/ClipboardFormats.h"

#include "EditingTestSupport.h"
#include "logo/ObjectTestSupport.h"
#include "platform/Endian.h"

#include <gtest/gtest.h>

namespace vrn {
namespace {

// Each test first ensures a GUI application exists. The canvas supplies the device that text
// objects measure against.
class ClipboardFormatsTest : public ::testing::Test {
protected:
    void SetUp() override { test::EnsureGuiApp(); }
    test::Canvas canvas;
};

TEST_F(ClipboardFormatsTest, PrivateTypeCarriesTheRegisteredName)
{
    // The private MIME type must carry the registered name in quotes, so only blocks of that name
    // are recognised as this editor's.
    EXPECT_TRUE(kTransferMimeType.contains(u"\"VARNO QX Color LOGO Editor\""));
}

// Encodes a text and a box in that order. Decoding must return them in the same order, with count
// 2 and the first entry's type.
TEST_F(ClipboardFormatsTest, ObjectsTravelInSelectionOrder)
{
    const LogFont font = test::GothicFont(-24);
    CObText text(test::TextRecord(20, 100, 0x000000FF), &font);
    text.ReplaceText(canvas.device, "A\x82\xA0");
    const auto box = test::Box(5, 6, 70, 80);

    // The block copies the objects, so the decoded text must match font, text box, bytes and
    // colour without sharing the original.
    const QByteArray block = EncodeTransfer({&text, box.get()});
    ASSERT_FALSE(block.isEmpty());
    const TransferContents back = DecodeTransfer(block);
    EXPECT_EQ(back.count, 2u);
    EXPECT_EQ(back.firstType, std::uint32_t{OBJ_TEXT});
    ASSERT_EQ(back.objects.size(), 2u);
    const auto* pastedText = dynamic_cast<const CObText*>(back.objects[0].get());
    ASSERT_NE(pastedText, nullptr);
    EXPECT_EQ(pastedText->text(), "A\x82\xA0");
    EXPECT_EQ(pastedText->font(), font);
    EXPECT_EQ(pastedText->textBox(), text.textBox());
    EXPECT_EQ(pastedText->record().textColour, 0x000000FFu);
    EXPECT_EQ(back.objects[1]->type(), OBJ_IMAGE);
    EXPECT_EQ(back.objects[1]->rect(), (LogoRect{5, 6, 70, 80}));
}

// Judging by the writes below, the block starts with a little-endian count at offset 0, and the
// first entry's type follows at offset 4.
TEST_F(ClipboardFormatsTest, DamagedOrEmptyBlocks)
{
    const auto box = test::Box(5, 6, 70, 80);
    QByteArray block = EncodeTransfer({box.get()});

    // Four zero bytes make a count of 0, and an empty array has no count at all. Both decode to no
    // objects.
    QByteArray none(4, '\0');
    EXPECT_EQ(DecodeTransfer(none).count, 0u);
    EXPECT_TRUE(DecodeTransfer(none).objects.empty());
    EXPECT_TRUE(DecodeTransfer(QByteArray()).objects.empty());

    // An entry without a type is skipped.
    QByteArray untyped = block;
    // Zeroing the first entry's type makes the decoder skip that entry, leaving nothing.
    writeLe32(reinterpret_cast<std::uint8_t*>(untyped.data()) + 4, 0);
    EXPECT_TRUE(DecodeTransfer(untyped).objects.empty());

    // A count larger than the entries present stops at the block's end.
    QByteArray overcounted = block;
    // Claiming 5 entries with only 1 present must still yield that 1.
    writeLe32(reinterpret_cast<std::uint8_t*>(overcounted.data()), 5);
    EXPECT_EQ(DecodeTransfer(overcounted).objects.size(), 1u);
    // Cutting the last byte drops the only entry rather than returning a partial object.
    EXPECT_TRUE(DecodeTransfer(block.left(block.size() - 1)).objects.empty());
}

// Each case lists an offer and the expected sources. At most one source of each kind is taken, the
// first offered, in offer order. text/html and uri lists are never taken.
TEST_F(ClipboardFormatsTest, PasteTakesEachKindOnceInOfferOrder)
{
    struct Case {
        const char* what;
        QStringList offer;
        std::vector<std::pair<PasteKind, QString>> taken;
    } const cases[] = {
        {"own objects", {kTransferMimeType}, {{PasteKind::Objects, kTransferMimeType}}},
        {"text in several spellings",
         {"text/plain;charset=utf-8", "text/plain", "text/html"},
         {{PasteKind::Text, "text/plain;charset=utf-8"}}},
        {"a BMP from another program", {"image/bmp"}, {{PasteKind::Picture, "image/bmp"}}},
        {"only the first picture", {"image/png", "image/bmp", "image/tiff"},
         {{PasteKind::Picture, "image/png"}}},
        {"TIFF", {"image/tiff"}, {{PasteKind::Picture, "image/tiff"}}},
        {"text and picture both, in the offer's order", {"image/bmp", "text/plain"},
         {{PasteKind::Picture, "image/bmp"}, {PasteKind::Text, "text/plain"}}},
        {"nothing usable", {"text/uri-list", "application/x-other"}, {}},
    };
    for (const Case& c : cases) {
        const auto sources = PasteSources(c.offer);
        ASSERT_EQ(sources.size(), c.taken.size()) << c.what;
        for (std::size_t i = 0; i < sources.size(); ++i) {
            EXPECT_EQ(sources[i].kind, c.taken[i].first) << c.what;
            EXPECT_EQ(sources[i].format, c.taken[i].second) << c.what;
        }
        // CanPaste must be true exactly when PasteSources finds something.
        EXPECT_EQ(CanPaste(c.offer), !c.taken.empty()) << c.what;
    }
}

TEST_F(ClipboardFormatsTest, OtherProgramsTextBecomesOneLine)
{
    // Carriage returns, line feeds and tabs from other programs' text are dropped. What remains is
    // encoded in the given code page.
    EXPECT_EQ(ClipboardTextBytes(QStringLiteral("Shop\r\n\tOpen"), CodePage::Windows1252),
              "ShopOpen");
    EXPECT_EQ(ClipboardTextBytes(QString::fromUtf8("\u3042"), CodePage::Cp932), "\x82\xA0");
}

}  // namespace
}  // namespace vrn
