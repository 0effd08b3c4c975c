#pragma once
// Font descriptions of logo texts as Qt fonts at one pixel per dot.
//
// Height: a negative height is the character (em) height in dots, which is what Qt's pixel
// size means, so it becomes the pixel size directly. A positive height is the cell height
// (ascent + descent); the pixel size is scaled so that the font's ascent + descent equal it.
// 0 asks for the default height (16 dots). Weight 0 is normal; 1..1000 map onto Qt's scale,
// which uses the same numbers. Escapement is not part of the font: drawing turns the
// painter. Kerning is off so a text is as wide as its characters one after the other.
// Anti-aliasing only when the record asks for it (quality 4 or 5): printer logos want solid
// dots, and the compositing of text is bitwise.
//
// Windows face names are mapped to installed fonts by the program itself: Arial, Times New
// Roman and Courier New to the Liberation twins, the Japanese Mincho and Gothic faces (also
// as Shift-JIS bytes) to IPAMincho / IPAGothic and their proportional variants.

#include "platform/CodePage.h"
#include "platform/LogFont.h"

#include <QFont>
#include <QString>

namespace vrn {

constexpr int kDefaultFontHeight = 16;

// The face name of `font`, decoded in the code page of its character set.
QString FaceNameOf(const LogFont& font);

// The installed family that stands in for a Windows face name; the name itself when it is not
// one of the mapped faces.
QString InstalledFamilyFor(const QString& faceName);

// Registers the face mapping with QFont::insertSubstitution, so fonts made elsewhere from a
// Windows face name (a font dialog, a settings value) find the same families. Idempotent.
void InstallFaceSubstitutions();

// The Qt font for a font description, at one pixel per dot.
QFont MakeFont(const LogFont& font);

// Whether the font Qt actually picked for `font` is a scalable outline font ("TrueType").
bool IsTrueTypeFont(const QFont& font);

// UTF-16 text from text bytes in `page`, and back.
QString DecodeText(CodePage page, std::string_view bytes);
std::string EncodeText(CodePage page, const QString& text);

}  // namespace vrn
