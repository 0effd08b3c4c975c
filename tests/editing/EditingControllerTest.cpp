// The editing view's behaviour driven the way mouse and keys drive it, on a document, with a
// window that records what it is asked.
#include "editor/editing/EditingController.h"

#include "EditingTestSupport.h"
#include "editor/EditorCommands.h"
#include "editor/EditorMessages.h"
#include "editor/editing/ClipboardFormats.h"
#include "imaging/qt/PastedPicture.h"
#include "logo/ObImage.h"
#include "logo/ObjectTestSupport.h"
#include "platform/MessageSink.h"

#include <QBuffer>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

namespace vrn {
namespace {

// Implements each window call the controller makes by recording what it was asked for, so a test
// can read back the caret, scrolling, pointer moves, hints to other views and how many times marks
// were drawn.
class RecordingWindow : public EditingWindow {
public:
    // The 600 x 400 white surface gives drawing calls a real image to paint on.
    RecordingWindow() : surface(600, 400, QImage::Format_RGB32) { surface.fill(Qt::white); }

    DrawDevice device() override
    {
        // Every call hands out a device aimed at the same surface, so the window must outlive any
        // device it has returned.
        DrawDevice d;
        d.surface = &surface;
        return d;
    }
    void repaintAll() override {}
    void drawMarks(const CObElement&) override { ++marksDrawn; }
    void flushRepaints() override {}
    // Hints are appended in the order they were sent, so a test can check both which hints were
    // sent and their sequence.
    void tellOtherViews(int hint, CObElement*) override { hints.push_back(hint); }
    // Passes on only a tool that differs from the controller's current one, so a tool the
    // controller has already switched to is not applied a second time.
    void selectFrameTool(int tool) override
    {
        // The main frame announces a different tool to every view.
        if (controller && tool != controller->tool())
            controller->OnToolChange(tool);
    }
    // An empty optional means no caret is shown; the tests check has_value after typing starts and
    // after it ends.
    void setCaret(std::optional<QPoint> pixel, int) override { caret = pixel; }
    void scrollToShow(LogoPoint dot, bool) override { shown = dot; }
    void takeFocus() override {}
    void movePointerTo(LogoPoint dot) override { pointer = dot; }
    void showReady() override {}

    QImage surface;
    // Set only by the fixture's SetUp; windows built inside a test keep null, so their tool
    // announcements reach no controller.
    EditingController* controller = nullptr;
    int marksDrawn = 0;
    std::vector<int> hints;
    std::optional<QPoint> caret;
    std::optional<LogoPoint> shown;
    std::optional<LogoPoint> pointer;
};

class EditingControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::EnsureGuiApp();
        // Messages go to the recording sink so a test can read the last text and icon; TearDown
        // unhooks it before the sink is destroyed with the fixture.
        SetMessageSink(&messages);
        settings.defaultFont = test::ArialFont(-20);
        settings.gridSetting = "0,0,10,10";
        // The logo size and grid are set before any object is added; the snapped positions
        // expected below all fall on multiples of ten.
        doc.SetLogoSize(512, 341);
        doc.LoadGridSettings();
        // Lets selectFrameTool forward tool changes to the controller under test.
        window.controller = &editing;
    }
    void TearDown() override { SetMessageSink(nullptr); }

    // Appends, so each new box stands behind those added before it; the returned pointer stays
    // owned by the document's list.
    CObElement* addBox(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b)
    {
        doc.objects().push_back(test::Box(l, t, r, b));
        return doc.objects().back().get();
    }
    // A single intermediate move between press and release is enough to start a move, a resize or
    // a rubber band.
    void drag(LogoPoint from, LogoPoint to, bool shift = false)
    {
        editing.MousePress(from, shift);
        editing.MouseMove(to);
        editing.MouseRelease(to);
    }
    // Rectangles in stacking order, front-most first, for comparing whole documents at once.
    std::vector<LogoRect> rects() const
    {
        std::vector<LogoRect> all;
        for (const auto& object : doc.objects())
            all.push_back(object->rect());
        return all;
    }

    // Declaration order matters: each member is built from those declared above it and destroyed
    // in reverse, so editing goes before doc and window, and doc before settings.
    RecordingMessageSink messages;
    EditorSettings settings;
    CVrformDoc doc{settings};
    RecordingWindow window;
    EditingController editing{doc, window};
};

TEST_F(EditingControllerTest, EscapeRemovesAnEmptyNewTextAndKeepsATypedOne)
{
    // A click with the text tool creates an empty text and starts typing into it.
    editing.OnToolChange(ID_TOOL_TEXT);
    editing.MousePress({50, 100}, false);
    editing.MouseRelease({50, 100});
    ASSERT_EQ(doc.objects().size(), 1u);
    EXPECT_TRUE(editing.inTextEntry());
    EXPECT_TRUE(window.caret.has_value());
    // KeyDown reports true when it handles Escape; an untyped new text is deleted outright and the
    // tool falls back to select.
    EXPECT_TRUE(editing.KeyDown(Qt::Key_Escape, 1, false));
    EXPECT_TRUE(doc.objects().empty());
    EXPECT_TRUE(doc.selection().empty());
    EXPECT_FALSE(editing.inTextEntry());
    EXPECT_FALSE(window.caret.has_value());
    EXPECT_EQ(editing.tool(), ID_TOOL_SELECT);

    editing.OnToolChange(ID_TOOL_TEXT);
    editing.MousePress({50, 100}, false);
    editing.MouseRelease({50, 100});
    editing.CommitText(QStringLiteral("Hi"));
    // With characters typed, Escape only finishes the text, and the creation becomes the one step
    // Undo can take back.
    editing.KeyDown(Qt::Key_Escape, 1, false);
    ASSERT_EQ(doc.objects().size(), 1u);
    const auto* text = dynamic_cast<const CObText*>(doc.objects().front().get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Hi");
    EXPECT_TRUE(text->finished());
    // Undo takes the new text away again.
    EXPECT_TRUE(editing.CanUndo());
    editing.Undo();
    EXPECT_TRUE(doc.objects().empty());
}

TEST_F(EditingControllerTest, DoubleClickEditsATextAndKeepsOneBeingTyped)
{
    doc.objects().push_back(test::Box(300, 200, 340, 240));
    editing.OnToolChange(ID_TOOL_TEXT);
    editing.MousePress({50, 100}, false);
    editing.MouseRelease({50, 100});
    editing.DoubleClick({50, 95});  // on the new, still empty text
    EXPECT_TRUE(editing.inTextEntry());
    EXPECT_EQ(doc.objects().size(), 2u);
    editing.CommitText(QStringLiteral("Hi"));

    editing.OnToolChange(ID_TOOL_SELECT);
    editing.DoubleClick({320, 220});  // a picture: nothing
    EXPECT_FALSE(editing.inTextEntry());
    // The text is the front object because it was created after the box was pushed;
    // double-clicking it with the select tool switches to the text tool and reopens typing.
    editing.DoubleClick({55, 95});
    EXPECT_TRUE(editing.inTextEntry());
    EXPECT_EQ(editing.tool(), ID_TOOL_TEXT);
    EXPECT_EQ(editing.editedText(), doc.objects().front().get());
    EXPECT_FALSE(editing.editedText()->finished());
}

TEST_F(EditingControllerTest, TypingEndsWhenAnotherPaneDeletesTheText)
{
    RecordingWindow otherWindow;
    // A second controller on the same document acts as the other pane; after it deletes
    // everything, this controller still refers to the text until ForgetMissingObjects runs.
    EditingController other{doc, otherWindow};
    editing.OnToolChange(ID_TOOL_TEXT);
    editing.MousePress({50, 100}, false);
    editing.MouseRelease({50, 100});
    editing.CommitText(QStringLiteral("Hi"));

    other.SelectAll();
    other.Delete();
    editing.ForgetMissingObjects();  // what the other pane's hint brings
    EXPECT_FALSE(editing.inTextEntry());
    EXPECT_EQ(editing.editedText(), nullptr);
    EXPECT_FALSE(window.caret.has_value());
    // Typing on goes nowhere; a click elsewhere starts a new text.
    editing.Character('x');
    // The text tool is still active, so a press alone starts a new text, leaving one object.
    editing.MousePress({200, 200}, false);
    EXPECT_TRUE(editing.inTextEntry());
    EXPECT_EQ(doc.objects().size(), 1u);
}

TEST_F(EditingControllerTest, DoubleByteCharacterArrivesInTwoParts)
{
    // The font is changed after the document was built; the new text still uses it, as the test
    // goes on to rely on.
    settings.defaultFont = test::GothicFont(-20);
    editing.OnToolChange(ID_TOOL_TEXT);
    editing.MousePress({50, 100}, false);
    editing.MouseRelease({50, 100});
    const auto* text = dynamic_cast<const CObText*>(doc.objects().front().get());
    // The first byte on its own adds nothing; it is held until the second byte arrives.
    editing.Character(0x82);
    EXPECT_TRUE(text->text().empty());
    editing.Character(0xA0);
    editing.Character('A');
    EXPECT_EQ(text->text(), "\x82\xA0" "A");
    // Backspace takes off 'A', the shifted Left selects the two-byte character, and Delete then
    // removes both bytes together.
    editing.KeyDown(Qt::Key_Backspace, 1, false);
    editing.KeyDown(Qt::Key_Left, 1, true);
    editing.Delete();
    EXPECT_EQ(text->text(), "");
}

TEST_F(EditingControllerTest, RubberBandAndShiftClickSelect)
{
    CObElement* inside = addBox(20, 20, 60, 60);
    CObElement* partly = addBox(80, 20, 200, 60);
    drag({5, 5}, {150, 100});  // beside the objects' 10-dot tolerance
    EXPECT_EQ(doc.selection(), (std::vector<CObElement*>{inside}));
    EXPECT_TRUE(doc.selectionShown());

    // Shift-click adds the partly covered box at the front, since the selection lists the most
    // recent first.
    editing.MousePress({100, 40}, true);
    editing.MouseRelease({100, 40});
    EXPECT_EQ(doc.selection(), (std::vector<CObElement*>{partly, inside}));
    // Shift-click on an object already selected takes it out again.
    editing.MousePress({30, 30}, true);
    editing.MouseRelease({30, 30});
    EXPECT_EQ(doc.selection(), (std::vector<CObElement*>{partly}));

    // A click on empty space drops the selection.
    editing.MousePress({400, 300}, false);
    editing.MouseRelease({400, 300});
    EXPECT_TRUE(doc.selection().empty());
    EXPECT_FALSE(doc.selectionShown());
}

TEST_F(EditingControllerTest, MoveSnapsToTheGridAndUndoesInOneStep)
{
    addBox(13, 17, 53, 47);
    // Worked example: the press at (20, 20) grabs the box, the move to (47, 20) asks for (27, 0),
    // putting the top-left at (40, 17); snapping makes it (40, 20), and the 40 x 30 size gives 40,
    // 20, 80, 50.
    doc.OnSnapToGrid();
    editing.MousePress({20, 20}, false);  // selects it
    editing.MouseMove({47, 20});
    EXPECT_TRUE(editing.state() & STATE_MOVING);
    editing.MouseRelease({47, 20});
    EXPECT_EQ(rects(), (std::vector<LogoRect>{{40, 20, 80, 50}}));
    EXPECT_TRUE(doc.IsModified());

    // The whole drag is one undo step, so one Undo restores the box and nothing is left to undo.
    editing.Undo();
    EXPECT_EQ(rects(), (std::vector<LogoRect>{{13, 17, 53, 47}}));
    EXPECT_FALSE(editing.CanUndo());
}

TEST_F(EditingControllerTest, ResizeByTheBottomRightHandleKeepsTheProportions)
{
    CObElement* box = addBox(0, 0, 100, 50);
    editing.MousePress({50, 25}, false);
    editing.MouseRelease({50, 25});
    // The cursor query at the corner also leaves that corner's handle recorded, which handle()
    // reads back.
    EXPECT_EQ(editing.CursorAt({100, 50}), 17);
    EXPECT_EQ(editing.handle(), HANDLE_BOTTOM_RIGHT);
    editing.MousePress({100, 50}, false);
    // Factors are 80 / 100 = 0.8 and 45 / 50 = 0.9; the smaller, 0.8, scales both sides, turning
    // 100 x 50 into 80 x 40.
    editing.MouseMove({80, 45});
    EXPECT_TRUE(editing.state() & STATE_RESIZING);
    editing.MouseRelease({80, 45});
    EXPECT_EQ(box->rect(), (LogoRect{0, 0, 80, 40}));
}

TEST_F(EditingControllerTest, CutThenUndoRestoresStackingAndPasteLandsAtTheVisibleTopLeft)
{
    addBox(0, 0, 10, 10);
    CObElement* middle = addBox(100, 100, 140, 120);
    addBox(200, 200, 210, 210);
    // addBox appends, so the stack is 0, 1, 2, 3 from the front, with middle at index 1 and back
    // at index 3.
    CObElement* back = addBox(150, 80, 170, 90);
    editing.MousePress({120, 110}, false);
    editing.MouseRelease({120, 110});
    // Shift-click adds the back box, making a two-object selection.
    editing.MousePress({160, 85}, true);
    editing.MouseRelease({160, 85});
    ASSERT_EQ(doc.selection().size(), 2u);

    // Cut hands the clipboard data to the caller, who owns it here through the unique_ptr.
    std::unique_ptr<QMimeData> data(editing.Cut());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(doc.objects().size(), 2u);
    // Undo puts each cut box back at its old stacking index, not at the front.
    editing.Undo();
    ASSERT_EQ(doc.objects().size(), 4u);
    EXPECT_EQ(doc.objects()[1].get(), middle);
    EXPECT_EQ(doc.objects()[3].get(), back);

    // Into another document scrolled to (33, 47): the pair's top-left lands there.
    EditorSettings otherSettings;
    CVrformDoc other{otherSettings};
    other.SetLogoSize(512, 341);
    RecordingWindow otherWindow;
    EditingController otherEditing{other, otherWindow};
    // Worked example: the cut pair's left-most x is 100 and top-most y is 80, so the offset is (33
    // - 100, 47 - 80) = (-67, -33), moving middle to (33, 67) and back to (83, 47); this document
    // never loads grid settings, and the results are not snapped.
    otherEditing.Paste(*data, {33, 47}, {});
    ASSERT_EQ(other.objects().size(), 2u);
    EXPECT_EQ(other.objects()[0]->rect(), (LogoRect{33, 67, 73, 87}));
    EXPECT_EQ(other.objects()[1]->rect(), (LogoRect{83, 47, 103, 57}));
    EXPECT_TRUE(other.selectionShown());
    EXPECT_TRUE(other.IsModified());
    otherEditing.Undo();
    EXPECT_TRUE(other.objects().empty());
}

TEST_F(EditingControllerTest, PlainTextFromAnotherProgramBecomesOneText)
{
    QMimeData data;
    data.setText(QStringLiteral("Shop\nOpen"));
    // The line break does not survive: both lines become one text, placed at the visible top-left
    // given here.
    editing.Paste(data, {0, 0}, {});
    ASSERT_EQ(doc.objects().size(), 1u);
    const auto* text = dynamic_cast<const CObText*>(doc.objects().front().get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "ShopOpen");
    EXPECT_EQ(text->rect().top, 0);  // its top at the visible top-left
}

// Saves the image into an in-memory byte array in the named format, the way another program would
// offer it on the clipboard.
QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

TEST_F(EditingControllerTest, PictureFromAnotherProgramBecomesAnImageObject)
{
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 0));
    // Paste takes the picture reader as a parameter; this one turns offered data into the picture
    // and its size in the form the controller expects.
    const EditingController::PictureReader reader = [](const QMimeData& offered) {
        PastedPicture pasted = PictureFromMimeData(offered);
        return EditingController::OfferedPicture{std::move(pasted.picture), pasted.width,
                                                 pasted.height};
    };
    // Both formats go through the same checks; DeleteContents empties the document between rounds
    // so each paste is judged alone.
    for (const auto& [mime, format] : {std::pair{"image/bmp", "BMP"}, {"image/png", "PNG"}}) {
        SCOPED_TRACE(mime);
        doc.DeleteContents();
        QMimeData data;
        data.setData(QString::fromLatin1(mime), Encoded(picture, format));
        editing.Paste(data, {200, 100}, reader);
        ASSERT_EQ(doc.objects().size(), 1u);
        const auto* image = dynamic_cast<const CObImage*>(doc.objects().front().get());
        ASSERT_NE(image, nullptr);
        // The picture arrives at the origin at its pixel size, not at the paste point.
        EXPECT_EQ(image->rect(), (LogoRect{0, 0, 8, 4}));
        EXPECT_EQ(image->pictureWidth(), 8);
        EXPECT_EQ(image->pictureHeight(), 4);
        EXPECT_EQ(doc.selection().size(), 1u);
        EXPECT_TRUE(editing.state() & STATE_NEW_OBJECT);
    }
}

TEST_F(EditingControllerTest, InsertedPictureIsSelectedAtTheAreaTopLeft)
{
    // A box is selected first so the test can show that the inserted picture replaces the
    // selection.
    CObElement* old = addBox(300, 200, 340, 240);
    editing.MousePress({320, 220}, false);
    editing.MouseRelease({320, 220});
    QMimeData data;
    data.setData(QStringLiteral("image/png"), Encoded(QImage(256, 100, QImage::Format_RGB32), "PNG"));
    PastedPicture picture = PictureFromMimeData(data);
    ASSERT_TRUE(picture.picture);

    // "Fit to sheet" on a 512-dot logo made 256 x 100 into 512 x 200.
    EXPECT_TRUE(editing.InsertPicture(std::move(picture.picture), 512, 200, 1, false));
    // The size passed is the picture's size on the logo and the draw mode is read back from the
    // record; the new object goes to the front.
    ASSERT_EQ(doc.objects().size(), 2u);
    const CObElement* inserted = doc.objects().front().get();
    EXPECT_EQ(inserted->rect(), (LogoRect{0, 0, 512, 200}));
    EXPECT_EQ(inserted->record().drawMode, 1);
    EXPECT_EQ(doc.selection(), (std::vector<CObElement*>{const_cast<CObElement*>(inserted)}));
    EXPECT_TRUE(doc.selectionShown());
    EXPECT_NE(doc.selection().front(), old);
    editing.Undo();
    EXPECT_EQ(doc.objects().size(), 1u);

    // Nothing readable: the message, and no object.
    EXPECT_FALSE(editing.InsertPicture({}, 10, 10, 0, false));
    EXPECT_EQ(doc.objects().size(), 1u);
    ASSERT_FALSE(messages.messages().empty());
    // A failed insert reports through the message sink, with the unreadable-picture text and the
    // Stop icon.
    EXPECT_EQ(messages.messages().back().text, UnreadablePictureText().toStdString());
    EXPECT_EQ(messages.messages().back().icon, MessageIcon::Stop);
}

}  // namespace
}  // namespace vrn
