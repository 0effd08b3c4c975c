// The "Properties" group of the main dialog: the conversion controls of a picture source, and
// for a logo file its object list with the text and ink of a text object or the conversion
// settings of an image object. Edits change only the tool's loaded copy of the logo.

#include "tool/gui/MainDialog.h"

#include "logo/LogoRecords.h"
#include "platform/CodePage.h"
#include "platform/Endian.h"
#include "tool/gui/PreviewPanel.h"
#include "platform/gui/WaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include <cstring>

namespace vrn {
namespace {

// Source types 1 to 3 are picture sources; type 0 is a logo file. Any other type hides every
// property control.
bool isPictureSource(int sourceType) { return sourceType >= 1 && sourceType <= 3; }

// The code page comes from the character set of the text record's font, so reading and writing the
// text use the same encoding.
CodePage codePageOf(const ToolLogo& logo, const ToolLogoObject& object)
{
    return TextCodePage(ReadTextTail(logo.tail(object)).font.charSet);
}

// The text as the field shows it: the record's text up to its zero byte.
QString recordText(const ToolLogo& logo, const ToolLogoObject& object)
{
    const std::string bytes = ReadTextTail(logo.tail(object)).terminatedText();
    return QString::fromStdString(BytesToUtf8(codePageOf(logo, object), bytes));
}

// At most `limit` bytes of `bytes`, never splitting a two-byte character.
std::string cutText(CodePage page, const std::string& bytes, std::size_t limit)
{
    // Advances one whole character at a time and stops before a character that would pass the
    // limit. With limit 5 and a two-byte character starting at byte 4, the result is 4 bytes.
    std::size_t end = 0;
    while (end < bytes.size()) {
        const std::size_t next = end + CharLengthAt(page, bytes, end);
        if (next > limit)
            break;
        end = next;
    }
    return bytes.substr(0, end);
}

// Puts `bytes` into the record's text field, zero-terminated, and its length into the length
// field, which is what the rasteriser draws by.
void storeRecordText(ToolLogo& logo, const ToolLogoObject& object, const std::string& bytes)
{
    std::uint8_t* tail = logo.tail(object);
    // The whole field is zeroed first, so a shorter text leaves no bytes of the previous one and
    // stays terminated.
    std::memset(tail + kTailTextOffset, 0, kTextFieldSize);
    std::memcpy(tail + kTailTextOffset, bytes.data(), bytes.size());
    writeLe16(tail + kTailLengthOffset, static_cast<std::uint16_t>(bytes.size()));
}

}  // namespace

void MainDialog::setOutputButtonsEnabled(bool enabled)
{
    // Preview, print to file, edit, test print and register switch together; new, control printer
    // and exit are not touched.
    for (QPushButton* button : {preview_, printToFile_, edit_, testPrint_, register_})
        button->setEnabled(enabled);
}

void MainDialog::setTextControlsVisible(bool visible)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{textLabel_, text_, textColourLabel_, textColour_})
        widget->setVisible(visible);
}

void MainDialog::setImageControlsVisible(bool visible)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{monochrome_, monochromeColour_, methodBox_, reviseGroup_})
        widget->setVisible(visible);
}

void MainDialog::setAttachControlsVisible(bool visible) { attachGroup_->setVisible(visible); }

void MainDialog::UpdatePropertyControls()
{
    // The output buttons are enabled again only for a logo with objects or for a picture source.
    setOutputButtonsEnabled(false);
    if (state_.sourceType == 0) {
        // An empty logo leaves the controls' visibility as it was.
        if (state_.logo.empty())
            return;
        objectList_->setVisible(true);
        fit_->setVisible(true);
        {
            // Signals are blocked while the list is refilled, so clearing and adding never reach
            // onObjectSelected; the selection is set to the first object directly instead.
            const QSignalBlocker blocker(objectList_);
            objectList_->clear();
            int number = 1;
            for (const ToolLogoObject& object : state_.logo.objects) {
                const QString format = state_.logo.isText(object) ? tr("Text %1") : tr("Image %1");
                objectList_->addItem(format.arg(number++));
            }
            state_.logo.selected = 0;
            objectList_->setCurrentIndex(0);
        }
        ShowObjectControls();
        setOutputButtonsEnabled(true);
        // Edit needs an editor program, so it stays disabled when editorPath_ is empty.
        edit_->setEnabled(!editorPath_.empty());
        return;
    }
    if (isPictureSource(state_.sourceType)) {
        objectList_->setVisible(false);
        // For a picture source, ShowObjectControls only hides the text, image and attach controls;
        // the image and attach groups are then shown again below.
        ShowObjectControls();
        setOutputButtonsEnabled(true);
        edit_->setEnabled(false);
        fit_->setVisible(true);
        setImageControlsVisible(true);
        setAttachControlsVisible(true);
        // Attach settings are reset in the working parameters before the controls are refreshed
        // from them.
        ResetAttachSettings(state_.params);
        refreshConversionControls();
        return;
    }
    objectList_->setVisible(false);
    fit_->setVisible(false);
    setTextControlsVisible(false);
    setImageControlsVisible(false);
    setAttachControlsVisible(false);
}

void MainDialog::ShowObjectControls()
{
    setTextControlsVisible(false);
    setImageControlsVisible(false);
    setAttachControlsVisible(false);
    if (state_.sourceType != 0 || state_.logo.empty())
        return;
    const ToolLogoObject& object = state_.logo.objects[static_cast<std::size_t>(state_.logo.selected)];
    if (state_.logo.isText(object)) {
        setTextControlsVisible(true);
        showObjectText(object);
        const QSignalBlocker blocker(textColour_);
        // The text ink list goes back to its first entry without firing its handler.
        textColour_->setCurrentIndex(0);
        return;
    }
    setImageControlsVisible(true);
    setAttachControlsVisible(true);
    // An image object's parameters become the working parameters, which refreshConversionControls
    // then shows.
    state_.params = object.params;
    refreshConversionControls();
}

void MainDialog::showObjectText(const ToolLogoObject& object)
{
    const QSignalBlocker blocker(text_);
    text_->setText(recordText(state_.logo, object));
}

void MainDialog::onObjectSelected(int index)
{
    ToolLogo& logo = state_.logo;
    // Out-of-range indexes and reselecting the current object change nothing.
    if (index < 0 || index >= logo.count() || index == logo.selected)
        return;
    const ToolLogoObject& chosen = logo.objects[static_cast<std::size_t>(index)];
    // Controls are rebuilt only when the selection moves between a text object and an image
    // object. Between two objects of the same kind, the visible set stays and only the values
    // change.
    const bool typeChanged =
        logo.isText(chosen) != logo.isText(logo.objects[static_cast<std::size_t>(logo.selected)]);
    logo.selected = index;
    if (typeChanged)
        ShowObjectControls();

    const ImgProcParams3& params = chosen.params;
    // Sliders and monochrome controls are loaded quietly from the chosen object, for text objects
    // as well.
    setSliderQuietly(red_, params.redLevel);
    setSliderQuietly(green_, params.greenLevel);
    setSliderQuietly(blue_, params.blueLevel);
    setSliderQuietly(method_, params.method);
    {
        const QSignalBlocker blockCheck(monochrome_);
        const QSignalBlocker blockList(monochromeColour_);
        monochrome_->setChecked(chosen.monochrome == 1);
        monochromeColour_->setEnabled(chosen.monochrome == 1);
        // The monochrome ink is applied only for a monochrome object; otherwise the list keeps its
        // last entry and is disabled.
        if (chosen.monochrome == 1)
            monochromeColour_->setCurrentIndex(chosen.colourIndex);
    }

    if (!logo.isText(chosen)) {
        // For an image object, the working parameters and monochrome flag follow the object, and
        // the right preview is prepared again.
        state_.params = chosen.params;
        state_.monochrome = chosen.monochrome;
        setAttachControlsVisible(true);
        refreshConversionControls();
        prepareRight();
        return;
    }
    showObjectText(chosen);
    setAttachControlsVisible(false);
    const QSignalBlocker blocker(textColour_);
    textColour_->setCurrentIndex(chosen.colourIndex);
}

void MainDialog::onTextEdited(const QString& text)
{
    ToolLogo& logo = state_.logo;
    // The list's current index, not logo.selected, names the edited object.
    const int index = objectList_->currentIndex();
    if (state_.sourceType != 0 || index < 0 || index >= logo.count())
        return;
    const ToolLogoObject& object = logo.objects[static_cast<std::size_t>(index)];
    if (!logo.isText(object))
        return;
    const CodePage page = codePageOf(logo, object);
    // The field's UTF-8 text is converted to the object's code page and cut to kMaxTextBytes
    // without splitting a character.
    const std::string bytes = cutText(page, Utf8ToBytes(page, text.toStdString()), kMaxTextBytes);
    // An edit that leaves the stored bytes unchanged, such as typing past the limit, stores
    // nothing and prepares no previews.
    if (bytes == ReadTextTail(logo.tail(object)).terminatedText())
        return;
    storeRecordText(logo, object, bytes);
    prepareBoth();
}

}  // namespace vrn
