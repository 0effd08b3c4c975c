// The properties panel of a logo file: the object list, per-object settings, the text field.

#include "ToolGuiFixture.h"

#include "../logo/LogoTestFiles.h"
#include "logo/LogoRecords.h"
#include "tool/ToolStrings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include <fstream>

namespace vrn::test {
namespace {

// Each test starts with a fresh state and a shown dialog. The dialog has the text, image, text
// logo typed into its source field. Setting that text loads the file at once, so the source type
// can be checked on the next line: 0 is what this logo gives, and -1 is what an unreadable file
// gives. A fatal failure here ends SetUp early, so makeDialog is never reached with a null state.
class PropertiesPanelTest : public ToolGuiTest {
protected:
    void SetUp() override
    {
        ToolGuiTest::SetUp();
        state_ = makeState();
        ASSERT_TRUE(state_);
        dialog_ = makeDialog(*state_);
        source_ = WriteTextImageTextLogo(folder_.file("logo.QLF"));
        child<QLineEdit>(dialog_.get(), "sourceFile")->setText(QString::fromStdString(source_));
        ASSERT_EQ(state_->sourceType, 0);
        objects_ = child<QComboBox>(dialog_.get(), "objectList");
    }

    // Reads back the text stored in the logo record of object `index`, not the text in the widget.
    // This lets tests check the data the panel edits. `index` is not checked and must be below the
    // object count.
    std::string recordText(int index)
    {
        const ToolLogoObject& object = state_->logo.objects[static_cast<std::size_t>(index)];
        return ReadTextTail(state_->logo.tail(object)).countedText();
    }

    std::unique_ptr<ToolState> state_;
    std::unique_ptr<MainDialog> dialog_;
    std::string source_;
    // Looked up by name; child() records a failure and yields null if no widget has that name.
    QComboBox* objects_ = nullptr;
};

// Objects are labelled by kind and 1-based position in the file, and the first one is selected. A
// text object shows the text and colour controls and hides the image sliders. Loading also renders
// the right preview without any message.
TEST_F(PropertiesPanelTest, ListsTheObjectsNumberedInFileOrder)
{
    ASSERT_EQ(objects_->count(), 3);
    EXPECT_EQ(objects_->itemText(0), QStringLiteral("Text 1"));
    EXPECT_EQ(objects_->itemText(1), QStringLiteral("Image 2"));
    EXPECT_EQ(objects_->itemText(2), QStringLiteral("Text 3"));
    EXPECT_EQ(objects_->currentIndex(), 0);
    EXPECT_TRUE(child<QLineEdit>(dialog_.get(), "text")->isVisible());
    EXPECT_EQ(child<QLineEdit>(dialog_.get(), "text")->text(), QStringLiteral("AB"));
    EXPECT_TRUE(child<QComboBox>(dialog_.get(), "textColour")->isVisible());
    EXPECT_FALSE(child<QSlider>(dialog_.get(), "red")->isVisible());
    EXPECT_FALSE(state_->rightPicture.empty());
    EXPECT_TRUE(messages_.messages().empty());
}

// The image sliders hold values per object. The image object loads with a red level of 3. After a
// move to 5, switching to a text object drops the slider to its minimum. Coming back brings the 5
// back, and the shared params in the state follow the selected object.
TEST_F(PropertiesPanelTest, AnImageObjectKeepsItsOwnSettings)
{
    auto* red = child<QSlider>(dialog_.get(), "red");
    objects_->setCurrentIndex(1);
    EXPECT_TRUE(red->isVisible());
    EXPECT_FALSE(child<QLineEdit>(dialog_.get(), "text")->isVisible());
    EXPECT_EQ(red->value(), 3);
    red->setValue(5);
    EXPECT_EQ(state_->logo.objects[1].params.redLevel, 5);

    objects_->setCurrentIndex(0);
    EXPECT_EQ(red->value(), red->minimum());  // a text has no conversion settings
    EXPECT_EQ(child<QLineEdit>(dialog_.get(), "text")->text(), QStringLiteral("AB"));
    objects_->setCurrentIndex(2);
    EXPECT_EQ(child<QLineEdit>(dialog_.get(), "text")->text(), QStringLiteral("CD"));
    objects_->setCurrentIndex(1);
    EXPECT_EQ(red->value(), 5);
    EXPECT_EQ(state_->params.redLevel, 5);
}

// The two size arguments are the bytes of the text records (none here) and of the image records,
// as in WriteTextImageTextLogo.
TEST_F(PropertiesPanelTest, TwoImageObjectsKeepTheirOwnMethodAndMonochrome)
{
    const auto first = ImageRecordBytes(PictureBytes(8, 8), {0, 0, 100, 50});
    const auto second = ImageRecordBytes(PictureBytes(8, 8), {100, 0, 200, 50});
    const auto bytes = LogoFileBytes({first, second}, 0, static_cast<std::uint32_t>(first.size() + second.size()));
    const std::string path = folder_.file("images.QLF");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    // Loading the new file replaces the three objects with these two, and selects the first image.
    child<QLineEdit>(dialog_.get(), "sourceFile")->setText(QString::fromStdString(path));
    ASSERT_EQ(objects_->count(), 2);
    EXPECT_EQ(objects_->itemText(1), QStringLiteral("Image 2"));
    auto* method = child<QSlider>(dialog_.get(), "imageProcessing");
    auto* monochrome = child<QCheckBox>(dialog_.get(), "monochrome");

    // These changes go to object 0 only. Object 1 still shows method 0 and no monochrome, and the
    // monochrome colour list is enabled only while the box is checked.
    method->setValue(2);
    monochrome->setChecked(true);
    objects_->setCurrentIndex(1);
    EXPECT_EQ(method->value(), 0);
    EXPECT_FALSE(monochrome->isChecked());
    EXPECT_FALSE(child<QComboBox>(dialog_.get(), "monochromeColour")->isEnabled());
    objects_->setCurrentIndex(0);
    EXPECT_EQ(method->value(), 2);
    EXPECT_TRUE(monochrome->isChecked());
    EXPECT_TRUE(child<QComboBox>(dialog_.get(), "monochromeColour")->isEnabled());

    EXPECT_EQ(state_->logo.objects[0].params.method, 2);
    EXPECT_EQ(state_->logo.objects[0].monochrome, 1);
    EXPECT_EQ(state_->logo.objects[1].params.method, 0);
    EXPECT_EQ(state_->logo.objects[1].monochrome, 0);
    EXPECT_FALSE(state_->rightPicture.empty());
}

TEST_F(PropertiesPanelTest, TypingReRendersBothPreviewsAndKeepsTheLengthField)
{
    auto* text = child<QLineEdit>(dialog_.get(), "text");
    text->setFocus();
    text->selectAll();
    // A copy is needed because the state's right picture is rendered again in place. The check
    // below counts it changed if either its size or any byte differs.
    const Bitmap before = ByteBlock::copyOf(state_->rightPicture.data(), state_->rightPicture.size());
    QTest::keyClicks(text, QStringLiteral("WWWWWW"));
    EXPECT_EQ(recordText(0), "WWWWWW");
    ASSERT_FALSE(state_->rightPicture.empty());
    EXPECT_FALSE(before.size() == state_->rightPicture.size() &&
                 std::equal(before.data(), before.data() + before.size(), state_->rightPicture.data()));

    // The 41st character is refused.
    text->clear();
    // The field takes at most 40 characters, so the 41st key press is dropped, both in the widget
    // and in the stored record.
    QTest::keyClicks(text, QString(41, QLatin1Char('x')));
    EXPECT_EQ(text->text().size(), 40);
    EXPECT_EQ(recordText(0), std::string(40, 'x'));
}

// The text colour list offers one entry per ink. Index 2 of the second colour list is its "None"
// entry in TwoColourDefinition. Removing the second ink moves a text that used it back to ink 0
// and leaves a single entry.
TEST_F(PropertiesPanelTest, TextOnTheSecondColourReturnsToTheFirstWhenTheSecondIsRemoved)
{
    auto* textColour = child<QComboBox>(dialog_.get(), "textColour");
    ASSERT_EQ(textColour->count(), 2);
    textColour->setCurrentIndex(1);
    EXPECT_EQ(state_->logo.objects[0].colourIndex, 1);
    child<QComboBox>(dialog_.get(), "secondColour")->setCurrentIndex(2);  // "None"
    EXPECT_EQ(state_->logo.objects[0].colourIndex, 0);
    EXPECT_EQ(textColour->count(), 1);
}

TEST_F(PropertiesPanelTest, AnUnreadableLogoShowsMessage28AndNoObjects)
{
    // A file that begins like a header and holds nothing after it. Loading it sets the source type
    // to -1, hides the object list, and shows exactly one message.
    const std::string broken = folder_.write("broken.QLF", "VARNOQXCOLORLOGOV100 but nothing more");
    child<QLineEdit>(dialog_.get(), "sourceFile")->setText(QString::fromStdString(broken));
    EXPECT_EQ(state_->sourceType, -1);
    EXPECT_FALSE(objects_->isVisible());
    EXPECT_EQ(messageTexts(), std::vector<std::string>{ToolString(IDS_UNREADABLE_FILE)});
}

}  // namespace
}  // namespace vrn::test
