/*
 * Tests CVrformDoc with ScriptedHost in place of the windows. The host records the hints, status
 * and proposals the document sends, and answers its dialogs from values each test sets beforehand;
 * an unset answer counts as cancel. Message boxes go to a RecordingMessageSink through
 * ScopedMessageSink, which can also queue their answers. newDocument sets the pending logo size
 * before OnNewDocument, the way the command line does.
 */
#include "editor/VrformDoc.h"

#include "logo/LogoTestFiles.h"
#include "logo/ObImage.h"
#include "logo/ObText.h"
#include "platform/GuiTestApp.h"
#include "platform/MessageSink.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <deque>
#include <functional>

namespace vrn {
namespace {

// The windows' side, scripted: sizes and paths to answer with, and what the document said.
class ScriptedHost : public DocumentHost {
public:
    // Each hint is appended, so a test can check both which hints came and in what order.
    void UpdateAllViews(CVrformDoc&, int hint, CObElement*) override { hints.push_back(hint); }
    void UpdateStatus(int width, int height, int zoom) override { status = {width, height, zoom}; }
    // Records the size the document proposed, then answers with logoSize. Leaving logoSize unset
    // acts as cancel.
    bool AskLogoSize(int& width, int& height) override
    {
        proposedSize = QSize(width, height);
        if (!logoSize)
            return false;
        width = logoSize->width();
        height = logoSize->height();
        return true;
    }
    // Records each proposed path and answers with the next queued one. An empty queue acts as
    // cancel.
    bool AskSavePath(QString& path) override
    {
        proposedPaths.push_back(path);
        if (savePaths.empty())
            return false;
        path = savePaths.front();
        savePaths.pop_front();
        return true;
    }
    // A fixed 96 dpi makes the point/dot conversions predictable: 10 points is 96 × 10 / 72 = 13
    // dots.
    QSize ScreenResolution() override { return QSize(96, 96); }
    // An unset grid acts as cancel and leaves `shown` untouched.
    bool AskGrid(GridAttributes& shown, int, int) override
    {
        if (!grid)
            return false;
        shown = *grid;
        return true;
    }
    void RepaintAllDocuments() override { ++repaints; }
    // Keeps a copy of what the dialog was shown before answerText edits the values in place. With
    // no answerText set, the dialog counts as cancelled.
    bool AskTextProperty(TextPropertyValues& values, int) override
    {
        shownText = values;
        if (!answerText)
            return false;
        answerText(values);
        return true;
    }
    // Works the same way as AskTextProperty, for images.
    bool AskImageProperty(ImagePropertyValues& values) override
    {
        shownImage = values;
        if (!answerImage)
            return false;
        answerImage(values);
        return true;
    }

    std::vector<int> hints;
    // Holds width, height and zoom percent, in the order UpdateStatus receives them.
    std::array<int, 3> status{};
    std::optional<QSize> logoSize;
    QSize proposedSize;
    std::deque<QString> savePaths;
    std::vector<QString> proposedPaths;
    std::optional<GridAttributes> grid;
    int repaints = 0;
    std::function<void(TextPropertyValues&)> answerText;
    TextPropertyValues shownText;
    std::function<void(ImagePropertyValues&)> answerImage;
    ImagePropertyValues shownImage;
};

class DocumentTest : public testing::Test {
protected:
    void SetUp() override { test::EnsureGuiApp(); }

    // A new document of `width` x `height` dots, as the command line makes one.
    std::unique_ptr<CVrformDoc> newDocument(int width = 512, int height = 340)
    {
        auto document = std::make_unique<CVrformDoc>(settings_, &host_);
        document->SetTitle(QStringLiteral("Logo Document1"));
        // The pending size is used by exactly one new document, as the first test shows.
        SetPendingLogoSize(width, height);
        EXPECT_TRUE(document->OnNewDocument());
        return document;
    }

    EditorSettings settings_;
    ScriptedHost host_;
    RecordingMessageSink messages_;
    // Declared after messages_, so it is built after the recorder and destroyed before it.
    // Messages go to the recorder while the sink lives.
    ScopedMessageSink sink_{messages_};
    QTemporaryDir folder_;
};

TEST_F(DocumentTest, ANewDocumentTakesThePendingSizeOnceThenAsks)
{
    const auto first = newDocument(300, 100);
    EXPECT_EQ(first->LogoSize(), QSize(300, 100));
    EXPECT_TRUE(first->header().hasMagic());
    // A new document reports its size at 100 % zoom.
    EXPECT_EQ(host_.status, (std::array<int, 3>{300, 100, 100}));
    EXPECT_FALSE(first->IsModified());

    // No size left: the dialog is asked with no size (it proposes 512 x 341); cancel makes none.
    CVrformDoc second(settings_, &host_);
    // No pending size is left and logoSize is unset, so the size dialog is cancelled and no
    // document is made.
    EXPECT_FALSE(second.OnNewDocument());
    EXPECT_EQ(host_.proposedSize, QSize(0, 0));
    host_.logoSize = QSize(512, 341);
    EXPECT_TRUE(second.OnNewDocument());
    EXPECT_EQ(second.LogoSize(), QSize(512, 341));
}

TEST_F(DocumentTest, ZoomStopsAtItsLimitsWithoutTouchingTheSetting)
{
    // Scale 5 is the top zoom index, 400 %.
    settings_.scale = 5;
    const auto document = newDocument();
    EXPECT_EQ(document->ZoomPercent(), 400);
    CommandState state;
    ASSERT_TRUE(document->Update(ID_ZOOM_IN, state));
    // At the top index, Zoom In is disabled.
    EXPECT_FALSE(state.enabled);
    // The setting is set to 99 as a marker: if the refused zoom wrote to it, the value would
    // change.
    settings_.scale = 99;  // a change would be written here
    EXPECT_FALSE(document->Zoom(+1));
    EXPECT_EQ(settings_.scale, 99);
    EXPECT_TRUE(host_.hints.empty());

    EXPECT_TRUE(document->Execute(ID_ZOOM_OUT));
    EXPECT_EQ(document->ZoomPercent(), 200);
    // One step out gives index 4, 200 %. The setting is written with it, and one zoom hint is
    // sent.
    EXPECT_EQ(settings_.scale, 4);
    EXPECT_EQ(host_.hints, std::vector<int>{HINT_ZOOM_CHANGED});
    EXPECT_EQ(host_.status[2], 200);

    // Six steps out from index 4 stop at 0, and the extra two are refused.
    for (int i = 0; i < 6; ++i)
        document->Zoom(-1);
    EXPECT_EQ(document->zoomIndex(), 0);
    EXPECT_EQ(settings_.scale, 0);
    ASSERT_TRUE(document->Update(ID_ZOOM_OUT, state));
    EXPECT_FALSE(state.enabled);
}

TEST_F(DocumentTest, GridAndSnapTogglesAreTickedAndKeptInTheSettings)
{
    const auto document = newDocument();
    CommandState state;
    document->Execute(ID_DISPLAY_GRIDS);
    document->Update(ID_DISPLAY_GRIDS, state);
    EXPECT_TRUE(state.checked);
    // Each toggle writes its state to the settings as 1.
    EXPECT_EQ(settings_.grid, 1);
    document->Execute(ID_SNAP_TO_GRID);
    document->Update(ID_SNAP_TO_GRID, state);
    EXPECT_TRUE(state.checked);
    EXPECT_EQ(settings_.gridBy, 1);
    EXPECT_EQ(document->grid(), (GridAttributes{0, 0x00FFFF00, 100, 100}));
}

TEST_F(DocumentTest, GridSettingsGoToTheHeaderTheSettingAndEveryDocument)
{
    const auto document = newDocument();
    // No grid answer is set, so the dialog is cancelled and nothing is marked or repainted.
    document->Execute(ID_GRID_SETTINGS);  // cancelled
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(host_.repaints, 0);

    host_.grid = GridAttributes{1, 0x000000FF, 16, 8};
    document->Execute(ID_GRID_SETTINGS);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(document->grid(), *host_.grid);
    // The setting is the four values as decimal text, separated by commas; 0x000000FF is written
    // as 255.
    EXPECT_EQ(settings_.gridSetting, "1,255,16,8");
    // All documents get one repaint request, not one per document.
    EXPECT_EQ(host_.repaints, 1);
    // Every other document takes it at its next repaint.
    const auto other = newDocument();
    // A document created afterwards reads the grid from the settings.
    EXPECT_EQ(other->grid(), *host_.grid);
}

TEST_F(DocumentTest, LogoSizeMarksModifiedOnlyWhenTheSizeChanges)
{
    const auto document = newDocument();
    // The answer equals the current size, so the document is neither marked nor sent a hint.
    host_.logoSize = QSize(512, 340);
    document->Execute(ID_LOGO_SIZE);
    EXPECT_FALSE(document->IsModified());
    EXPECT_TRUE(host_.hints.empty());

    host_.logoSize = QSize(600, 200);
    document->Execute(ID_LOGO_SIZE);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(document->LogoSize(), QSize(600, 200));
    EXPECT_EQ(document->header().width, 600);
    EXPECT_EQ(host_.hints, std::vector<int>{HINT_SIZE_CHANGED});
}

TEST_F(DocumentTest, SaveProposesANameFromTheTitle)
{
    // The title is cut at the first blank or '#', kept to at most 8 characters, and given ".QLF":
    // "Christmas" becomes "Christma".
    EXPECT_EQ(ProposedFileName(QStringLiteral("Logo Document1")), QStringLiteral("Logo.QLF"));
    EXPECT_EQ(ProposedFileName(QStringLiteral("Shop#1 logo")), QStringLiteral("Shop.QLF"));
    EXPECT_EQ(ProposedFileName(QStringLiteral("Christmas")), QStringLiteral("Christma.QLF"));

    const auto document = newDocument();
    // A new document has no path, so saving asks for one, proposing the name made from its title.
    // The queue is empty, so it is cancelled.
    EXPECT_FALSE(document->DoSave(document->pathName()));  // cancelled
    EXPECT_EQ(host_.proposedPaths, std::vector<QString>{QStringLiteral("Logo.QLF")});

    const QString path = folder_.filePath(QStringLiteral("shop.QLF"));
    host_.savePaths.push_back(path);
    // Given a text, the object gets a record in the saved file; an empty text has none.
    document->AddObject(OBJ_TEXT, 10, 60, 10, 60);
    static_cast<CObText&>(*document->objects().front()).ReplaceText(DrawDevice(), "Shop");
    ASSERT_TRUE(document->Execute(ID_FILE_SAVE));
    EXPECT_EQ(document->pathName(), path);
    // After saving, the title becomes the file name.
    EXPECT_EQ(document->title(), QStringLiteral("shop.QLF"));
    EXPECT_FALSE(document->IsModified());

    // Reopening the file shows that the size and the text survive a round trip.
    CVrformDoc reopened(settings_, &host_);
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    EXPECT_EQ(reopened.LogoSize(), QSize(512, 340));
    ASSERT_EQ(reopened.objects().size(), 1u);
    EXPECT_EQ(static_cast<CObText&>(*reopened.objects().front()).text(), "Shop");
}

TEST_F(DocumentTest, SaveOfAPathWithoutExtensionAsksForAName)
{
    const auto document = newDocument();
    const QString bare = folder_.filePath(QStringLiteral("logo"));
    host_.savePaths.push_back(folder_.filePath(QStringLiteral("logo.QLF")));
    // A path without the extension is not written to. The user is asked once, and the name chosen
    // is used instead.
    ASSERT_TRUE(document->DoSave(bare));
    EXPECT_EQ(host_.proposedPaths.size(), 1u);
    EXPECT_FALSE(QFile::exists(bare));
    EXPECT_TRUE(QFile::exists(folder_.filePath(QStringLiteral("logo.QLF"))));
}

TEST_F(DocumentTest, TheSavePromptsThreeAnswers)
{
    struct Case {
        MessageAnswer answer;
        bool savePossible;
        bool closes;
        bool saved;
    };
    // When savePossible is false, the path points into a missing folder, so writing fails and the
    // document stays open.
    const Case cases[] = {
        {MessageAnswer::Yes, true, true, true},
        {MessageAnswer::Yes, false, false, false},  // saving failed: the document stays open
        {MessageAnswer::No, true, true, false},
        {MessageAnswer::Cancel, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        const auto document = newDocument();
        document->SetModifiedFlag();
        const QString path = folder_.filePath(QStringLiteral("prompt.QLF"));
        QFile::remove(path);
        host_.savePaths = {c.savePossible ? path : folder_.filePath(QStringLiteral("missing/prompt.QLF"))};
        messages_.clear();
        // The recorder returns this answer to the Yes/No/Cancel question.
        messages_.queueAnswer(c.answer);
        EXPECT_EQ(document->SaveModified(), c.closes);
        ASSERT_GE(messages_.messages().size(), 1u);
        EXPECT_EQ(messages_.messages()[0].text, "Do you want to save the change to Logo Document1?");
        EXPECT_EQ(messages_.messages()[0].buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(messages_.messages()[0].icon, MessageIcon::Question);
        EXPECT_EQ(QFile::exists(path), c.saved);
    }
    // An unmodified document closes without a question.
    const auto untouched = newDocument();
    messages_.clear();
    EXPECT_TRUE(untouched->SaveModified());
    EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(DocumentTest, OpeningAFileThatIsNotALogoChangesNothing)
{
    const QString path = folder_.filePath(QStringLiteral("bad.QLF"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is 80 bytes with no logo header.
    file.write(QByteArray(80, 'x'));
    file.close();
    const auto document = newDocument(100, 50);
    // The file is refused with a message, and the document keeps no path.
    EXPECT_FALSE(document->OnOpenDocument(path));
    EXPECT_FALSE(messages_.messages().empty());
    EXPECT_TRUE(document->pathName().isEmpty());
}

TEST_F(DocumentTest, NewTextsStartBelowTheTopOfTheArea)
{
    // 30 dots high at 96 dpi: 23 points.
    settings_.defaultFont.height = -23;
    const auto document = newDocument();
    // 96 × 23 / 72 = 30.67, truncated to 30; the negative sign is kept.
    ASSERT_EQ(document->HeightInDots(-23), -30);

    // Clicked low enough: the anchor is the click.
    std::unique_ptr<CObElement> low = document->CreateObject(OBJ_TEXT, 40, 200, 40, 200);
    // A text is anchored at its foot, so the click gives its bottom and left.
    EXPECT_EQ(low->rect().bottom, 200);
    EXPECT_EQ(low->rect().left, 40);

    // Its top would lie above the area: it moves down by its height ...
    std::unique_ptr<CObElement> high = document->CreateObject(OBJ_TEXT, 40, 10, 40, 10);
    // Clicked at y 10, a 30-dot text would rise above 0. It ends with bottom 30, which puts its
    // top at 0.
    EXPECT_EQ(high->rect().bottom, 30);
    // ... or, snapping, by the smallest multiple of the grid spacing that exceeds it.
    document->Execute(ID_SNAP_TO_GRID);
    std::unique_ptr<CObElement> snapped = document->CreateObject(OBJ_TEXT, 40, 10, 40, 10);
    // With snapping on and the default 100-dot spacing, the bottom lands at 100 and the top at 100
    // - 30 = 70.
    EXPECT_EQ(snapped->rect().bottom, 100);
    EXPECT_EQ(snapped->rect().top, 70);

    // An unknown object type gives no object.
    EXPECT_EQ(document->CreateObject(4711, 0, 0, 0, 0), nullptr);
    const auto* text = static_cast<const CObText*>(low.get());
    // A new text has font width 0 and fill pattern 20.
    EXPECT_EQ(text->font().width, 0);
    EXPECT_EQ(text->record().fillPattern, 20);
}

TEST_F(DocumentTest, ObjectOperations)
{
    const auto document = newDocument();
    CObElement* image = document->AddObject(OBJ_IMAGE, 0, 0, 10, 10);
    CObElement* text = document->AddObject(OBJ_TEXT, 50, 100, 50, 100);
    EXPECT_TRUE(document->IsModified());
    // Each object added goes in front, at index 0.
    EXPECT_EQ(document->IndexOf(text), 0);  // the newest is in front
    EXPECT_EQ(document->IndexOf(image), 1);
    // Null is not found, so its index is -1; ObjectType also returns -1 for null.
    EXPECT_EQ(document->IndexOf(nullptr), -1);
    EXPECT_EQ(CVrformDoc::ObjectType(image), OBJ_IMAGE);
    EXPECT_EQ(CVrformDoc::ObjectType(nullptr), -1);

    // An empty text is not counted; one with a text is a 143-byte record.
    EXPECT_EQ(document->SectionLength(OBJ_TEXT), 0u);
    static_cast<CObText*>(text)->ReplaceText(DrawDevice(), "A");
    EXPECT_EQ(document->SectionLength(OBJ_TEXT), 143u);

    // The copy takes its type from the source, a text, not from the type argument. Its Link points
    // back at the source.
    std::unique_ptr<CObElement> copy = document->Duplicate(OBJ_IMAGE, text);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(CVrformDoc::ObjectType(copy.get()), OBJ_TEXT);
    EXPECT_EQ(copy->Link(), text);

    document->SetModifiedFlag(false);
    // A change of stacking position also marks the document modified.
    document->SetObjectProperty(text, PROP_STACK_POSITION, 3);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(DocumentTest, FontHeightsBetweenPointsAndDots)
{
    const auto document = newDocument();
    EXPECT_EQ(document->HeightInDots(-10), -13);  // 96 x 10 / 72 = 13.3, truncated
    // 13 × 72 / 96 = 9.75, which rounds to 10.
    EXPECT_EQ(document->HeightInPoints(-13), -10);
    // 14 × 72 / 96 = 10.5, which becomes 11.
    EXPECT_EQ(document->HeightInPoints(14), 11);  // rounded away from zero
    EXPECT_EQ(document->HeightInPoints(0), 0);
}

TEST_F(DocumentTest, TextPropertyKeepsWhatTheSelectedTextsDoNotShare)
{
    const auto document = newDocument();
    auto* red = static_cast<CObText*>(document->AddObject(OBJ_TEXT, 10, 100, 10, 100));
    auto* blue = static_cast<CObText*>(document->AddObject(OBJ_TEXT, 10, 200, 10, 200));
    // The colour is set by writing a whole record through PROP_RECORD. Each text also gets a
    // character, so it is not empty.
    for (auto [text, colour] : {std::pair{red, 0x0000FFu}, std::pair{blue, 0xFF0000u}}) {
        ElementRecord record = text->record();
        record.textColour = colour;
        std::array<std::uint8_t, kElementRecordSize> bytes{};
        WriteElementRecord(record, bytes.data());
        text->SetProperty(PROP_RECORD, bytes);
        text->ReplaceText(DrawDevice(), "T");
    }
    document->selection() = {red, blue};
    document->SetSelectionShown(true);

    // The dialog leaves the colour mixed and makes both bold.
    host_.answerText = [](TextPropertyValues& values) { values.font.weight = 700; };
    document->Execute(ID_TEXT_PROPERTY);
    // The two colours differ, so the dialog shows 0xFFFFFFFF. Left that way, it changes neither
    // text's colour.
    EXPECT_EQ(host_.shownText.record.textColour, 0xFFFFFFFFu);
    EXPECT_FALSE(host_.shownText.mixedSize);
    // Both texts have the default 10-point height, so the size is not mixed. It is shown in dots:
    // -13.
    EXPECT_EQ(host_.shownText.font.height, -13);  // 10 points on a 96-dpi screen
    EXPECT_EQ(red->record().textColour, 0x0000FFu);
    EXPECT_EQ(blue->record().textColour, 0xFF0000u);
    EXPECT_EQ(red->font().weight, 700);
    EXPECT_EQ(blue->font().weight, 700);
    // The undo store keeps one entry for each text changed.
    EXPECT_EQ(document->changedStore().size(), 2u);  // the undo step

    // Choosing a colour sets it on both.
    host_.answerText = [](TextPropertyValues& values) { values.record.textColour = 0x00FF00; };
    document->Execute(ID_TEXT_PROPERTY);
    EXPECT_EQ(red->record().textColour, 0x00FF00u);
    EXPECT_EQ(blue->record().textColour, 0x00FF00u);
    // With texts selected, only the texts change and the default colour stays.
    EXPECT_EQ(settings_.charColor, 0u);  // the default stays
}

TEST_F(DocumentTest, TextPropertyWithNothingSelectedChangesOnlyTheDefaults)
{
    const auto document = newDocument();
    CObElement* existing = document->AddObject(OBJ_TEXT, 10, 100, 10, 100);
    host_.answerText = [](TextPropertyValues& values) {
        // The dialog works in dots. -32 dots is 32 × 72 / 96 = 24 points, which the settings
        // store.
        values.font.height = -32;  // pixels: 24 points
        values.record.textColour = 0x0000FF;
    };
    document->Execute(ID_TEXT_PROPERTY);
    // The default 10-point height is shown as -13 dots.
    EXPECT_EQ(host_.shownText.font.height, -13);
    EXPECT_EQ(settings_.defaultFont.height, -24);
    EXPECT_EQ(settings_.charColor, 0x0000FFu);
    // Texts that already exist keep their colour.
    EXPECT_EQ(existing->record().textColour, 0u);
    std::unique_ptr<CObElement> next = document->CreateObject(OBJ_TEXT, 10, 100, 10, 100);
    EXPECT_EQ(next->record().textColour, 0x0000FFu);
    // The next new text takes the new defaults, converted back to -32 dots.
    EXPECT_EQ(static_cast<CObText&>(*next).font().height, -32);
}

TEST_F(DocumentTest, ImagePropertyFitsThePictureToTheSheet)
{
    const auto document = newDocument(512, 340);
    auto* image = static_cast<CObImage*>(document->AddObject(OBJ_IMAGE, 0, 0, 0, 0));
    const std::vector<std::uint8_t> bytes = test::PictureBytes(256, 100);
    // A 256 × 100 picture, placed over a rectangle of the same size.
    ASSERT_EQ(image->PrepareImage(ByteBlock::copyOf(bytes.data(), bytes.size()), {10, 10, 266, 110}), 1);
    document->selection() = {image};
    document->SetSelectionShown(true);
    host_.answerImage = [](ImagePropertyValues& values) {
        values.drawingMode = 0;
        values.fitToSheet = true;
    };
    document->Execute(ID_IMAGE_PROPERTY);
    EXPECT_EQ(host_.shownImage.picture, &image->picture());
    // Fitting scales the picture to the sheet's 512-dot width and keeps its shape: 256:100 becomes
    // 512:200, placed at the origin.
    EXPECT_EQ(image->rect(), (LogoRect{0, 0, 512, 200}));
    EXPECT_EQ(image->record().drawMode, 0);

    // Nothing selected: only the default mode of new images changes.
    document->selection().clear();
    host_.answerImage = [](ImagePropertyValues& values) { values.drawingMode = 0; };
    document->Execute(ID_IMAGE_PROPERTY);
    // With nothing selected, the dialog gets no picture.
    EXPECT_EQ(host_.shownImage.picture, nullptr);
    // Only the drawing mode for new images changes.
    EXPECT_EQ(document->defaultImageMode(), 0);
}

}  // namespace
}  // namespace vrn
