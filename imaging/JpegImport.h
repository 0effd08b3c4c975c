#pragma once
// JPEG pictures enter the system as BMP file images, decoded by the JPEG library (6b
// interface). ImgLoad decodes straight into memory; JpegToBmpFile keeps the file-to-file
// form for anyone who wants the BMP on disk.

#include "imaging/Bitmap.h"

namespace vrn {

// The decoded picture as a BMP file image, bottom-up: 24 bits without a colour table for a
// colour JPEG, 8 bits behind a 256-entry grey table (entry i = i, i, i, 0) for a greyscale
// one. Empty when the file is missing, empty or unreadable, its data are damaged beyond what
// the library can decode, its colour space is neither of these (CMYK, YCCK), or the picture
// would be larger than a block may be. Warnings (such as a scan cut short) do not stop it.
Bitmap JpegToBmp(const char* jpegPath);

// Decodes `jpegPath` with JpegToBmp and writes the BMP file to `bmpPath`. False when
// decoding fails or the BMP cannot be written completely ("can't open <path>" goes to the
// standard error stream when the file cannot be created).
bool JpegToBmpFile(const char* jpegPath, const char* bmpPath);

}  // namespace vrn
