#pragma once
// "MAIN": the logo tool's one dialog. It wires the printer and interface lists, the source,
// the conversion controls and the commands to the operations below it (definitions and
// settings, the preparation pipeline, the NV graphics flows); the properties panel of a logo
// file lives in PropertiesPanel.cpp.

#include "tool/Pipeline.h"
#include "tool/ToolState.h"
#include "platform/gui/ImgChooseFile.h"

#include <QDialog>

#include <array>
#include <string>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;

namespace vrn {

class PreviewPanel;

class MainDialog : public QDialog {
    Q_OBJECT
public:
    // `editorPath`: the logo editor's program, "" when there is none ("&New" stays disabled).
    MainDialog(ToolState& state, std::string editorPath, QWidget* parent = nullptr);
    ~MainDialog() override;

    // How "&Browse..." and "Print to &file..." ask for a file (ImgChooseFile by default).
    void setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }

    // Copies the selections of the printer and interface lists into the selected definition.
    void StoreSelections();

    // The panel widths and colour selections the pipeline prepares for.
    PreviewPanels previewPanels() const;

    // Chooses `path` as the source, as "&Browse..." does (the program's SOURCE argument too);
    // a path that names no file of a known type is reported as unreadable.
    void chooseSource(const std::string& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Building the controls.
    QGroupBox* buildPrinterGroup();
    QGroupBox* buildInterfaceGroup();
    QWidget* buildSourceRow();
    QWidget* buildPanels();
    QGroupBox* buildPropertiesGroup();
    QWidget* buildConversionControls();
    QGroupBox* buildAttachGroup();
    // "(Low) 1:" ... "(High) 8:" for brightness level 0 to 7.
    static QString levelCaption(std::size_t level);
    QWidget* buildButtons();
    void connectControls();
    void initialise();

    // Lists of the selected definition and the rules that follow from them.
    void fillDefinitionLists();
    void showPortControls();
    void takeColoursFromDefinition();
    void fillInkLists(int monochromeSelection, int textSelection);
    void applyColourSelections();

    // Conversion controls.
    static void setSliderQuietly(QSlider* slider, int value);
    void refreshConversionControls();
    void setLevelSliders();
    void updateLevelControls();

    // Previews.
    void prepareBoth();
    void prepareRight();
    void recomputePrintableWidth();

    // Properties panel (PropertiesPanel.cpp).
    void UpdatePropertyControls();
    void ShowObjectControls();
    void setTextControlsVisible(bool visible);
    void setImageControlsVisible(bool visible);
    void setAttachControlsVisible(bool visible);
    void setOutputButtonsEnabled(bool enabled);
    void showObjectText(const ToolLogoObject& object);
    void onObjectSelected(int index);
    void onTextEdited(const QString& text);

    // Handlers.
    void onSourceChanged();
    void applySourceField();
    void loadSource(const std::string& path);
    void onBrowse();
    void onNameChanged(int index);
    void onPaperWidthChanged(int index);
    void onResolutionChanged(int index);
    void onMonochromeToggled(bool on);
    void onFitToggled(bool on);
    void onAttachModeClicked(int mode);
    void onMethodChanged(int position);
    void onLevelSliderChanged(int slider, int position);
    void onNew();
    void onEdit();
    void onPreview();
    void onTestPrint();
    void onPrintToFile();
    void onRegister();
    void onControlPrinter();
    void onExit();

    ImgFileDialog fileDialogAt(const std::string& folderOf) const;

    ToolState& state_;
    std::string editorPath_;
    FileChooser chooser_;

    // Printer and interface.
    QComboBox* name_ = nullptr;
    QComboBox* paperWidth_ = nullptr;
    QComboBox* firstColour_ = nullptr;
    QComboBox* secondColour_ = nullptr;
    QComboBox* resolution_ = nullptr;
    QComboBox* port_ = nullptr;
    QComboBox* baudRate_ = nullptr;
    QComboBox* dataLength_ = nullptr;
    QComboBox* parity_ = nullptr;
    QComboBox* handshake_ = nullptr;
    std::array<QLabel*, 4> serialLabels_{};
    QLabel* driverLabel_ = nullptr;
    QComboBox* driver_ = nullptr;

    // Source and previews.
    QLineEdit* source_ = nullptr;
    QPushButton* browse_ = nullptr;
    PreviewPanel* leftPanel_ = nullptr;
    PreviewPanel* rightPanel_ = nullptr;

    // Properties.
    QComboBox* objectList_ = nullptr;
    QLabel* textLabel_ = nullptr;
    QLineEdit* text_ = nullptr;
    QLabel* textColourLabel_ = nullptr;
    QComboBox* textColour_ = nullptr;
    QCheckBox* fit_ = nullptr;
    QCheckBox* monochrome_ = nullptr;
    QComboBox* monochromeColour_ = nullptr;
    QWidget* methodBox_ = nullptr;
    QSlider* method_ = nullptr;
    QGroupBox* reviseGroup_ = nullptr;
    QSlider* red_ = nullptr;
    QSlider* green_ = nullptr;
    QSlider* blue_ = nullptr;
    QGroupBox* attachGroup_ = nullptr;
    QButtonGroup* attachButtons_ = nullptr;
    QRadioButton* automatic_ = nullptr;
    QRadioButton* manual_ = nullptr;
    std::array<QLabel*, 3> columnLabels_{};
    std::array<QLabel*, 8> levelLabels_{};
    std::array<QSlider*, 8> levels_{};

    // Commands.
    QPushButton* new_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* preview_ = nullptr;
    QPushButton* testPrint_ = nullptr;
    QPushButton* printToFile_ = nullptr;
    QPushButton* register_ = nullptr;
    QPushButton* controlPrinter_ = nullptr;
    QPushButton* exit_ = nullptr;
};

}  // namespace vrn
