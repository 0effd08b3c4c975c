#pragma once
// A text object: one line of text (at most 40 bytes in its code page) in one font and colour,
// optionally turned. Its text box is the unrotated box of the text, anchored at its left and
// bottom; its rectangle encloses the turned text, which starts at the drawing origin.
//
// While the finished flag is 0 the user is typing into it: the text is laid out and drawn
// horizontally on a white box, and the editing operations below work on it.

#include "logo/ObElement.h"
#include "logo/TextRaster.h"
#include "platform/LogFont.h"

#include <string>

namespace vrn {

class CObText : public CObElement {
public:
    CObText() = default;
    // With a font, the rectangle's top becomes bottom - |height|. The text box is the rectangle.
    explicit CObText(const ElementRecord& record, const LogFont* font = nullptr);

    const char* GetRuntimeClass() const override { return "CObText"; }

    // Writes nothing for an empty text; else the element record with the text box in place of
    // the rectangle and the 103-byte tail.
    bool Serialize(ArchiveWriter& out) const override;
    // Reads the tail: the text box becomes the rectangle, the text is taken up to its zero byte.
    LoadResult Serialize(ArchiveReader& in) override;

    void CopyFrom(const CObElement& source) override;
    bool CopyFrom(std::span<const std::uint8_t> entry, std::uint32_t& cursor) override;

    int Draw(const DrawDevice& device) override;
    void MoveBy(std::int32_t dx, std::int32_t dy) override;
    void SetProperty(int code, std::int64_t value) override;
    void SetProperty(int code, std::span<const std::uint8_t> value) override;
    std::int64_t GetProperty(int code, std::span<std::uint8_t> buffer = {}) const override;
    void Scale(std::int32_t numerator, std::int32_t denominator) override;

    // Recomputes the text box, the rectangle and the drawing origin from the font and the
    // text. Measuring is always at one pixel per dot, so the geometry does not depend on the
    // zoom of `device`.
    bool Layout(const DrawDevice& device);

    // Inserts at the caret; refused (false, with a message) when the text would exceed 40
    // bytes.
    bool InsertText(const DrawDevice& device, const std::string& bytes);
    // Deletes towards a caret move of `count` characters (negative: backwards); `oldRect`
    // receives the rectangle before the change.
    void DeleteText(const DrawDevice& device, std::int32_t count, LogoRect* oldRect = nullptr);
    // Replaces the whole text (cut to 40 bytes at a character boundary); caret and anchor at
    // the end.
    void ReplaceText(const DrawDevice& device, const std::string& bytes,
                     LogoRect* oldRect = nullptr);
    // Moves the caret by `count` bytes, stepping over double-byte characters; the anchor
    // follows.
    void MoveCaret(std::int32_t count);
    // Moves the caret, keeps the anchor, repaints the changed range; returns the displacement.
    std::int32_t ExtendSelection(const DrawDevice& device, std::int32_t count);
    // Moves the caret to the character boundary reached at logical x, keeps the anchor,
    // repaints; returns the displacement.
    std::int32_t SelectToPoint(const DrawDevice& device, std::int32_t x);
    // Caret and anchor at the end of the last whole character that ends at or before x.
    void PlaceCaret(const DrawDevice& device, std::int32_t x);
    // The caret's top point in device pixels.
    QPoint CaretPoint(const DrawDevice& device) const;
    // Paints the selected characters (between anchor and caret) highlighted, for a window
    // that repaints the text while it is being typed into.
    void DrawSelection(const DrawDevice& device) const;

    const LogFont& font() const { return font_; }
    const std::string& text() const { return text_; }
    const LogoRect& textBox() const { return textBox_; }
    LogoPoint origin() const { return origin_; }
    std::size_t caret() const { return caret_; }
    std::size_t anchor() const { return anchor_; }
    bool finished() const { return finished_ != 0; }

    static const char* const kTooLongMessage;

private:
    // The font as laid out and drawn: no escapement while the text is being typed.
    LogFont EffectiveFont() const;
    CodePage codePage() const { return TextCodePage(font_.charSet); }
    // The caret at `position`, moved off the middle of a double-byte character in the
    // direction of `direction`.
    std::size_t SnapToCharacter(std::size_t position, std::int32_t direction) const;
    std::int32_t PrefixExtent(const TextFont& font, std::size_t length) const;
    void SetText(const std::string& bytes);
    void RepaintRange(const DrawDevice& device, std::size_t from, std::size_t to,
                      bool highlight) const;
    // Repaints the bytes between the old and the new caret, highlighted where they now lie
    // inside the selection.
    void RepaintCaretMove(const DrawDevice& device, std::size_t oldCaret) const;

    LogFont font_;
    LogoRect textBox_;
    std::string text_;
    LogoPoint origin_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    std::int32_t finished_ = 1;
};

}  // namespace vrn
