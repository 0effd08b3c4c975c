/*
 * Keeps the typing state for one text object: which object it is, how many bytes are selected from
 * the caret, and any lead byte still waiting for its trail byte. Keyboard bytes pass through
 * takeByte, and whole characters then go to insert. Every edit removes a selection first. The byte
 * counts go to the object's own DeleteText, MoveCaret and ExtendSelection.
 */
#include "editor/editing/TextEntry.h"

#include "platform/LogFont.h"

namespace vrn {

void TextEntry::begin(CObText* text)
{
    text_ = text;
    selection_ = 0;
    pendingLead_ = 0;
}

void TextEntry::end()
{
    begin(nullptr);
}

CodePage TextEntry::codePage() const
{
    // With no text being edited, the system's code page decides.
    return text_ ? TextCodePage(text_->font().charSet) : SystemCodePage();
}

std::optional<std::string> TextEntry::takeByte(std::uint8_t byte)
{
    if (byte < 32)
        return std::nullopt;
    // A byte can start a character only when no lead byte is pending, so the byte after a lead is
    // always taken as its trail, whatever its value.
    if (pendingLead_ == 0 && IsLeadByte(codePage(), byte)) {
        pendingLead_ = byte;
        return std::nullopt;
    }
    std::string character;
    if (pendingLead_ != 0)
        character.push_back(static_cast<char>(pendingLead_));
    character.push_back(static_cast<char>(byte));
    pendingLead_ = 0;
    return character;
}

void TextEntry::deleteSelection(const DrawDevice& device)
{
    if (selection_ == 0 || !text_)
        return;
    // The sign follows selection_: a positive length lies before the caret and is deleted
    // backward.
    text_->DeleteText(device, -selection_);
    selection_ = 0;
}

bool TextEntry::insert(const DrawDevice& device, const std::string& bytes)
{
    if (!text_ || bytes.empty())
        return false;
    deleteSelection(device);
    return text_->InsertText(device, bytes);
}

bool TextEntry::insertUtf8(const DrawDevice& device, std::string_view utf8)
{
    return insert(device, Utf8ToBytes(codePage(), utf8));
}

void TextEntry::deleteForward(const DrawDevice& device)
{
    if (!text_)
        return;
    if (selection_ != 0)
        deleteSelection(device);
    else
        text_->DeleteText(device, 1);
}

void TextEntry::deleteBackward(const DrawDevice& device, std::int32_t count)
{
    if (!text_)
        return;
    if (selection_ != 0)
        deleteSelection(device);
    else
        text_->DeleteText(device, -count);
}

bool TextEntry::moveCaret(const DrawDevice& device, std::int32_t count, bool extend)
{
    if (!text_)
        return false;
    if (extend) {
        // The object reports how far the selection moved, so the sum stays caret minus anchor.
        selection_ += text_->ExtendSelection(device, count);
        return false;
    }
    const bool hadSelection = selection_ != 0;
    selection_ = 0;
    text_->MoveCaret(count);
    return hadSelection;
}

void TextEntry::selectToPoint(const DrawDevice& device, std::int32_t x)
{
    if (text_)
        selection_ += text_->SelectToPoint(device, x);
}

}  // namespace vrn
