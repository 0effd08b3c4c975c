#pragma once
// Pictures as a logo takes them in: what the editor's Insert Picture dialog loads from a file,
// and what vrnl compose puts into an image object.

#include "imaging/Bitmap.h"

namespace vrn {

// By the file's extension: a ".bmp" file exactly as read (any depth, run-length compression
// kept), ".rle" and ".jpg" files in the working format (24-bit); nothing for any other type
// or a file that cannot be read.
Bitmap LoadInsertedPicture(const char* path);

}  // namespace vrn
