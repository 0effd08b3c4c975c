#pragma once
// "Text Property": a font dialog over the scalable fonts installed (faces, their styles,
// sizes in points), with strike-out and underline that can show the selected texts differ,
// the font colour, the rotation in degrees, and a preview of the sample text.

#include "editor/gui/dialogs/EditorDialogs.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace vrn {

class TextSample;

class TextPropertyDialog : public QDialog {
    Q_OBJECT
public:
    TextPropertyDialog(const TextPropertyValues& values, int screenDpi, QWidget* parent = nullptr);

    const TextPropertyValues& values() const { return values_; }
    // The font the preview draws the sample in (unturned).
    QFont sampleFont() const;
    // The colour it draws it in.
    QColor sampleColour() const;

    // OK: a changed rotation must lie from 0 to 359 degrees and the size from 1 to 1638
    // points; the refused field gets the message and the focus.
    void accept() override;

private:
    struct FontStyle {
        QString name;
        int weight;
        bool italic;
    };

    void fillFaces();
    void fillStyles();
    void faceChanged();
    void sizePicked();
    void chooseColour();
    void effectClicked(QCheckBox* box);
    // The description as it stands in the dialog, the rotation left out.
    LogFont currentFont() const;
    QString currentFamily() const;
    void updateSample();

    TextPropertyValues values_;
    int screenDpi_;
    QString givenFace_;
    QString initialSize_;
    QList<FontStyle> styles_;
    bool filling_ = false;
    bool faceChosen_ = false;
    bool styleChosen_ = false;
    QListWidget* faceList_ = nullptr;
    QListWidget* styleList_ = nullptr;
    QLineEdit* sizeEdit_ = nullptr;
    QListWidget* sizeList_ = nullptr;
    QCheckBox* strikeOut_ = nullptr;
    QCheckBox* underline_ = nullptr;
    QLineEdit* rotation_ = nullptr;
    TextSample* sample_ = nullptr;
    QLabel* description_ = nullptr;
};

}  // namespace vrn
