/*
 * Builds the font dialog for text objects. Its starting values may cover several texts, with face,
 * style, size, effects, rotation and colour each possibly marked as mixed. currentFont() starts
 * from values_.font and overrides a part only once the user has set it: the face when faceChosen_
 * is set, the style when styleChosen_ is set, the size when its text differs from initialSize_,
 * and the effect states as shown. filling_ is raised while the dialog fills or reselects lists
 * itself, so those selection changes neither count as choices nor redraw the sample. accept()
 * checks the rotation and size, stores the font and clears a mixed flag only for the parts the
 * user set.
 */
#include "editor/gui/dialogs/TextPropertyDialog.h"

#include "editor/DialogRules.h"
#include "editor/EditorMessages.h"
#include "editor/TextPropertyRules.h"
#include "editor/gui/dialogs/ChooseTextColour.h"
#include "editor/gui/dialogs/DialogFields.h"
#include "platform/FontMapping.h"
#include "platform/gui/CentreOnScreen.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace vrn {

// The preview's sample: the text centred on one line, in the font and colour chosen so far,
// on the button face.
class TextSample : public QWidget {
public:
    explicit TextSample(QWidget* parent = nullptr) : QWidget(parent)
    {
        setObjectName(QStringLiteral("sample"));
        setMinimumSize(220, 60);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void show(const QFont& font, const QColor& colour)
    {
        font_ = font;
        colour_ = colour;
        update();
    }

protected:
    // The whole widget is filled first, which WA_OpaquePaintEvent requires.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Button));
        painter.setFont(font_);
        painter.setPen(colour_);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine,
                         QCoreApplication::translate("TextPropertyDialog", "AaBbYyZz"));
    }

private:
    QFont font_;
    QColor colour_;
};

namespace {

constexpr int kNormalWeight = 400;
constexpr int kBoldWeight = 700;

// The installed scalable families by their own names. Qt names a family that several foundries
// make "Family [Foundry]"; a logo stores the family alone, and the font found for it is the
// same one, so each family is listed once without its foundry.
QStringList ScalableFamilies()
{
    // Strips a trailing foundry suffix, so "Sans [Maker]" becomes "Sans"; removeDuplicates then
    // merges the copies.
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]\\s*$"));
    QStringList families;
    for (const QString& family : QFontDatabase::families())
        if (QFontDatabase::isScalable(family) && !QFontDatabase::isPrivateFamily(family))
            families << QString(family).remove(foundry);
    families.removeDuplicates();
    return families;
}

// Style names that change the width rather than the weight or slant: a weight is named by a
// plain style when the family has one.
bool NamesAWidth(const QString& style)
{
    // A case-insensitive substring match, so "Semi Condensed Bold" counts as naming a width.
    static const QRegularExpression width(QStringLiteral("condensed|expanded|narrow|wide|extended"),
                                          QRegularExpression::CaseInsensitiveOption);
    return width.match(style).hasMatch();
}

// The distance is the weight gap plus 10000 for an italic mismatch, so matching the slant always
// beats matching the weight. Wanting (700, upright) from Regular (400, upright) and Bold Italic
// (700, italic) gives 300 against 10000, so Regular is chosen. Ties keep the earlier entry, and an
// empty list gives -1.
int ClosestStyle(const auto& styles, int weight, bool italic)
{
    int best = -1;
    int bestDistance = 0;
    for (int i = 0; i < styles.size(); ++i) {
        const int distance = (styles[i].italic != italic ? 10000 : 0) + std::abs(styles[i].weight - weight);
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

QColor ColourOf(std::uint32_t colour)
{
    // A mixed colour is previewed as black.
    if (colour == kMixedColour)
        return Qt::black;
    // Red is stored in the low byte: 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

void ShowEffect(QCheckBox* box, std::uint8_t value)
{
    // Only a mixed value gets the third state, so the box can keep showing that the texts differ
    // until it is clicked.
    box->setTristate(value == kMixedEffect);
    box->setCheckState(value == kMixedEffect ? Qt::PartiallyChecked : value ? Qt::Checked : Qt::Unchecked);
}

std::uint8_t EffectOf(const QCheckBox* box)
{
    switch (box->checkState()) {
    case Qt::PartiallyChecked: return kMixedEffect;
    case Qt::Checked: return 1;
    default: return 0;
    }
}

// The row the user or the dialog selected; -1 for none. The current row is not used: a list
// makes its first row current when it takes the focus, which is no choice.
int SelectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

QListWidget* MakeList(const char* name)
{
    auto* list = new QListWidget;
    list->setObjectName(QLatin1String(name));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

// A label above its field and list, as one column of the font choice.
QVBoxLayout* Column(const QString& label, QWidget* buddy, QWidget* first, QWidget* second = nullptr)
{
    auto* column = new QVBoxLayout;
    auto* caption = new QLabel(label);
    caption->setBuddy(buddy);
    column->addWidget(caption);
    column->addWidget(first);
    if (second)
        column->addWidget(second);
    return column;
}

}  // namespace

TextPropertyDialog::TextPropertyDialog(const TextPropertyValues& values, int screenDpi, QWidget* parent)
    : QDialog(parent), values_(values), screenDpi_(screenDpi), givenFace_(FaceNameOf(values.font))
{
    setObjectName(QStringLiteral("TextPropertyDialog"));
    setWindowTitle(tr("Text Property"));
    // Stays set while the widgets are built, so nothing the constructor selects counts as the
    // user's choice or redraws the sample.
    filling_ = true;

    faceList_ = MakeList("face");
    faceList_->setMinimumWidth(180);
    styleList_ = MakeList("style");
    sizeEdit_ = new QLineEdit;
    sizeEdit_->setObjectName(QStringLiteral("size"));
    sizeList_ = MakeList("sizeList");
    sizeList_->setMaximumWidth(80);
    sizeEdit_->setMaximumWidth(80);
    for (int points : QFontDatabase::standardSizes())
        sizeList_->addItem(QString::number(points));

    fillFaces();
    fillStyles();
    // With a mixed style no row is selected, and styleChosen_ stays false until the user picks
    // one.
    if (!values.mixedStyle) {
        // A weight of 0 is treated as normal (400) when looking for the closest style.
        const int weight = values.font.weight > 0 ? values.font.weight : kNormalWeight;
        styleList_->setCurrentRow(ClosestStyle(styles_, weight, values.font.italic != 0));
    }
    // A mixed size leaves the field empty. initialSize_ is what later edits are compared with, so
    // retyping the same text counts as unchanged.
    initialSize_ = values.mixedSize ? QString() : PointSizeText(values.font.height, screenDpi_);
    sizeEdit_->setText(initialSize_);
    const QList<QListWidgetItem*> sizeItems = sizeList_->findItems(initialSize_, Qt::MatchExactly);
    if (!sizeItems.isEmpty())
        sizeList_->setCurrentItem(sizeItems.first());

    connect(faceList_, &QListWidget::itemSelectionChanged, this, &TextPropertyDialog::faceChanged);
    connect(styleList_, &QListWidget::itemSelectionChanged, this, [this] {
        if (!filling_)
            styleChosen_ = true;
        updateSample();
    });
    connect(sizeList_, &QListWidget::itemSelectionChanged, this, &TextPropertyDialog::sizePicked);
    connect(sizeEdit_, &QLineEdit::textChanged, this, &TextPropertyDialog::sizeTyped);

    strikeOut_ = new QCheckBox(tr("Stri&kethrough"));
    strikeOut_->setObjectName(QStringLiteral("strikeOut"));
    underline_ = new QCheckBox(tr("&Underline"));
    underline_->setObjectName(QStringLiteral("underline"));
    ShowEffect(strikeOut_, values.font.strikeOut);
    ShowEffect(underline_, values.font.underline);
    // clicked fires only for user clicks, not for the setCheckState calls made by the dialog
    // itself.
    for (QCheckBox* box : {strikeOut_, underline_})
        connect(box, &QCheckBox::clicked, this, [this, box] { effectClicked(box); });
    auto* effects = new QGroupBox(tr("Effects"));
    auto* effectRows = new QVBoxLayout(effects);
    effectRows->addWidget(strikeOut_);
    effectRows->addWidget(underline_);

    rotation_ = new QLineEdit(RotationText(values.font.escapement));
    rotation_->setObjectName(QStringLiteral("rotation"));
    auto* rotationLabel = new QLabel(tr("&Rotation:"));
    rotationLabel->setBuddy(rotation_);
    auto* rotationRow = new QHBoxLayout;
    rotationRow->addWidget(rotationLabel);
    rotationRow->addWidget(rotation_);

    sample_ = new TextSample;
    description_ = new QLabel;
    description_->setObjectName(QStringLiteral("description"));
    description_->setWordWrap(true);
    auto* preview = new QGroupBox(tr("Preview"));
    auto* previewRows = new QVBoxLayout(preview);
    previewRows->addWidget(sample_, 1);
    previewRows->addWidget(description_);

    auto* colour = MakeDialogButton(tr("Font &color:..."), QStringLiteral("colour"));
    connect(colour, &QPushButton::clicked, this, &TextPropertyDialog::chooseColour);
    auto* buttons = OkCancelColumn(this);
    buttons->addWidget(colour);
    buttons->addStretch(1);

    auto* choice = new QHBoxLayout;
    choice->addLayout(Column(tr("&Font:"), faceList_, faceList_), 3);
    choice->addLayout(Column(tr("Font st&yle:"), styleList_, styleList_), 2);
    choice->addLayout(Column(tr("&Size:"), sizeEdit_, sizeEdit_, sizeList_), 1);
    choice->addLayout(buttons);
    auto* left = new QVBoxLayout;
    left->addWidget(effects);
    left->addLayout(rotationRow);
    left->addStretch(1);
    auto* below = new QHBoxLayout;
    below->addLayout(left);
    below->addWidget(preview, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addLayout(below);

    // From here on, selections count as the user's, and the first sample is drawn.
    filling_ = false;
    updateSample();
    adjustSize();
    CentreOnScreen(this);
    faceList_->setFocus(Qt::OtherFocusReason);
}

void TextPropertyDialog::fillFaces()
{
    QStringList families = ScalableFamilies();
    // A face the system lacks (a logo from elsewhere) stays offered, so that it is kept.
    if (!givenFace_.isEmpty() && !families.contains(givenFace_, Qt::CaseInsensitive)) {
        families << givenFace_;
        families.sort(Qt::CaseInsensitive);
    }
    faceList_->addItems(families);
    // A mixed face leaves the list unselected, so currentFont() keeps the stored face until the
    // user picks one.
    if (values_.mixedFace || givenFace_.isEmpty())
        return;
    // MatchFixedString matches the whole text case-insensitively, so a stored "arial" finds
    // "Arial".
    const QList<QListWidgetItem*> given = faceList_->findItems(givenFace_, Qt::MatchFixedString);
    if (!given.isEmpty())
        faceList_->setCurrentItem(given.first());
}

void TextPropertyDialog::fillStyles()
{
    // Until a face row is selected, the styles come from the given face, mapped to an installed
    // family.
    const QString family = InstalledFamilyFor(currentFamily().isEmpty() ? givenFace_ : currentFamily());
    QStringList names = QFontDatabase::styles(family);
    // Width-changing styles are moved to the back while keeping their order, so the deduplication
    // below keeps the plain name for each weight and slant. "Condensed Bold" and "Bold", both at
    // 700 and upright, leave "Bold".
    std::stable_partition(names.begin(), names.end(), [](const QString& name) { return !NamesAWidth(name); });
    styles_.clear();
    for (const QString& name : names) {
        const FontStyle style{name, QFontDatabase::weight(family, name), QFontDatabase::italic(family, name)};
        const bool known = std::any_of(styles_.begin(), styles_.end(), [&](const FontStyle& other) {
            return other.weight == style.weight && other.italic == style.italic;
        });
        if (!known)
            styles_ << style;
    }
    // A family that reports no styles gets four generic ones, so the style list is never empty.
    if (styles_.isEmpty())
        styles_ = {{tr("Regular"), kNormalWeight, false}, {tr("Italic"), kNormalWeight, true},
                   {tr("Bold"), kBoldWeight, false}, {tr("Bold Italic"), kBoldWeight, true}};
    // Ordered by weight, then upright before italic.
    std::stable_sort(styles_.begin(), styles_.end(), [](const FontStyle& a, const FontStyle& b) {
        return a.weight != b.weight ? a.weight < b.weight : a.italic < b.italic;
    });
    styleList_->clear();
    for (const FontStyle& style : styles_)
        styleList_->addItem(style.name);
}

void TextPropertyDialog::faceChanged()
{
    if (filling_)
        return;
    faceChosen_ = true;
    // The new face's styles, with the one nearest the style shown so far selected.
    const int row = SelectedRow(styleList_);
    const LogFont shown = currentFont();
    const bool hadStyle = row >= 0;
    filling_ = true;
    fillStyles();
    // A new style is selected only if one was selected before, so an unselected mixed style stays
    // unselected.
    if (hadStyle)
        styleList_->setCurrentRow(ClosestStyle(styles_, shown.weight > 0 ? shown.weight : kNormalWeight, shown.italic != 0));
    filling_ = false;
    updateSample();
}

void TextPropertyDialog::sizePicked()
{
    const int row = SelectedRow(sizeList_);
    // filling_ is raised while sizeTyped selects the matching row, so this handler does not write
    // the text back into the field.
    if (filling_ || row < 0)
        return;
    sizeEdit_->setText(sizeList_->item(row)->text());
}

void TextPropertyDialog::sizeTyped()
{
    // The list follows a typed size it holds, and shows none for any other.
    const bool filling = filling_;
    filling_ = true;
    const QList<QListWidgetItem*> listed = sizeList_->findItems(sizeEdit_->text().trimmed(), Qt::MatchExactly);
    if (listed.isEmpty())
        sizeList_->clearSelection();
    else
        sizeList_->setCurrentItem(listed.first());
    filling_ = filling;
    updateSample();
}

void TextPropertyDialog::chooseColour()
{
    // The sample is redrawn only when ChooseTextColour returns true.
    if (ChooseTextColour(this, values_.record.textColour))
        updateSample();
}

void TextPropertyDialog::effectClicked(QCheckBox* box)
{
    // Leaving "the texts differ" means the user decides for all of them: ticked, and from now
    // on a plain box.
    if (box->isTristate()) {
        box->setTristate(false);
        box->setCheckState(Qt::Checked);
    }
    updateSample();
}

QString TextPropertyDialog::currentFamily() const
{
    const int row = SelectedRow(faceList_);
    return row >= 0 ? faceList_->item(row)->text() : QString();
}

LogFont TextPropertyDialog::currentFont() const
{
    LogFont font = values_.font;
    // The face changes only after the user has picked one; isFixedPitch is checked on the
    // installed family the name maps to.
    if (faceChosen_ && !currentFamily().isEmpty())
        TakeChosenFace(font, currentFamily(), QFontDatabase::isFixedPitch(InstalledFamilyFor(currentFamily())));
    const int style = SelectedRow(styleList_);
    // The row index is checked against styles_ before it is used as an index.
    if (styleChosen_ && style >= 0 && style < styles_.size()) {
        font.weight = styles_[style].weight;
        font.italic = styles_[style].italic ? 1 : 0;
    }
    // A size that does not parse keeps the stored height, so the sample still draws; accept() is
    // what rejects it.
    if (sizeEdit_->text().trimmed() != initialSize_)
        font.height = HeightFromPointSize(sizeEdit_->text(), screenDpi_).value_or(font.height);
    if (strikeOut_)
        font.strikeOut = EffectOf(strikeOut_);
    if (underline_)
        font.underline = EffectOf(underline_);
    return font;
}

QFont TextPropertyDialog::sampleFont() const
{
    LogFont font = currentFont();
    // The sample is drawn unrotated, mixed effects are drawn off, and a height of 0 becomes
    // -kDefaultFontHeight.
    font.escapement = 0;
    font.orientation = 0;
    if (font.underline == kMixedEffect)
        font.underline = 0;
    if (font.strikeOut == kMixedEffect)
        font.strikeOut = 0;
    if (font.height == 0)
        font.height = -kDefaultFontHeight;
    return MakeFont(font);
}

QColor TextPropertyDialog::sampleColour() const { return ColourOf(values_.record.textColour); }

void TextPropertyDialog::updateSample()
{
    if (filling_ || !sample_)
        return;
    sample_->show(sampleFont(), sampleColour());
    const bool face = !currentFamily().isEmpty();
    description_->setText(face ? tr("A scalable font: the logo is drawn in it as this preview shows.") : QString());
}

void TextPropertyDialog::accept()
{
    std::int32_t escapement = values_.font.escapement;
    // When the rotation is mixed and the field is left empty, the mixed value is kept even if the
    // field was edited.
    const bool mixedLeftEmpty = escapement == kMixedRotation && rotation_->text().trimmed().isEmpty();
    // Only a user-edited rotation is parsed. An untouched field keeps the stored escapement
    // exactly.
    if (rotation_->isModified() && !mixedLeftEmpty) {
        const std::optional<std::int32_t> entered = EscapementFromText(rotation_->text());
        if (!entered) {
            ShowEditorMessage(RangeMessage(kRotationRange));
            FocusAndSelectAll(rotation_);
            return;
        }
        escapement = *entered;
    }
    const bool sizeChanged = sizeEdit_->text().trimmed() != initialSize_;
    // An unchanged size is not checked, so an empty field over mixed sizes passes.
    if (sizeChanged && !HeightFromPointSize(sizeEdit_->text(), screenDpi_)) {
        ShowEditorMessage(FontSizeRangeMessage());
        FocusAndSelectAll(sizeEdit_);
        return;
    }
    LogFont font = currentFont();
    font.escapement = escapement;
    values_.font = font;
    // A mixed flag is cleared only for a part the user set; for example, mixedSize stays true
    // while the size text is unchanged.
    values_.mixedFace = values_.mixedFace && !(faceChosen_ && !currentFamily().isEmpty());
    values_.mixedStyle = values_.mixedStyle && !styleChosen_;
    values_.mixedSize = values_.mixedSize && !sizeChanged;
    QDialog::accept();
}

bool RunTextPropertyDialog(QWidget* parent, TextPropertyValues& values, int screenDpi)
{
    TextPropertyDialog dialog(values, screenDpi, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The caller's values are replaced only on acceptance; a cancel returns false with them
    // untouched.
    values = dialog.values();
    return true;
}

}  // namespace vrn
