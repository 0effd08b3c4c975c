/*
 * Builds and drives the tool's main window over a shared ToolState: the constructor builds the
 * printer, interface, source, preview and property controls, wires their signals, then initialise
 * fills the lists from the selected definition. Most handlers write a control's value into state_
 * and redraw the processed preview (prepareRight), or both previews when paper geometry or the
 * source changes (prepareBoth, loadSource). Programmatic changes go through QSignalBlocker, so
 * refilling lists or setting sliders does not re-enter the handlers. StoreSelections copies the
 * lists' indices back into the definition before each output action and on Exit, where they are
 * saved.
 */
#include "tool/gui/MainDialog.h"

#include "imaging/ImgFile.h"
#include "printer/NvGraphics.h"
#include "printer/gui/KeyInDialog.h"
#include "printer/gui/NvManageDialog.h"
#include "tool/LogoRender.h"
#include "tool/PrintToFile.h"
#include "tool/ToolSettings.h"
#include "tool/ToolStrings.h"
#include "platform/gui/CentreOnScreen.h"
#include "tool/gui/ColourListDelegate.h"
#include "tool/gui/PreviewPanel.h"
#include "tool/gui/PreviewWindow.h"
#include "tool/gui/StartEditor.h"
#include "platform/gui/OffWindowThread.h"
#include "platform/gui/WaitCursor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <strings.h>

namespace vrn {
namespace {

// Cap on the source field's length, applied in initialise.
constexpr int kMaxSourceLength = 260;
// Fixed size of each preview panel; previewPanels passes each panel's device width on to
// rendering.
constexpr QSize kPanelSize(290, 170);

// Level table entries by slider position.
constexpr std::uint16_t kLevelInk = 0x0000;
constexpr std::uint16_t kLevelSecondInk = 0x0001;
// The high byte is the position setLevelSliders shows in monochrome and the low byte the one shown
// in colour: 0x0102 shows 1 and 2, 0x0001 shows 0 and 1, kLevelInk 0 in both.
constexpr std::uint16_t kLevelWhite = 0x0102;

QStringList qTexts(const std::vector<std::string>& items)
{
    QStringList texts;
    for (const std::string& item : items)
        texts << QString::fromStdString(item);
    return texts;
}

// `format` holds "%1" for the value.
QStringList qNumbers(const std::vector<int>& values, const QString& format)
{
    QStringList texts;
    for (int value : values)
        texts << format.arg(value);
    return texts;
}

// The same blocked clear-and-refill as FillColourList, for plain text lists.
void fillList(QComboBox* list, const QStringList& items, int selected)
{
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(items);
    if (selected >= 0 && selected < list->count())
        list->setCurrentIndex(selected);
}

// Case-insensitive prefix test; a text shorter than the prefix differs at its terminating zero and
// so does not match.
bool beginsWith(const std::string& text, const char* prefix)
{
    return ::strncasecmp(text.c_str(), prefix, std::strlen(prefix)) == 0;
}

// An empty list selects nothing; the definition then keeps index 0.
int selectionOf(const QComboBox* list) { return std::max(list->currentIndex(), 0); }

// Page and single step of 1 with a tick at every value: each slider has only a few discrete
// positions (0 to 2 or 1 to 5).
QSlider* makeSlider(const char* name, int minimum, int maximum)
{
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(QLatin1String(name));
    slider->setRange(minimum, maximum);
    slider->setPageStep(1);
    slider->setSingleStep(1);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    return slider;
}

QComboBox* makeList(const char* name)
{
    auto* list = new QComboBox;
    list->setObjectName(QLatin1String(name));
    return list;
}

// A control the dialog shows only for some sources, objects or ports still takes its room
// while hidden.
void keepPlaceWhenHidden(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

// Not auto-default, so a focused button does not become the default; Exit is made the default in
// buildButtons.
QPushButton* makeButton(const char* name, const QString& text)
{
    auto* button = new QPushButton(text);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

// The folder part of a path, up to and including its last "/" ("" when it has none).
std::string folderPart(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The text after the last '/', or the whole path when it has none; a path ending in '/' gives "".
std::string namePart(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A name the file dialog can start with: none of the characters a file name may not hold.
bool isValidFileName(const std::string& name)
{
    return name.find_first_of("\"*/:;<>?|") == std::string::npos;
}

}  // namespace

// chooser_ starts as ImgChooseFile; both file dialogs here go through it.
MainDialog::MainDialog(ToolState& state, std::string editorPath, QWidget* parent)
    : QDialog(parent), state_(state), editorPath_(std::move(editorPath)), chooser_(ImgChooseFile)
{
    setObjectName(QStringLiteral("MAIN"));
    setWindowTitle(tr("VARNO Color LOGO Tool Version 1.00"));
    setSizeGripEnabled(true);

    // Wide rather than tall, so that the whole dialog fits a laptop screen of 768 lines with a
    // desktop panel: printer, interface and the two previews side by side above the
    // properties. Controls that come and go keep their place (keepPlaceWhenHidden), so the
    // dialog opens at its final size and nothing moves when another object is selected.
    auto* sourceAndPanels = new QVBoxLayout;
    sourceAndPanels->addWidget(buildSourceRow());
    sourceAndPanels->addWidget(buildPanels());
    sourceAndPanels->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(buildPrinterGroup(), 1);
    top->addWidget(buildInterfaceGroup(), 1);
    top->addLayout(sourceAndPanels);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buildPropertiesGroup(), 1);
    layout->addWidget(buildButtons());

    // Comes after the build calls, which create these widgets; before them the pointers are unset.
    for (QWidget* optional : std::initializer_list<QWidget*>{
             serialLabels_[0], serialLabels_[1], serialLabels_[2], serialLabels_[3], baudRate_, dataLength_,
             parity_, handshake_, driverLabel_, driver_, objectList_, textLabel_, text_, textColourLabel_,
             textColour_, fit_, monochrome_, monochromeColour_, methodBox_, reviseGroup_, attachGroup_})
        keepPlaceWhenHidden(optional);

    // Signals are live before initialise runs, which is why its list filling goes through the
    // blocked fill helpers.
    connectControls();
    initialise();
}

MainDialog::~MainDialog() = default;

void MainDialog::setSliderQuietly(QSlider* slider, int value)
{
    const QSignalBlocker blocker(slider);
    slider->setValue(value);
}

QGroupBox* MainDialog::buildPrinterGroup()
{
    auto* group = new QGroupBox(tr("Printer"));
    auto* grid = new QGridLayout(group);
    name_ = makeList("name");
    paperWidth_ = makeList("paperWidth");
    firstColour_ = makeList("firstColour");
    secondColour_ = makeList("secondColour");
    resolution_ = makeList("resolution");
    MakeColourList(firstColour_);
    MakeColourList(secondColour_);
    const std::pair<QString, QComboBox*> rows[] = {{tr("Name"), name_},
                                                   {tr("Paper Width"), paperWidth_},
                                                   {tr("1st Color"), firstColour_},
                                                   {tr("2nd Color"), secondColour_},
                                                   {tr("Resolution"), resolution_}};
    int row = 0;
    for (const auto& [caption, list] : rows) {
        grid->addWidget(new QLabel(caption), row, 0);
        grid->addWidget(list, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    return group;
}

QGroupBox* MainDialog::buildInterfaceGroup()
{
    auto* group = new QGroupBox(tr("Interface"));
    auto* grid = new QGridLayout(group);
    port_ = makeList("port");
    baudRate_ = makeList("baudRate");
    dataLength_ = makeList("dataLength");
    parity_ = makeList("parity");
    handshake_ = makeList("handshake");
    grid->addWidget(new QLabel(tr("Port")), 0, 0);
    grid->addWidget(port_, 0, 1);
    const std::pair<QString, QComboBox*> serialRows[] = {{tr("Baud rate"), baudRate_},
                                                         {tr("Data Length"), dataLength_},
                                                         {tr("Parity"), parity_},
                                                         {tr("Handshake"), handshake_}};
    int row = 1;
    for (const auto& [caption, list] : serialRows) {
        // serialLabels_ is indexed from row 1, so the four serial rows fill slots 0 to 3; the
        // driver row then lands on row 5 and the stretch on row 6.
        serialLabels_[static_cast<std::size_t>(row - 1)] = new QLabel(caption);
        grid->addWidget(serialLabels_[static_cast<std::size_t>(row - 1)], row, 0);
        grid->addWidget(list, row, 1);
        ++row;
    }
    driverLabel_ = new QLabel(tr("Printer Driver"));
    driver_ = makeList("printerDriver");
    grid->addWidget(driverLabel_, row, 0);
    grid->addWidget(driver_, row, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row + 1, 1);
    return group;
}

QWidget* MainDialog::buildSourceRow()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    source_ = new QLineEdit;
    source_->setObjectName(QStringLiteral("sourceFile"));
    browse_ = makeButton("browse", tr("&Browse..."));
    layout->addWidget(new QLabel(tr("Source File")));
    layout->addWidget(source_, 1);
    layout->addWidget(browse_);
    return row;
}

QWidget* MainDialog::buildPanels()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Each panel gets a getter rather than a picture, so it reads state_ when called instead of at
    // construction; the left one goes through LeftPicture.
    leftPanel_ = new PreviewPanel([this] { return &LeftPicture(state_); }, kPanelSize);
    rightPanel_ = new PreviewPanel([this] { return &state_.rightPicture; }, kPanelSize);
    leftPanel_->setObjectName(QStringLiteral("sourcePreview"));
    rightPanel_->setObjectName(QStringLiteral("printerPreview"));
    layout->addStretch(1);
    layout->addWidget(leftPanel_);
    layout->addWidget(rightPanel_);
    layout->addStretch(1);
    return row;
}

QGroupBox* MainDialog::buildPropertiesGroup()
{
    auto* group = new QGroupBox(tr("Properties"));
    auto* layout = new QHBoxLayout(group);

    auto* objectColumn = new QGridLayout;
    objectList_ = makeList("objectList");
    textLabel_ = new QLabel(tr("Text"));
    text_ = new QLineEdit;
    text_->setObjectName(QStringLiteral("text"));
    textColourLabel_ = new QLabel(tr("Color"));
    textColour_ = makeList("textColour");
    MakeColourList(textColour_);
    objectColumn->addWidget(objectList_, 0, 0, 1, 2);
    objectColumn->addWidget(textLabel_, 1, 0);
    objectColumn->addWidget(text_, 1, 1);
    objectColumn->addWidget(textColourLabel_, 2, 0);
    objectColumn->addWidget(textColour_, 2, 1);
    objectColumn->setRowStretch(3, 1);

    layout->addLayout(objectColumn, 2);
    layout->addWidget(buildConversionControls(), 2);
    layout->addWidget(buildAttachGroup(), 3);
    return group;
}

QWidget* MainDialog::buildConversionControls()
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);

    fit_ = new QCheckBox(tr("Fit to paper's width"));
    fit_->setObjectName(QStringLiteral("fit"));
    monochrome_ = new QCheckBox(tr("Monochrome"));
    monochrome_->setObjectName(QStringLiteral("monochrome"));
    monochromeColour_ = makeList("monochromeColour");
    MakeColourList(monochromeColour_);
    auto* monoRow = new QHBoxLayout;
    monoRow->addWidget(monochrome_);
    monoRow->addWidget(monochromeColour_, 1);

    methodBox_ = new QWidget;
    auto* methodGrid = new QGridLayout(methodBox_);
    methodGrid->setContentsMargins(0, 0, 0, 0);
    // Only position 0 enables the attach controls (updateLevelControls).
    method_ = makeSlider("imageProcessing", 0, 2);
    methodGrid->addWidget(new QLabel(tr("Image Processing")), 0, 0, 1, 2);
    methodGrid->addWidget(method_, 1, 0, 1, 2);
    methodGrid->addWidget(new QLabel(tr("Coarse")), 2, 0, Qt::AlignLeft);
    methodGrid->addWidget(new QLabel(tr("Fine")), 2, 1, Qt::AlignRight);

    reviseGroup_ = new QGroupBox(tr("Revise Level"));
    auto* reviseGrid = new QGridLayout(reviseGroup_);
    // Revise levels run 1 to 5; connectControls writes each straight into its params field.
    red_ = makeSlider("red", 1, 5);
    green_ = makeSlider("green", 1, 5);
    blue_ = makeSlider("blue", 1, 5);
    const std::pair<QString, QSlider*> channels[] = {{tr("R"), red_}, {tr("G"), green_}, {tr("B"), blue_}};
    int row = 0;
    for (const auto& [caption, slider] : channels) {
        reviseGrid->addWidget(new QLabel(caption), row, 0);
        reviseGrid->addWidget(slider, row, 1);
        ++row;
    }

    column->addWidget(fit_);
    column->addLayout(monoRow);
    column->addWidget(methodBox_);
    column->addWidget(reviseGroup_);
    column->addStretch(1);
    return box;
}

// Index 0 reads "(Low) 1:", index 7 "(High) 8:", and any other its one-based number, e.g. 3 gives
// "4:".
QString MainDialog::levelCaption(std::size_t level)
{
    if (level == 0)
        return tr("(Low) 1:");
    if (level == 7)
        return tr("(High) 8:");
    return QStringLiteral("%1:").arg(level + 1);
}

QGroupBox* MainDialog::buildAttachGroup()
{
    attachGroup_ = new QGroupBox(tr("Color Attach(at every brightness level)"));
    attachGroup_->setObjectName(QStringLiteral("attach"));
    auto* grid = new QGridLayout(attachGroup_);
    automatic_ = new QRadioButton(tr("Automatic"));
    manual_ = new QRadioButton(tr("Manual"));
    automatic_->setObjectName(QStringLiteral("automatic"));
    manual_->setObjectName(QStringLiteral("manual"));
    // The button ids 0 and 1 are the attachMode values onAttachModeClicked stores;
    // refreshConversionControls checks Manual for 1.
    attachButtons_ = new QButtonGroup(this);
    attachButtons_->addButton(automatic_, 0);
    attachButtons_->addButton(manual_, 1);
    grid->addWidget(automatic_, 0, 0, 1, 2);
    grid->addWidget(manual_, 0, 2, 1, 2);

    const QString columns[3] = {tr("1st Color"), tr("2nd Color"), tr("White")};
    auto* columnRow = new QHBoxLayout;
    for (std::size_t i = 0; i < columnLabels_.size(); ++i) {
        columnLabels_[i] = new QLabel(columns[i]);
        columnRow->addWidget(columnLabels_[i], 1,
                             i == 0 ? Qt::AlignLeft : (i == 1 ? Qt::AlignHCenter : Qt::AlignRight));
    }
    grid->addLayout(columnRow, 1, 1, 1, 3);
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        const int row = 2 + static_cast<int>(i);
        levelLabels_[i] = new QLabel(levelCaption(i));
        // Object names run level0, level1, ...; setLevelSliders narrows the 0 to 2 range to 0 to 1
        // in monochrome.
        levels_[i] = makeSlider(("level" + std::to_string(i)).c_str(), 0, 2);
        grid->addWidget(levelLabels_[i], row, 0);
        grid->addWidget(levels_[i], row, 1, 1, 3);
    }
    grid->setColumnStretch(1, 1);
    return attachGroup_;
}

QWidget* MainDialog::buildButtons()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    new_ = makeButton("new", tr("&New"));
    edit_ = makeButton("edit", tr("&Edit"));
    preview_ = makeButton("preview", tr("&Preview..."));
    testPrint_ = makeButton("testPrint", tr("&Test Print"));
    printToFile_ = makeButton("printToFile", tr("Print to &file..."));
    register_ = makeButton("register", tr("&Register to printer..."));
    controlPrinter_ = makeButton("controlPrinter", tr("Control Printer..."));
    exit_ = makeButton("exit", tr("Exit"));
    // Exit is the default button; keyPressEvent keeps Enter in a text field from pressing it.
    exit_->setDefault(true);
    for (QPushButton* button : {new_, edit_, preview_, testPrint_})
        layout->addWidget(button);
    layout->addStretch(1);
    for (QPushButton* button : {printToFile_, register_, controlPrinter_, exit_})
        layout->addWidget(button);
    return row;
}

void MainDialog::connectControls()
{
    // textChanged loads as soon as the typed path names an existing file; editingFinished catches
    // a path that became valid after it was typed.
    connect(source_, &QLineEdit::textChanged, this, [this] { onSourceChanged(); });
    connect(source_, &QLineEdit::editingFinished, this, [this] { applySourceField(); });
    connect(browse_, &QPushButton::clicked, this, [this] { onBrowse(); });
    connect(name_, &QComboBox::currentIndexChanged, this, [this](int i) { onNameChanged(i); });
    connect(paperWidth_, &QComboBox::currentIndexChanged, this, [this](int i) { onPaperWidthChanged(i); });
    connect(resolution_, &QComboBox::currentIndexChanged, this, [this](int i) { onResolutionChanged(i); });
    connect(port_, &QComboBox::currentIndexChanged, this, [this] { showPortControls(); });
    // The four colour lists share one handler: a change in any of them re-reads the colour
    // selections and redraws the processed preview.
    for (QComboBox* list : {firstColour_, secondColour_, monochromeColour_, textColour_})
        connect(list, &QComboBox::currentIndexChanged, this, [this] {
            applyColourSelections();
            prepareRight();
        });
    connect(monochrome_, &QCheckBox::toggled, this, [this](bool on) { onMonochromeToggled(on); });
    connect(fit_, &QCheckBox::toggled, this, [this](bool on) { onFitToggled(on); });
    connect(attachButtons_, &QButtonGroup::idClicked, this, [this](int id) { onAttachModeClicked(id); });
    connect(method_, &QSlider::valueChanged, this, [this](int v) { onMethodChanged(v); });
    // Pointer-to-member pairs let one lambda write each slider's value into its own params field.
    const std::pair<QSlider*, std::int32_t ImgProcParams3::*> channels[] = {
        {red_, &ImgProcParams3::redLevel}, {green_, &ImgProcParams3::greenLevel}, {blue_, &ImgProcParams3::blueLevel}};
    for (const auto& [slider, level] : channels)
        connect(slider, &QSlider::valueChanged, this, [this, level = level](int v) {
            state_.params.*level = v;
            prepareRight();
        });
    for (std::size_t i = 0; i < levels_.size(); ++i)
        connect(levels_[i], &QSlider::valueChanged, this,
                [this, i](int v) { onLevelSliderChanged(static_cast<int>(i), v); });
    connect(objectList_, &QComboBox::currentIndexChanged, this, [this](int i) { onObjectSelected(i); });
    connect(text_, &QLineEdit::textChanged, this, [this](const QString& t) { onTextEdited(t); });

    connect(new_, &QPushButton::clicked, this, [this] { onNew(); });
    connect(edit_, &QPushButton::clicked, this, [this] { onEdit(); });
    connect(preview_, &QPushButton::clicked, this, [this] { onPreview(); });
    connect(testPrint_, &QPushButton::clicked, this, [this] { onTestPrint(); });
    connect(printToFile_, &QPushButton::clicked, this, [this] { onPrintToFile(); });
    connect(register_, &QPushButton::clicked, this, [this] { onRegister(); });
    connect(controlPrinter_, &QPushButton::clicked, this, [this] { onControlPrinter(); });
    connect(exit_, &QPushButton::clicked, this, [this] { onExit(); });
}

void MainDialog::initialise()
{
    QStringList names;
    for (const PrinterDefinition& definition : state_.definitions)
        names << QString::fromStdString(definition.name);
    fillList(name_, names, state_.selectedDefinition);
    // The source type comes from the path carried in state, before any control reads it.
    state_.sourceType = ImgFileType(state_.sourcePath.c_str());

    // Order matters: lists from the definition, then the port-dependent visibility, then the
    // colours, which read the colour lists' selections, then property controls and printable
    // width.
    fillDefinitionLists();
    showPortControls();
    takeColoursFromDefinition();
    UpdatePropertyControls();
    recomputePrintableWidth();

    source_->setMaxLength(kMaxSourceLength);
    text_->setMaxLength(static_cast<int>(kMaxTextBytes));
    refreshConversionControls();
    monochromeColour_->setEnabled(state_.monochrome != 0);
    setOutputButtonsEnabled(false);

    // Temporary paths are built and any files left at them are removed before the dialog is used.
    BuildTemporaryPaths(state_);
    DeleteTemporaryFiles(state_);
    // New needs an editor program; without one it stays disabled.
    new_->setEnabled(!editorPath_.empty());

    // Sizes to content before centring, so it is the final size that is centred.
    adjustSize();
    CentreOnScreen(this);
}

void MainDialog::fillDefinitionLists()
{
    // With no definition the lists keep their items.
    if (!state_.hasDefinition())
        return;
    const PrinterDefinition& d = state_.definition();
    fillList(paperWidth_, qTexts(d.paperWidthItems), d.paperWidthIndex);
    FillColourList(firstColour_, qTexts(d.firstColourItems), d.firstColourIndex);
    FillColourList(secondColour_, qTexts(d.secondColourItems), d.secondColourIndex);
    // Resolutions show as, e.g., "180 x 180dpi", baud rates as "19200bps", data lengths as "8bit".
    fillList(resolution_, qNumbers(d.resolutions, tr("%1 x %1dpi")), d.resolutionIndex);
    fillList(port_, qTexts(d.portItems), d.portIndex);
    fillList(baudRate_, qNumbers(d.baudRates, tr("%1bps")), d.baudRateIndex);
    fillList(dataLength_, qNumbers(d.bitLengths, tr("%1bit")), d.bitLengthIndex);
    fillList(parity_, qTexts(d.parityItems), d.parityIndex);
    fillList(handshake_, qTexts(d.flowItems), d.flowIndex);
    fillList(driver_, qTexts(d.driverNames), d.driverIndex);
}

// Port names match by prefix in any case: a "COM" port shows the four serial rows, the driver
// prefix shows the driver row, and any other name hides both.
void MainDialog::showPortControls()
{
    const std::string item = port_->currentText().toStdString();
    const bool serial = beginsWith(item, "COM");
    const bool driver = beginsWith(item, "Veltrodriver");
    for (QLabel* label : serialLabels_)
        label->setVisible(serial);
    for (QComboBox* list : {baudRate_, dataLength_, parity_, handshake_})
        list->setVisible(serial);
    driverLabel_->setVisible(driver);
    driver_->setVisible(driver);
}

// Copies each list's current index into the selected definition; an empty list stores 0, so the
// output dialogs see the on-screen choices.
void MainDialog::StoreSelections()
{
    if (!state_.hasDefinition())
        return;
    // Set first, so that definition() below is the one named in the list.
    state_.selectedDefinition = selectionOf(name_);
    PrinterDefinition& d = state_.definition();
    d.paperWidthIndex = selectionOf(paperWidth_);
    d.firstColourIndex = selectionOf(firstColour_);
    d.secondColourIndex = selectionOf(secondColour_);
    d.resolutionIndex = selectionOf(resolution_);
    d.portIndex = selectionOf(port_);
    d.baudRateIndex = selectionOf(baudRate_);
    d.bitLengthIndex = selectionOf(dataLength_);
    d.parityIndex = selectionOf(parity_);
    d.flowIndex = selectionOf(handshake_);
    d.driverIndex = selectionOf(driver_);
}

PreviewPanels MainDialog::previewPanels() const
{
    PreviewPanels panels;
    panels.leftWidth = leftPanel_->deviceWidth();
    panels.rightWidth = rightPanel_->deviceWidth();
    panels.monochromeColourIndex = selectionOf(monochromeColour_);
    panels.textColourIndex = selectionOf(textColour_);
    return panels;
}

// Colours, ink setting and the two ink lists from the definition's colour selections.
void MainDialog::takeColoursFromDefinition()
{
    // Index 0 here and freshly filled ink lists mean a new definition restarts the monochrome and
    // text colours at the first ink; an empty list also reads as 0.
    TakeColoursFromDefinition(state_, 0);
    fillInkLists(0, 0);
    ApplyInkSetting(state_, selectionOf(monochromeColour_));
}

// The ink lists hold the first colour and, when the second is not kNoColour, the second.
// Selections are clamped to the last item, e.g. a text selection of 1 with one ink becomes 0; with
// no definition the clamp gives -1, which FillColourList ignores.
void MainDialog::fillInkLists(int monochromeSelection, int textSelection)
{
    QStringList inks;
    if (state_.hasDefinition()) {
        inks << QString::fromStdString(state_.definition().selectedFirstColour());
        if (state_.colours[1] != kNoColour)
            inks << QString::fromStdString(state_.definition().selectedSecondColour());
    }
    FillColourList(monochromeColour_, inks, std::min(monochromeSelection, static_cast<int>(inks.size()) - 1));
    FillColourList(textColour_, inks, std::min(textSelection, static_cast<int>(inks.size()) - 1));
}

// Only a change in the 1st or 2nd colour refills the ink lists; the ink setting is applied every
// time, since the monochrome or text list may be what changed.
void MainDialog::applyColourSelections()
{
    if (!state_.hasDefinition())
        return;
    PrinterDefinition& d = state_.definition();
    const int first = selectionOf(firstColour_);
    const int second = selectionOf(secondColour_);
    if (first != d.firstColourIndex || second != d.secondColourIndex) {
        int monochromeSelection = selectionOf(monochromeColour_);
        const bool secondChanged = second != d.secondColourIndex;
        d.firstColourIndex = first;
        d.secondColourIndex = second;
        // When the new second colour names no colour, a logo's second-colour objects are reset and
        // monochrome falls back to the first ink.
        if (secondChanged && ColourOfName(d.selectedSecondColour()) == kNoColour) {
            if (state_.sourceType == 0)
                ResetSecondColourObjects(state_);
            monochromeSelection = 0;
        }
        TakeColoursFromDefinition(state_, monochromeSelection);
        int textSelection = 0;
        // For a logo the text list keeps the selected object's colour index; fillInkLists clamps
        // it if the second ink is gone.
        if (state_.sourceType == 0 && state_.logo.selected < state_.logo.count())
            textSelection = state_.logo.objects[static_cast<std::size_t>(state_.logo.selected)].colourIndex;
        fillInkLists(monochromeSelection, textSelection);
    }
    ApplyInkSetting(state_, selectionOf(monochromeColour_));
}

// Sets every conversion control from params without firing its handler, then recomputes which
// level controls are enabled.
void MainDialog::refreshConversionControls()
{
    setSliderQuietly(method_, state_.params.method);
    setSliderQuietly(red_, state_.params.redLevel);
    setSliderQuietly(green_, state_.params.greenLevel);
    setSliderQuietly(blue_, state_.params.blueLevel);
    {
        const QSignalBlocker blockAutomatic(automatic_);
        const QSignalBlocker blockManual(manual_);
        (state_.params.attachMode == 1 ? manual_ : automatic_)->setChecked(true);
    }
    setLevelSliders();
    updateLevelControls();
}

// Each slider's range follows monochrome (0 to 1 or 0 to 2) and its value is the matching byte of
// its table entry; the table itself is left unchanged.
void MainDialog::setLevelSliders()
{
    const bool mono = state_.monochrome != 0;
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        const QSignalBlocker blocker(levels_[i]);
        const std::uint16_t entry = state_.params.levelTable[i];
        levels_[i]->setRange(0, mono ? 1 : 2);
        levels_[i]->setValue(mono ? entry >> 8 : entry & 0xFF);
    }
}

void MainDialog::updateLevelControls()
{
    // The attach buttons are enabled only for method 0; the level sliders and captions also need
    // Manual checked.
    const bool greyLevels = state_.params.method == 0;
    const bool manual = greyLevels && manual_->isChecked();
    automatic_->setEnabled(greyLevels);
    manual_->setEnabled(greyLevels);
    for (QLabel* label : columnLabels_)
        label->setEnabled(manual);
    for (QLabel* label : levelLabels_)
        label->setEnabled(manual);
    for (QSlider* slider : levels_)
        slider->setEnabled(manual);
}

// The WaitCursor scope ends before update(), so the repaint is asked for once rendering is done
// and the cursor is back.
void MainDialog::prepareBoth()
{
    {
        const WaitCursor wait;
        const PreviewPanels panels = previewPanels();
        PrepareSourcePreview(state_, panels);
        PrepareProcessedPreview(state_, panels);
    }
    leftPanel_->update();
    rightPanel_->update();
}

void MainDialog::prepareRight()
{
    {
        const WaitCursor wait;
        PrepareProcessedPreview(state_, previewPanels());
    }
    rightPanel_->update();
}

void MainDialog::recomputePrintableWidth()
{
    // 0 when there is no definition.
    state_.printableWidth = state_.hasDefinition() ? PrintableWidth(state_.definition()) : 0;
}

void MainDialog::onSourceChanged()
{
    const std::string path = source_->text().toStdString();
    // Returns quietly while the path is empty or names no existing file, so partial typing neither
    // loads nor shows messages.
    if (path.empty() || !QFileInfo::exists(QString::fromStdString(path)))
        return;
    loadSource(path);
}

// Enter in the field, or leaving it, applies a path that typing has not loaded yet (a file
// that appeared since, say); the source already loaded is not loaded again, which would
// discard the edits made to a logo's objects.
void MainDialog::applySourceField()
{
    if (source_->text().toStdString() != state_.sourcePath)
        onSourceChanged();
}

void MainDialog::loadSource(const std::string& path)
{
    state_.sourcePath = path;
    state_.sourceType = ImgFileType(path.c_str());
    // The old logo is cleared before anything loads; a logo file (type 0) that fails to load is
    // marked -1.
    state_.logo.clear();
    if (state_.sourceType == 0) {
        if (!LoadLogoObjects(state_))
            state_.sourceType = -1;
        StoreSelections();
    }
    {
        const WaitCursor wait;
        const PreviewPanels panels = previewPanels();
        // A source that cannot be shown is said so now, and counts as none: its buttons stay
        // disabled instead of failing later with a misleading message.
        if (!PrepareSourcePreview(state_, panels) && state_.sourceType != -1) {
            const int message = PreparationFailureMessage();
            state_.sourceType = -1;
            state_.logo.clear();
            ShowMessage(message);
        }
        PrepareProcessedPreview(state_, panels);
        UpdatePropertyControls();
    }
    leftPanel_->update();
    rightPanel_->update();
}

void MainDialog::chooseSource(const std::string& path)
{
    // Rejects a path that is not a regular file or whose type ImgFileType reports as negative,
    // with IDS_UNREADABLE_FILE.
    if (!QFileInfo(QString::fromStdString(path)).isFile() || ImgFileType(path.c_str()) < 0) {
        ShowMessage(IDS_UNREADABLE_FILE);
        return;
    }
    const QString chosen = QString::fromStdString(path);
    // A path equal to the field's text is reloaded directly; a different one is put in the field,
    // whose textChanged loads it through onSourceChanged.
    if (chosen == source_->text()) {
        loadSource(path);
        return;
    }
    source_->setText(chosen);
}

void MainDialog::keyPressEvent(QKeyEvent* event)
{
    // In a text field Enter applies the field and Escape leaves it; neither ends the tool,
    // which a dialog would do with its default button and its Escape.
    if (QWidget* field = qobject_cast<QLineEdit*>(focusWidget())) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: event->accept(); return;
        case Qt::Key_Escape:
            field->clearFocus();
            event->accept();
            return;
        default: break;
        }
    }
    QDialog::keyPressEvent(event);
}

ImgFileDialog MainDialog::fileDialogAt(const std::string& path) const
{
    // Starts in the path's folder, or the process's current folder when the path has none.
    ImgFileDialog dialog;
    dialog.initialFolder = folderPart(path);
    if (dialog.initialFolder.empty())
        dialog.initialFolder = QDir::currentPath().toStdString();
    return dialog;
}

void MainDialog::onBrowse()
{
    ImgFileDialog dialog = fileDialogAt(state_.sourcePath);
    dialog.open = true;
    dialog.title = ToolString(IDS_OPEN);
    dialog.filter = ToolString(IDS_SOURCE_FILTER);
    const std::string name = namePart(state_.sourcePath);
    // A name holding a forbidden character is not offered; the dialog then starts without a name.
    dialog.initialName = isValidFileName(name) ? name : std::string();
    dialog.extensions = "BMP,RLE,JPG,QLF";
    // A cancelled choice leaves the source as it was.
    if (!chooser_(this, dialog, ToolString(IDS_INVALID_FILE_NAME)))
        return;
    chooseSource(dialog.path);
}

void MainDialog::onNameChanged(int index)
{
    // Ignores the -1 that clearing the list sends and any index past the definitions.
    if (index < 0 || index >= static_cast<int>(state_.definitions.size()))
        return;
    state_.selectedDefinition = index;
    fillDefinitionLists();
    showPortControls();
    takeColoursFromDefinition();
    // A logo is reloaded for the new printer, which discards edits made to its objects.
    if (state_.sourceType == 0)
        onSourceChanged();
    const WaitCursor wait;
    recomputePrintableWidth();
    prepareBoth();
}

void MainDialog::onPaperWidthChanged(int index)
{
    // Returns when the list matches the stored width index; otherwise StoreSelections writes it,
    // with every other list, before the width is recomputed.
    if (!state_.hasDefinition() || index == state_.definition().paperWidthIndex)
        return;
    StoreSelections();
    const WaitCursor wait;
    recomputePrintableWidth();
    prepareBoth();
}

void MainDialog::onResolutionChanged(int index)
{
    if (!state_.hasDefinition() || index < 0)
        return;
    // Only the resolution index is stored here; the other lists are left to StoreSelections.
    state_.definition().resolutionIndex = index;
    recomputePrintableWidth();
    prepareBoth();
}

void MainDialog::onMonochromeToggled(bool on)
{
    state_.monochrome = on ? 1 : 0;
    monochromeColour_->setEnabled(on);
    // applyColourSelections reapplies the ink setting with the new monochrome flag; the level
    // sliders are then re-ranged from the unchanged table.
    applyColourSelections();
    setLevelSliders();
    prepareRight();
}

void MainDialog::onFitToggled(bool on)
{
    state_.fit = on ? 1 : 0;
    {
        const WaitCursor wait;
        const PreviewPanels panels = previewPanels();
        // A picture source keeps both preview pictures; only a logo is drawn again.
        if (state_.sourceType == 0)
            PrepareSourcePreview(state_, panels);
        PrepareProcessedPreview(state_, panels);
    }
    leftPanel_->update();
    rightPanel_->update();
}

void MainDialog::onAttachModeClicked(int mode)
{
    state_.params.attachMode = mode;
    updateLevelControls();
    prepareRight();
}

void MainDialog::onMethodChanged(int position)
{
    // Skips the redraw when the position already matches params.
    if (position == state_.params.method)
        return;
    state_.params.method = position;
    updateLevelControls();
    prepareRight();
}

void MainDialog::onLevelSliderChanged(int slider, int position)
{
    // Position 0 gives kLevelInk; 1 gives kLevelSecondInk in colour but kLevelWhite in monochrome;
    // 2 gives kLevelWhite. An unchanged entry skips the redraw.
    std::uint16_t entry = kLevelInk;
    if (position == 1 && state_.monochrome == 0)
        entry = kLevelSecondInk;
    else if (position >= 1)
        entry = kLevelWhite;
    std::uint16_t& stored = state_.params.levelTable[slider];
    if (entry == stored)
        return;
    stored = entry;
    prepareRight();
}

void MainDialog::onNew()
{
    // The width goes after -w, e.g. a printable width of 576 gives "-w576"; "-sub" is passed with
    // both editor launches.
    StartEditor(this, editorPath_,
                {QStringLiteral("-w%1").arg(state_.printableWidth), QStringLiteral("-sub")});
}

void MainDialog::onEdit()
{
    const QStringList arguments{QStringLiteral("-f") + QString::fromStdString(state_.sourcePath),
                                QStringLiteral("-sub")};
    // When StartEditor returns true the source is reloaded through onSourceChanged, which loads
    // nothing if the file no longer exists.
    if (StartEditor(this, editorPath_, arguments))
        onSourceChanged();
}

void MainDialog::onPreview()
{
    StoreSelections();
    ShowPreviewWindow(this, state_);
}

void MainDialog::onTestPrint()
{
    StoreSelections();
    // Selections are stored first so the test print uses the on-screen choices; the print runs
    // through RunOffWindowThread with this dialog as owner.
    RunOffWindowThread(this, [this] { TestPrint(state_); });
}

void MainDialog::onPrintToFile()
{
    ImgFileDialog dialog = fileDialogAt(state_.sourcePath);
    dialog.open = false;
    dialog.title = ToolString(IDS_SAVE_AS);
    dialog.filter = ToolString(IDS_OUTPUT_FILTER);
    // The dialog starts on the bitmap filter; PrintToFileTypeOf then weighs the filter left
    // selected together with the path.
    dialog.filterIndex = kBitmapFilter;
    dialog.defaultExtension = "BMP";
    dialog.extensions = "BMP,BIN";
    dialog.overwritePrompt = true;
    if (!chooser_(this, dialog, ToolString(IDS_INVALID_FILE_NAME)))
        return;
    state_.outputPath = dialog.path;
    // A command file goes through the key-in dialog with printToFile set to 1 and reset to 0
    // afterwards; any other type is rendered here as a bitmap.
    if (PrintToFileTypeOf(dialog.path, dialog.filterIndex) == PrintToFileType::CommandFile) {
        state_.printToFile = 1;
        StoreSelections();
        KeyInDialog keyIn(state_, this);
        keyIn.exec();
        state_.printToFile = 0;
        return;
    }
    Bitmap picture;
    {
        const WaitCursor wait;
        picture = PreparePrintImage(state_);
    }
    // A null picture reports the preparation failure and writes nothing.
    if (!picture) {
        ShowMessage(PreparationFailureMessage());
        return;
    }
    // A file that cannot be written goes unreported, as the tool always did.
    ImgWriteFile(state_.outputPath.c_str(), picture.size(), picture.data());
}

void MainDialog::onRegister()
{
    // printToFile 0 sets this apart from the command-file branch of onPrintToFile, which opens the
    // same dialog with 1.
    state_.printToFile = 0;
    StoreSelections();
    KeyInDialog keyIn(state_, this);
    keyIn.exec();
}

void MainDialog::onControlPrinter()
{
    StoreSelections();
    NvManageDialog manage(state_, this);
    manage.exec();
}

void MainDialog::onExit()
{
    StoreSelections();
    // Settings are saved only when there is a definition; accept() then ends exec() in
    // RunLogoTool.
    if (state_.hasDefinition())
        SaveSettings(state_.definition(), state_.sourcePath);
    accept();
}

}  // namespace vrn
