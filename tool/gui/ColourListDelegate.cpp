/*
 * Draws the colour combo boxes: each item's colour name picks a small swatch pixmap and a text
 * colour, and ColourListDelegate paints the popup rows from these. FillColourList stores the
 * untranslated name as item data (Qt::UserRole) beside the translated text, and colourNameOf reads
 * it back, so swatch and text colour follow the definition's name rather than the shown text.
 * MakeColourList has to run once on a combo box before FillColourList, since it installs the
 * delegate and sets the icon size the closed box uses for its swatch.
 */
#include "tool/gui/ColourListDelegate.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QPainter>
#include <QSignalBlocker>

namespace vrn {
namespace {

// Swatch side and the left offsets of swatch and text within an item; the text starts 3 pixels
// after the swatch ends (5 + 11 = 16, text at 19).
constexpr int kSwatchSize = 11;
constexpr int kSwatchX = 5;
constexpr int kTextX = 19;

enum class Swatch { Black, Red, Green, Blue, Neutral };

// Only the four names match, in any case; "None" and every other name fall to Neutral.
Swatch swatchOf(const QString& name)
{
    if (name.compare(QLatin1String("Black"), Qt::CaseInsensitive) == 0)
        return Swatch::Black;
    if (name.compare(QLatin1String("Red"), Qt::CaseInsensitive) == 0)
        return Swatch::Red;
    if (name.compare(QLatin1String("Green"), Qt::CaseInsensitive) == 0)
        return Swatch::Green;
    if (name.compare(QLatin1String("Blue"), Qt::CaseInsensitive) == 0)
        return Swatch::Blue;
    return Swatch::Neutral;
}

QColor colourOf(Swatch swatch)
{
    switch (swatch) {
    case Swatch::Red: return Qt::red;
    case Swatch::Green: return Qt::green;
    case Swatch::Blue: return Qt::blue;
    case Swatch::Black:
    case Swatch::Neutral: break;
    }
    // Black and Neutral both give black here; ColourSwatch paints Neutral with its own grey, so
    // this black reaches only item text.
    return Qt::black;
}

// The definition's colour name of an item; its text is that name in the language of the run.
QString colourNameOf(const QModelIndex& index)
{
    // Items filled by FillColourList carry the untranslated name in UserRole; an item without it
    // falls back to its displayed text.
    const QVariant name = index.data(Qt::UserRole);
    return name.isValid() ? name.toString() : index.data(Qt::DisplayRole).toString();
}

// The string table has the colour names a definition uses ("Black", "Red", "Green", "Blue",
// "None"); any other name is shown as it stands.
QString shownName(const QString& name)
{
    return QCoreApplication::translate("ToolStrings", name.toUtf8().constData());
}

}  // namespace

QPixmap ColourSwatch(const QString& name, bool enabled)
{
    // A disabled item gets the grey swatch whatever its name.
    const Swatch swatch = enabled ? swatchOf(name) : Swatch::Neutral;
    QPixmap pixmap(kSwatchSize, kSwatchSize);
    QPainter painter(&pixmap);
    painter.fillRect(pixmap.rect(), swatch == Swatch::Neutral ? QColor(192, 192, 192) : colourOf(swatch));
    painter.setPen(swatch == Swatch::Neutral ? QColor(128, 128, 128) : QColor(Qt::black));
    // With a 1-pixel pen drawRect covers width + 1 pixels, so 10 x 10 keeps the border inside the
    // 11-pixel pixmap; fillRect above has already covered every pixel.
    painter.drawRect(0, 0, kSwatchSize - 1, kSwatchSize - 1);
    return pixmap;
}

QColor ColourOfItemText(const QString& name) { return colourOf(swatchOf(name)); }

void ColourListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    const QString name = colourNameOf(index);
    const bool enabled = option.state & QStyle::State_Enabled;
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    QColor background = palette.color(QPalette::Base);
    QColor text = ColourOfItemText(name);
    // Disabled wins over selected; only an enabled, selected item takes the highlight colours,
    // which replace the colour-named text.
    if (!enabled) {
        background = palette.color(QPalette::Window);
        text = palette.color(QPalette::Disabled, QPalette::Text);
    } else if (selected) {
        background = palette.color(QPalette::Highlight);
        text = palette.color(QPalette::HighlightedText);
    }
    // save/restore keeps this pen and font from carrying over to the next item the view paints.
    painter->save();
    painter->fillRect(option.rect, background);
    // Centres the swatch vertically: in a 20-pixel row it sits at top + (20 - 11) / 2 = top + 4.
    const QRect swatch(option.rect.left() + kSwatchX,
                       option.rect.top() + (option.rect.height() - kSwatchSize) / 2, kSwatchSize, kSwatchSize);
    painter->drawPixmap(swatch.topLeft(), ColourSwatch(name, enabled));
    painter->setPen(text);
    painter->setFont(option.font);
    const QRect textRect = option.rect.adjusted(kTextX, 0, 0, 0);
    painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize ColourListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int textWidth = option.fontMetrics.horizontalAdvance(index.data(Qt::DisplayRole).toString());
    // Width is the swatch column, the text and 4 pixels of margin; height is at least 13, so the
    // swatch keeps a pixel above and below with a small font.
    return QSize(kTextX + textWidth + 4, std::max(option.fontMetrics.height(), kSwatchSize + 2));
}

void MakeColourList(QComboBox* list)
{
    // The delegate's parent is the combo box, which deletes it.
    list->setItemDelegate(new ColourListDelegate(list));
    // The closed box draws the item icon at the swatch's own size, unscaled.
    list->setIconSize(QSize(kSwatchSize, kSwatchSize));
}

void FillColourList(QComboBox* list, const QStringList& names, int selected)
{
    // Blocks currentIndexChanged during the clear and refill, so the dialog's handlers never see
    // the empty or partly filled list.
    const QSignalBlocker blocker(list);
    list->clear();
    for (const QString& name : names)
        list->addItem(QIcon(ColourSwatch(name)), shownName(name), name);
    // An out-of-range selection, such as -1, leaves what addItem made current: the first item, or
    // none for an empty list.
    if (selected >= 0 && selected < list->count())
        list->setCurrentIndex(selected);
}

}  // namespace vrn
