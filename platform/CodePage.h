#pragma once
// The code page of texts: texts in logo files, resource lists and paths are byte strings in
// it. This is the one place that decides it and converts it: CP932 (Shift-JIS) when the
// user's language is Japanese or a text's font has character set 128, Windows-1252 otherwise.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vrn {

enum class CodePage { Windows1252, Cp932 };

// Decided once from the locale environment (LC_ALL, LC_CTYPE, LANG: "ja..." means Japanese).
CodePage SystemCodePage();

// The code page of a text drawn in a font of character set `charSet` (128 = Shift-JIS).
CodePage TextCodePage(std::uint8_t charSet);

// "Shift-JIS" or "Windows-1252", for messages.
const char* CodePageName(CodePage page);

// Whether `byte` starts a two-byte character in `page` (never in Windows-1252).
bool IsLeadByte(CodePage page, std::uint8_t byte);
inline bool IsSystemLeadByte(std::uint8_t byte) { return IsLeadByte(SystemCodePage(), byte); }

// Bytes of the character that starts at `pos`: 2 for a lead byte with a byte behind it, else 1
// (0 at or past the end). A lead byte at the very end counts as one byte, so walks never run
// past the text.
std::size_t CharLengthAt(CodePage page, std::string_view bytes, std::size_t pos);

// Text bytes in `page` as UTF-8. A byte sequence the page does not define becomes U+FFFD.
std::string BytesToUtf8(CodePage page, std::string_view bytes);
// UTF-8 as text bytes in `page`. A character the page cannot hold becomes "?"; malformed UTF-8
// is dropped byte by byte.
std::string Utf8ToBytes(CodePage page, std::string_view utf8);

}  // namespace vrn
