#pragma once
// What "Print to file..." writes: the printer's picture as a BMP file, or the registration
// under a key as a command file.

#include <string>

namespace vrn {

enum class PrintToFileType { Bitmap, CommandFile };

// The filters of the save dialog, 1-based, in the order of its filter text.
constexpr int kBitmapFilter = 1;
constexpr int kCommandFileFilter = 2;

// An extension typed with the name that names one of the two types decides (".BMP" a bitmap,
// ".BIN" a command file, in any case): the user sees the name, not the filter. Only a name
// without such an extension takes the type of the chosen filter.
PrintToFileType PrintToFileTypeOf(const std::string& path, int filterIndex);

}  // namespace vrn
