/*
 * Chooses between a BMP file and a command file from the typed extension, and falls back to the
 * save dialog's chosen filter.
 */
#include "tool/PrintToFile.h"

#include <strings.h>

namespace vrn {

PrintToFileType PrintToFileTypeOf(const std::string& path, int filterIndex)
{
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    // A dot counts only after the last slash, so a dot in a folder name is never read as the
    // extension.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        const char* extension = path.c_str() + dot + 1;
        if (::strcasecmp(extension, "BMP") == 0)
            return PrintToFileType::Bitmap;
        if (::strcasecmp(extension, "BIN") == 0)
            return PrintToFileType::CommandFile;
    }
    return filterIndex == kCommandFileFilter ? PrintToFileType::CommandFile : PrintToFileType::Bitmap;
}

}  // namespace vrn
