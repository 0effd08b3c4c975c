#pragma once
// Typing into a text object: the caret and the selection over the text's bytes, characters
// arriving one byte at a time (a double-byte character as its lead byte, then its trail
// byte), input-method commit strings, and deletion. The text's code page (Shift-JIS for a
// Shift-JIS font, Windows-1252 otherwise) decides which bytes lead a double-byte character
// and what a commit string becomes.

#include "logo/DrawDevice.h"
#include "logo/ObText.h"
#include "platform/CodePage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vrn {

class TextEntry {
public:
    // Starts typing into `text` (its caret stays), with nothing selected.
    void begin(CObText* text);
    // Ends typing; the object is left as it is.
    void end();
    bool active() const { return text_ != nullptr; }
    CObText* object() const { return text_; }
    // Caret minus anchor, in bytes: positive when the selection lies before the caret.
    std::int32_t selectionLength() const { return selection_; }
    CodePage codePage() const;

    // One character byte as it arrives. A lead byte is held until its trail byte comes;
    // control codes (below 32) are ignored. Returns the bytes of a whole character.
    std::optional<std::string> takeByte(std::uint8_t byte);
    bool leadBytePending() const { return pendingLead_ != 0; }

    // Replaces the selection, or inserts at the caret, with `bytes` (whole characters in the
    // text's code page). False when the text object refused them (40-byte limit).
    bool insert(const DrawDevice& device, const std::string& bytes);
    // An input method's or a key's text (UTF-8), converted to the text's code page and
    // inserted as a whole. False when nothing was inserted.
    bool insertUtf8(const DrawDevice& device, std::string_view utf8);
    // Delete key: the selection, or the character after the caret.
    void deleteForward(const DrawDevice& device);
    // Backspace: the selection, or `count` characters before the caret.
    void deleteBackward(const DrawDevice& device, std::int32_t count);
    // Left/Right/Home/End: with `extend` the selection grows or shrinks; without it a
    // selection is dropped and the caret moves. Returns whether the text must be redrawn
    // (a selection was dropped).
    bool moveCaret(const DrawDevice& device, std::int32_t count, bool extend);
    // Dragging with the mouse: the caret follows `x` (logo dots), the anchor stays.
    void selectToPoint(const DrawDevice& device, std::int32_t x);

private:
    void deleteSelection(const DrawDevice& device);

    CObText* text_ = nullptr;
    std::int32_t selection_ = 0;
    std::uint8_t pendingLead_ = 0;
};

}  // namespace vrn
