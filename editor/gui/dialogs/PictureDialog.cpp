/*
 * Implements the preview widget, the two-mode picture dialog and the functions that run it. In
 * Insert mode every change to the file-name text reaches loadNamedFile. It loads the picture into
 * picture_ once the name finds a file and passes it to showPicture, which records the header's
 * size in pictureSize_ and updates the preview. In Property mode the caller's bitmap is only
 * shown, the file controls are hidden and picture_ stays empty. Both public constructors delegate
 * to a private one that builds the shared layout, then add their own setup, sizing and centring.
 */
#include "editor/gui/dialogs/PictureDialog.h"

#include "editor/EditorMessages.h"
#include "editor/gui/dialogs/DialogFields.h"
#include "imaging/ImgFile.h"
#include "imaging/PictureInsertion.h"
#include "imaging/qt/BitmapImage.h"
#include "platform/gui/CentreOnScreen.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vrn {
namespace {

constexpr QSize kPreviewSize(202, 152);  // a 200 x 150 picture area inside a one-pixel rim

// A single string of "~"-separated description and pattern pairs for the image file chooser.
// QT_TRANSLATE_NOOP only marks it for translation; browse() translates it with tr() when it is
// used.
const char* const kPictureFilter =
    QT_TRANSLATE_NOOP("vrn::PictureDialog", "Bitmap File(*.BMP;*.RLE)~*.BMP;*.RLE~JPEG File(*.JPG)~*.JPG~All Files(*.*)~*.*~");
const char* const kPictureExtensions = "BMP,RLE,JPG";

// Whether `name` names an existing file, as the file search finds it (a folder is no file).
bool FindsFile(const QString& name) { return !name.trimmed().isEmpty() && QFileInfo(name).isFile(); }

}  // namespace

PicturePreview::PicturePreview(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("preview"));
    setFixedSize(kPreviewSize);
    // paintEvent fills the whole widget before drawing, so Qt can skip erasing the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PicturePreview::setPicture(const Bitmap* picture)
{
    // A null picture clears the image, so the next paint shows only the empty white area.
    image_ = picture ? ImageFromBitmap(*picture) : QImage();
    update();
}

void PicturePreview::setTransparent(bool transparent)
{
    transparent_ = transparent;
    update();
}

// The one-pixel rim is excluded here. With the 202 x 152 widget this gives a 200 x 150 area
// starting at (1, 1).
QRect PicturePreview::area() const { return rect().adjusted(1, 1, -1, -1); }

QRect PicturePreview::pictureRect() const
{
    const QRect inside = area();
    // PreviewSize works out the drawn size from the image size and the area size. The rectangle is
    // always anchored at the area's top left.
    const PictureSize drawn = PreviewSize({image_.width(), image_.height()}, {inside.width(), inside.height()});
    return QRect(inside.topLeft(), QSize(drawn.width, drawn.height));
}

void PicturePreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The rim is painted in the window colour and the area in white, which together cover every
    // pixel as WA_OpaquePaintEvent requires.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.fillRect(area(), Qt::white);
    if (image_.isNull())
        return;
    // In transparency mode each image pixel is combined by bitwise AND with the white already
    // painted underneath.
    if (transparent_)
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(pictureRect(), image_);
}

// Builds the controls and layout shared by both modes. Sizing, centring and focus are left to the
// public constructors, which finish the mode-specific setup first.
PictureDialog::PictureDialog(Mode mode, int drawingMode, QWidget* parent) : QDialog(parent), mode_(mode)
{
    setObjectName(QStringLiteral("PictureDialog"));
    setWindowTitle(mode == Mode::Insert ? tr("Insert Picture") : tr("Image Property"));

    auto* modes = new QGroupBox(tr("Drawing mode"));
    overwrite_ = new QRadioButton(tr("&Overwrite"));
    overwrite_->setObjectName(QStringLiteral("overwrite"));
    transparency_ = new QRadioButton(tr("&Transparency"));
    transparency_->setObjectName(QStringLiteral("transparency"));
    // A drawingMode other than 0 or 1 leaves both buttons unchecked, and drawingMode() then
    // reports -1.
    overwrite_->setChecked(drawingMode == 0);
    transparency_->setChecked(drawingMode == 1);
    auto* modeRows = new QVBoxLayout(modes);
    modeRows->addWidget(overwrite_);
    modeRows->addWidget(transparency_);

    fit_ = new QCheckBox(tr("&Fit to sheet"));
    fit_->setObjectName(QStringLiteral("fitToSheet"));

    auto* fileLabel = new QLabel(tr("&File name:"));
    fileEdit_ = new QLineEdit;
    fileEdit_->setObjectName(QStringLiteral("fileName"));
    fileEdit_->setMinimumWidth(kPreviewSize.width());
    fileLabel->setBuddy(fileEdit_);
    auto* browse = new QPushButton(tr("&Browse..."));
    browse->setObjectName(QStringLiteral("browse"));
    // With autoDefault off, Enter in the file field runs OK instead of Browse.
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, &PictureDialog::browse);
    // Every edit of the name triggers a load attempt. loadNamedFile returns early until the text
    // names an existing file, so a half-typed name costs only a file check.
    connect(fileEdit_, &QLineEdit::textChanged, this, &PictureDialog::loadNamedFile);

    preview_ = new PicturePreview;
    // toggled passes Transparency's new state straight to the preview. The call below copies the
    // starting state, which was set before this connection existed.
    connect(transparency_, &QRadioButton::toggled, preview_, &PicturePreview::setTransparent);
    preview_->setTransparent(transparency_->isChecked());

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileEdit_, 1);
    fileRow->addWidget(browse);
    auto* left = new QVBoxLayout;
    left->addWidget(modes);
    left->addWidget(fit_);
    left->addWidget(fileLabel);
    left->addLayout(fileRow);
    left->addWidget(new QLabel(tr("Preview:")));
    left->addWidget(preview_);
    auto* buttons = OkCancelColumn(this);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(buttons);

    // The file controls are hidden before the public constructor calls adjustSize(), so the
    // Property dialog is sized without them.
    if (mode == Mode::Property) {
        fileLabel->hide();
        fileEdit_->hide();
        browse->hide();
    }
}

PictureDialog::PictureDialog(const QString& fileName, int drawingMode, QWidget* parent)
    : PictureDialog(Mode::Insert, drawingMode, parent)
{
    // This runs after the textChanged connection, so a remembered file name is loaded and
    // previewed as soon as the dialog opens.
    fileEdit_->setText(fileName);
    adjustSize();
    CentreOnScreen(this);
    fileEdit_->setFocus(Qt::OtherFocusReason);
    fileEdit_->selectAll();
}

PictureDialog::PictureDialog(const Bitmap* picture, int drawingMode, QWidget* parent)
    : PictureDialog(Mode::Property, drawingMode, parent)
{
    showPicture(picture);
    adjustSize();
    CentreOnScreen(this);
    // The focus goes to the radio button for the given mode. Any mode other than 1, including -1,
    // focuses Overwrite.
    if (drawingMode == 1)
        transparency_->setFocus(Qt::OtherFocusReason);
    else
        overwrite_->setFocus(Qt::OtherFocusReason);
}

int PictureDialog::drawingMode() const
{
    if (overwrite_->isChecked())
        return 0;
    return transparency_->isChecked() ? 1 : -1;
}

bool PictureDialog::fitToSheet() const { return fit_->isChecked(); }

QString PictureDialog::fileName() const { return fileEdit_->text(); }

void PictureDialog::showPicture(const Bitmap* picture)
{
    // A bitmap header may store the height as negative for top-down rows. The size is kept
    // positive, so a height of -150 is recorded as 150.
    const BitmapHeader header = picture ? ReadBitmapHeader(*picture) : BitmapHeader{};
    pictureSize_ = header.valid ? PictureSize{header.width, header.height < 0 ? -header.height : header.height}
                                : PictureSize{};
    preview_->setPicture(picture);
}

void PictureDialog::loadNamedFile(const QString& name)
{
    if (!FindsFile(name))
        return;
    picture_.reset();
    // QFile::encodeName turns the name into the local 8-bit path form that the loader takes.
    picture_ = LoadInsertedPicture(QFile::encodeName(name).constData());
    // An empty Bitmap counts as no picture. A failed load therefore clears the preview and
    // pictureSize_ instead of leaving the previous file's.
    showPicture(picture_ ? &picture_ : nullptr);
}

void PictureDialog::browse()
{
    ImgFileDialog file;
    file.title = tr("Select Image File").toStdString();
    file.filter = tr(kPictureFilter).toStdString();
    file.extensions = kPictureExtensions;
    const QFileInfo current(fileEdit_->text());
    // A start folder is given only when the field has text; otherwise the chooser uses its own
    // default.
    if (!fileEdit_->text().isEmpty())
        file.initialFolder = QFile::encodeName(current.absolutePath()).toStdString();
    // chooseFile_ is ImgChooseFile unless a test has replaced it. A chosen path goes into the
    // field, and the textChanged connection then loads it.
    if (chooseFile_(this, file, InvalidFileNameText().toStdString()))
        fileEdit_->setText(QFile::decodeName(QByteArray::fromStdString(file.path)));
}

void PictureDialog::accept()
{
    // Only Insert mode checks the name. A Property dialog has no file and always closes on OK.
    if (mode_ == Mode::Insert && !FindsFile(fileEdit_->text())) {
        ShowEditorMessage(InvalidFileNameText());
        fileEdit_->setFocus(Qt::OtherFocusReason);
        fileEdit_->selectAll();
        return;
    }
    QDialog::accept();
}

bool RunInsertPictureDialog(QWidget* parent, InsertPictureValues& values)
{
    PictureDialog dialog(values.fileName, values.drawingMode, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    values.fileName = dialog.fileName();
    values.drawingMode = dialog.drawingMode();
    values.fitToSheet = dialog.fitToSheet();
    values.pictureSize = dialog.pictureSize();
    values.picture = dialog.takePicture();
    return true;
}

// fileName and drawingMode are written back even when no picture loaded, so the next dialog starts
// from them. The result is nullopt on cancel or when there is no picture.
std::optional<InsertedPicture> InsertPictureFromFile(QWidget* parent, QString& fileName, int& drawingMode,
                                                     int logoWidth)
{
    InsertPictureValues values;
    values.fileName = fileName;
    values.drawingMode = drawingMode;
    if (!RunInsertPictureDialog(parent, values))
        return std::nullopt;
    fileName = values.fileName;
    drawingMode = values.drawingMode;
    if (!values.picture) {
        // A file of a type that holds no picture was chosen on purpose; anything else failed.
        if (ImgFileType(QFile::encodeName(values.fileName).constData()) != IMG_FILE_OTHER)
            ShowUnreadablePicture();
        return std::nullopt;
    }
    // With "&Fit to sheet", FittedPictureSize scales the header size for the logo width; otherwise
    // the header size is used unchanged.
    const PictureSize size = values.fitToSheet ? FittedPictureSize(values.pictureSize, logoWidth) : values.pictureSize;
    return InsertedPicture{std::move(values.picture), size, values.drawingMode};
}

// Only the drawing mode and the fit choice come back; the object's picture is never replaced here.
bool RunImagePropertyDialog(QWidget* parent, ImagePropertyValues& values)
{
    PictureDialog dialog(values.picture, values.drawingMode, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    values.drawingMode = dialog.drawingMode();
    values.fitToSheet = dialog.fitToSheet();
    return true;
}

}  // namespace vrn
