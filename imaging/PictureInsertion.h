#pragma once
// Pictures as a logo takes them in: what the editor's Insert Picture dialog loads from a file,
// what vrnl compose puts into an image object, and pictures other programs hand over on the
// clipboard. Whatever the source, the result is a Bitmap of any depth that an image object
// keeps as its picture.

#include "imaging/Bitmap.h"

#include <cstdint>
#include <span>

namespace vrn {

// By the file's extension: a ".bmp" file exactly as read (any depth, run-length compression
// kept), ".rle" and ".jpg" files in the working format (24-bit); nothing for any other type
// or a file that cannot be read.
Bitmap LoadInsertedPicture(const char* path);

// Kinds of picture data another program can offer, numbered as the clipboard has always
// numbered them.
enum ClipboardPictureFormat : int {
    CLIPBOARD_BITMAP = 2,  // device-dependent bitmap: not offered on this platform
    CLIPBOARD_TIFF = 6,    // TIFF file bytes
    CLIPBOARD_DIB = 8,     // packed bitmap: information header, colour table, pixels
};

// Results of ConvertClipboardPicture besides the TIFF reader's own (TiffResult).
enum ClipboardPictureResult : int {
    CLIPBOARD_PICTURE_OK = 0,
    CLIPBOARD_PICTURE_NO_MEMORY = 1,
    CLIPBOARD_PICTURE_UNSUPPORTED_FORMAT = 5,
};

// A packed bitmap as a whole BMP file image: the bytes copied behind a new 14-byte file
// header whose bfOffBits points past the information header, the bit-field masks a 40-byte
// header is followed by, and the colour table (biClrUsed entries, or 2^depth for depths up to
// 8 when that is 0): 1078 for an 8-bit picture with a full table. bfSize is the size of the
// block. Empty when the data is too short for the header it announces or its pixels would
// start beyond the data.
Bitmap DibToBitmap(std::span<const std::uint8_t> dib);

// Converts clipboard picture data of `format` into `picture`: a packed bitmap passes through
// unchanged behind its file header (DibToBitmap), TIFF data is decoded by the TIFF reader into
// a Bitmap. CLIPBOARD_PICTURE_OK, CLIPBOARD_PICTURE_NO_MEMORY, a TiffResult of the reader,
// or CLIPBOARD_PICTURE_UNSUPPORTED_FORMAT; `picture` is empty on every failure.
int ConvertClipboardPicture(std::span<const std::uint8_t> data, int format, Bitmap& picture);

}  // namespace vrn
