#pragma once
// The owner-drawn colour lists ("1st Color", "2nd Color", the Monochrome colour and the text
// colour): every item shows an 11 x 11 swatch of its colour at x = 5 and its text at x = 19,
// the text in the colour it names. An item keeps the definition's colour name as its data and
// shows it in the language of the run.

#include <QStyledItemDelegate>

class QComboBox;

namespace vrn {

class ColourListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The swatch of a colour name ("Black", "Red", "Green", "Blue", any case); other names and
// disabled items get the neutral swatch.
QPixmap ColourSwatch(const QString& name, bool enabled = true);
// The text colour of an item by its name: red, green, blue for those names, else black.
QColor ColourOfItemText(const QString& name);

// Makes `list` an owner-drawn colour list: the delegate in its popup, the swatch beside the
// current item when closed. Call FillColourList to set its items.
void MakeColourList(QComboBox* list);
void FillColourList(QComboBox* list, const QStringList& names, int selected);

}  // namespace vrn
