// Insert Picture and Image Property: loading as the name is typed, the preview's fitting, the
// refused name, the sizes a new image object gets, the property mode, and pasting a picture
// from another program.

#include "DialogTestSupport.h"

#include "editor/gui/dialogs/PictureDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QRadioButton>
#include <QTemporaryDir>

namespace vrn::test {
namespace {

// Fixture for the picture dialog tests. Every helper writes into folder_, so each test gets its
// own files. QTemporaryDir deletes that folder with the fixture.
class PictureDialogTest : public DialogTest {
protected:
    // A white picture of `width` x `height` with a black top-left pixel, saved as `name`.
    QString pictureFile(const char* name, int width, int height, const char* format = "BMP")
    {
        // The black pixel at (0,0) keeps the picture from being one flat colour. The rest of the
        // picture is white.
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setPixel(0, 0, qRgb(0, 0, 0));
        const QString path = folder_.filePath(QString::fromLatin1(name));
        // EXPECT is used rather than ASSERT because gtest's ASSERT cannot return from a function
        // with a value. A failed save is reported, and the path is still returned.
        EXPECT_TRUE(image.save(path, format)) << name;
        return path;
    }
    // Writes `text` as raw bytes with no newline added. The tests use it for files that are not
    // pictures at all and for files that carry a picture extension but broken content.
    QString textFile(const char* name, const char* text)
    {
        const QString path = folder_.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }
    // Reads the whole file into memory so that a saved picture can be handed on as a byte block or
    // as clipboard data.
    static QByteArray fileBytes(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    // Holds every file the helpers make. Its path is what the dialog's initial folder is compared
    // against.
    QTemporaryDir folder_;
};

TEST_F(PictureDialogTest, TypedNameLoadsThePictureAndThePreviewShrinksItToFit)
{
    // An empty name with mode 0 opens the insert form. Mode 0 corresponds to the overwrite button
    // and mode 1 to transparency, as the property test at the end shows.
    PictureDialog dialog(QString(), 0);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Insert Picture"));
    EXPECT_TRUE(child<QRadioButton>(&dialog, "overwrite")->isChecked());
    // The preview's drawing area is its rect inset by one pixel on each side. That gives 200 x
    // 150, the space every picture below is fitted into.
    const QRect area = dialog.preview()->rect().adjusted(1, 1, -1, -1);
    ASSERT_EQ(area.size(), QSize(200, 150));

    // Pictures are scaled down to fit the area but never enlarged, and are drawn from the top-left
    // corner. Small 100x50 stays 100x50. Wide 400x100 takes min(200/400, 150/100) = 0.5, giving
    // 200x50. Tall 100x600 takes 150/600 = 0.25, giving 25x150.
    const struct {
        QString file;
        PictureSize size;
        QSize drawn;
    } cases[] = {
        {pictureFile("small.bmp", 100, 50), {100, 50}, {100, 50}},
        {pictureFile("wide.bmp", 400, 100), {400, 100}, {200, 50}},
        {pictureFile("tall.jpg", 100, 600, "JPG"), {100, 600}, {25, 150}},
    };
    for (const auto& c : cases) {
        // Typing alone loads the file, with no OK or browse needed.
        type(&dialog, "fileName", c.file);
        EXPECT_EQ(dialog.pictureSize(), c.size) << c.file.toStdString();
        EXPECT_EQ(dialog.preview()->pictureRect(), QRect(area.topLeft(), c.drawn)) << c.file.toStdString();
    }
    // A name that finds no file leaves the picture; a file of another type clears it.
    type(&dialog, "fileName", folder_.filePath(QStringLiteral("missing.bmp")));
    // The missing file leaves the last good picture, the tall one at 100x600, in place.
    EXPECT_EQ(dialog.pictureSize(), (PictureSize{100, 600}));
    type(&dialog, "fileName", textFile("notes.txt", "no picture"));
    // A readable file that is not a picture resets the size to a default-constructed PictureSize.
    EXPECT_EQ(dialog.pictureSize(), (PictureSize{}));
    EXPECT_TRUE(dialog.preview()->pictureRect().isEmpty());
}

TEST_F(PictureDialogTest, NameThatFindsNoFileKeepsTheDialogOpen)
{
    // Three names are refused: the empty name, a file that does not exist, and a folder. Each case
    // gets a fresh dialog so that no loaded picture carries over.
    for (const QString& name : {QString(), folder_.filePath(QStringLiteral("missing.bmp")), folder_.path()}) {
        PictureDialog dialog(QString(), 0);
        dialog.show();
        type(&dialog, "fileName", name);
        click(&dialog, "ok");
        EXPECT_EQ(takeWarning(), "Invalid file name.  Input a proper name.") << name.toStdString();
        EXPECT_TRUE(dialog.isVisible());
        // The name box gets focus with its text selected, ready to be typed over.
        EXPECT_TRUE(focusedAndSelected(&dialog, "fileName"));
    }
}

TEST_F(PictureDialogTest, BrowseStartsInTheFileFolderAndPutsTheChoiceIntoTheNameBox)
{
    const QString chosen = pictureFile("chosen.bmp", 3, 2);
    // earlier.bmp is never created. Only its folder matters, for where browsing starts. Mode 1
    // selects transparency.
    PictureDialog dialog(folder_.filePath(QStringLiteral("earlier.bmp")), 1);
    ImgFileDialog asked;
    // The file chooser is swapped for a lambda. The lambda records the request the dialog builds,
    // answers with `chosen`, and returns true as an accepted choice would.
    dialog.setFileChooser([&](QWidget*, ImgFileDialog& file, const std::string& message) {
        asked = file;
        EXPECT_EQ(message, "Invalid file name.  Input a proper name.");
        file.path = chosen.toStdString();
        return true;
    });
    click(&dialog, "browse");
    EXPECT_EQ(asked.title, "Select Image File");
    EXPECT_EQ(asked.extensions, "BMP,RLE,JPG");
    // Labels and patterns alternate, separated by '~', and the string ends with a '~'.
    EXPECT_EQ(asked.filter, "Bitmap File(*.BMP;*.RLE)~*.BMP;*.RLE~JPEG File(*.JPG)~*.JPG~All Files(*.*)~*.*~");
    // Both sides are made absolute so that a relative or differently written temporary path still
    // compares equal.
    EXPECT_EQ(QString::fromStdString(asked.initialFolder), QDir(folder_.path()).absolutePath());
    EXPECT_EQ(child<QLineEdit>(&dialog, "fileName")->text(), chosen);
    // The chosen file is loaded at once, giving its 3 x 2 size.
    EXPECT_EQ(dialog.pictureSize(), (PictureSize{3, 2}));
}

TEST_F(PictureDialogTest, InsertionGivesThePictureAtItsSizeOrFittedToTheSheet)
{
    // logo.bmp is 300 x 100. With fit to sheet it is scaled to the sheet width: 100 * 512 / 300 =
    // 170.67, which becomes 170.
    const QString file = pictureFile("logo.bmp", 300, 100);
    const struct {
        QString file;
        bool fit;
        int logoWidth;
        PictureSize size;
    } cases[] = {
        {file, true, 512, {512, 170}},
        {file, false, 512, {300, 100}},
        {pictureFile("exact.bmp", 512, 77), true, 512, {512, 77}},
    };
    for (const auto& c : cases) {
        // The callback runs when the next modal dialog opens, here the one InsertPictureFromFile
        // shows. It must be registered before that call.
        WhenModalOpens([&c](QWidget* dialog) {
            type(dialog, "fileName", c.file);
            child<QRadioButton>(dialog, "transparency")->setChecked(true);
            child<QCheckBox>(dialog, "fitToSheet")->setChecked(c.fit);
            click(dialog, "ok");
        });
        QString fileName;
        int mode = 0;
        // fileName and mode are in-out values. They start empty and 0, and come back holding what
        // the dialog used.
        const std::optional<InsertedPicture> inserted = InsertPictureFromFile(nullptr, fileName, mode, c.logoWidth);
        ASSERT_TRUE(inserted.has_value()) << c.file.toStdString();
        EXPECT_EQ(inserted->size, c.size) << c.file.toStdString();
        EXPECT_EQ(inserted->drawingMode, 1);
        // Fitting changes only the object's size, not the stored bitmap. The logo's header still
        // reads 300 wide, and exact.bmp is 512 wide on its own.
        EXPECT_EQ(ReadBitmapHeader(inserted->picture).width, c.file == file ? 300 : 512);
        EXPECT_EQ(fileName, c.file);  // remembered for the next insertion
        EXPECT_EQ(mode, 1);
    }
    EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(PictureDialogTest, InsertionEndsWithoutObjectOnCancelOtherTypesAndUnreadablePictures)
{
    // Cancel and a non-picture file both end silently. A file with a picture extension but
    // unreadable content ends with one message.
    const struct {
        QString file;
        bool cancel;
        bool message;
    } cases[] = {
        {pictureFile("fine.bmp", 4, 4), true, false},
        {textFile("notes.txt", "no picture"), false, false},
        {textFile("broken.bmp", "BM but nothing else"), false, true},
        {textFile("broken.jpg", "not a JPEG"), false, true},
    };
    for (const auto& c : cases) {
        WhenModalOpens([&c](QWidget* dialog) {
            type(dialog, "fileName", c.file);
            click(dialog, c.cancel ? "cancel" : "ok");
        });
        QString fileName;
        int mode = 0;
        EXPECT_FALSE(InsertPictureFromFile(nullptr, fileName, mode, 512).has_value()) << c.file.toStdString();
        // The messages are copied, then the sink is cleared, so that each case counts only its own
        // messages.
        const std::vector<Message> shown = messages_.messages();
        messages_.clear();
        ASSERT_EQ(shown.size(), c.message ? 1u : 0u) << c.file.toStdString();
        if (c.message) {
            EXPECT_EQ(shown[0].text, "The specified image file cannot be read.\nThe file may be corrupted, or the "
                                     "image format may not be supported.");
            EXPECT_EQ(shown[0].icon, MessageIcon::Stop);
        }
    }
}

TEST_F(PictureDialogTest, ImagePropertyShowsTheObjectsPictureAndReturnsTheMode)
{
    // The object's picture is the exact bytes of a saved 400 x 100 BMP.
    const QByteArray bytes = fileBytes(pictureFile("object.bmp", 400, 100));
    const Bitmap picture = ByteBlock::copyOf(bytes.constData(), static_cast<std::size_t>(bytes.size()));

    // Passing a picture instead of a file name gives the property form. The name box and browse
    // button are hidden, and mode 1 checks and focuses transparency.
    PictureDialog dialog(&picture, 1);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Image Property"));
    EXPECT_FALSE(child<QLineEdit>(&dialog, "fileName")->isVisible());
    EXPECT_FALSE(child<QAbstractButton>(&dialog, "browse")->isVisible());
    EXPECT_TRUE(child<QRadioButton>(&dialog, "transparency")->isChecked());
    EXPECT_EQ(dialog.focusWidget(), child<QRadioButton>(&dialog, "transparency"));
    // 400 x 100 is fitted into the 200 x 150 area at half size.
    EXPECT_EQ(dialog.preview()->pictureRect().size(), QSize(200, 50));

    // Differing modes: neither is chosen, and OK without a choice says so.
    WhenModalOpens([](QWidget* dialog) {
        EXPECT_FALSE(child<QRadioButton>(dialog, "overwrite")->isChecked());
        EXPECT_FALSE(child<QRadioButton>(dialog, "transparency")->isChecked());
        click(dialog, "ok");
    });
    // A null picture with mode -1 stands for several objects whose modes differ. Accepting with no
    // button checked keeps -1.
    ImagePropertyValues mixed{nullptr, -1, false};
    ASSERT_TRUE(RunImagePropertyDialog(nullptr, mixed));
    EXPECT_EQ(mixed.drawingMode, -1);

    WhenModalOpens([](QWidget* dialog) {
        child<QRadioButton>(dialog, "overwrite")->setChecked(true);
        child<QCheckBox>(dialog, "fitToSheet")->setChecked(true);
        click(dialog, "ok");
    });
    // Choosing overwrite turns mode 1 into 0, and the fit box comes back through fitToSheet.
    ImagePropertyValues chosen{&picture, 1, false};
    ASSERT_TRUE(RunImagePropertyDialog(nullptr, chosen));
    EXPECT_EQ(chosen.drawingMode, 0);
    EXPECT_TRUE(chosen.fitToSheet);
    EXPECT_TRUE(messages_.messages().empty());
}

// Records the windows named "STATUS" that are shown while a paste converts.
class StatusWindowWatch : public QObject {
public:
    // The filter is installed on the application so it sees Show events for every object. The
    // destructor removes it before the watch goes away.
    StatusWindowWatch() { qApp->installEventFilter(this); }
    ~StatusWindowWatch() override { qApp->removeEventFilter(this); }
    QStringList shown;

protected:
    // Returns false so that every event still reaches its target. Each STATUS window shown adds
    // one "title|text" entry, with empty text when the window has no statusText label.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(object);
        if (event->type() == QEvent::Show && window && window->objectName() == QLatin1String("STATUS")) {
            auto* text = window->findChild<QLabel*>(QStringLiteral("statusText"));
            shown << window->windowTitle() + QLatin1Char('|') + (text ? text->text() : QString());
        }
        return false;
    }
};

TEST_F(PictureDialogTest, PasteConvertsUnderAStatusWindowAndReportsAnUnreadablePicture)
{
    QMimeData bmp;
    // A 6 x 3 BMP is offered as image/bmp, the way another program would put it on the clipboard.
    bmp.setData(QStringLiteral("image/bmp"), fileBytes(pictureFile("clip.bmp", 6, 3)));
    StatusWindowWatch watch;
    const PastedPicture pasted = PastePicture(nullptr, bmp);
    EXPECT_EQ(pasted.width, 6);
    EXPECT_EQ(pasted.height, 3);
    // Exactly one status window was shown while converting, with the title and text given here.
    EXPECT_EQ(watch.shown, QStringList{QStringLiteral("VARNO QX Color LOGO Editor|Converting the image...")});
    EXPECT_TRUE(messages_.messages().empty());

    QMimeData broken;
    // Bytes that decode as no picture give a null picture and a single Stop message.
    broken.setData(QStringLiteral("image/png"), QByteArray("not a picture"));
    EXPECT_FALSE(PastePicture(nullptr, broken).picture);
    const std::vector<Message> shown = messages_.messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].icon, MessageIcon::Stop);
    EXPECT_EQ(shown[0].caption, "VARNO QX Color LOGO Editor");
}

}  // namespace
}  // namespace vrn::test
