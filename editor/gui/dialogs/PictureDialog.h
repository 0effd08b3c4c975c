#pragma once
// "Insert Picture" and "Image Property": one dialog with a picture preview, in two modes. To
// insert, the user names a file (typed or through "&Browse..."), which is loaded as soon as
// the name finds a file; as a property, the file controls are hidden and the preview shows
// the image object's own picture. Both ask for the drawing mode and "&Fit to sheet".

#include "editor/DialogRules.h"
#include "editor/gui/dialogs/EditorDialogs.h"
#include "imaging/Bitmap.h"
#include "platform/gui/ImgChooseFile.h"

#include <QDialog>
#include <QImage>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace vrn {

// The preview area: white, with the picture at its top left, shrunk to fit and never
// enlarged, drawn by AND over the white in transparency mode.
class PicturePreview : public QWidget {
    Q_OBJECT
public:
    explicit PicturePreview(QWidget* parent = nullptr);

    void setPicture(const Bitmap* picture);
    void setTransparent(bool transparent);
    // Where the picture is drawn, in the widget; empty without a picture.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect area() const;

    QImage image_;
    bool transparent_ = false;
};

class PictureDialog : public QDialog {
    Q_OBJECT
public:
    // Insert Picture: starts with the last file name and drawing mode.
    PictureDialog(const QString& fileName, int drawingMode, QWidget* parent = nullptr);
    // Image Property: `picture` is the one selected image's picture, or null.
    PictureDialog(const Bitmap* picture, int drawingMode, QWidget* parent = nullptr);

    // 0 "&Overwrite", 1 "&Transparency", -1 neither chosen.
    int drawingMode() const;
    bool fitToSheet() const;
    QString fileName() const;
    // The picture loaded for the file name (empty when none was), handed over on insertion.
    Bitmap takePicture() { return std::move(picture_); }
    PictureSize pictureSize() const { return pictureSize_; }
    const PicturePreview* preview() const { return preview_; }

    // Tests put a scripted chooser here in place of the file dialog.
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

    // OK: with the file controls shown, the name must find a file; otherwise the message,
    // and the dialog stays open.
    void accept() override;

private:
    enum class Mode { Insert, Property };
    PictureDialog(Mode mode, int drawingMode, QWidget* parent);
    void loadNamedFile(const QString& name);
    void browse();
    void showPicture(const Bitmap* picture);

    Mode mode_;
    QLineEdit* fileEdit_ = nullptr;
    QRadioButton* overwrite_ = nullptr;
    QRadioButton* transparency_ = nullptr;
    QCheckBox* fit_ = nullptr;
    PicturePreview* preview_ = nullptr;
    Bitmap picture_;
    PictureSize pictureSize_;
    FileChooser chooseFile_ = ImgChooseFile;
};

}  // namespace vrn
