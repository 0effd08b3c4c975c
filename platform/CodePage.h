#pragma once
// The system code page: texts in logo files, resource lists and paths are byte strings in it.
// CP932 (Shift-JIS) when the user's language is Japanese, Windows-1252 otherwise.

#include <cstdint>

namespace vrn {

enum class CodePage { Windows1252, Cp932 };

// Decided once from the locale environment (LC_ALL, LC_CTYPE, LANG: "ja..." means Japanese).
CodePage SystemCodePage();

// Whether `byte` starts a two-byte character in `page` (never in Windows-1252).
bool IsLeadByte(CodePage page, std::uint8_t byte);
inline bool IsSystemLeadByte(std::uint8_t byte) { return IsLeadByte(SystemCodePage(), byte); }

}  // namespace vrn
