#pragma once
// The image file module shared by all three programs: whole-file reading and writing,
// loading any supported picture into the working format, scaling 24-bit rows, building a
// working-format header, and classifying files by extension.

#include "imaging/Bitmap.h"

#include <cstdint>
#include <vector>

namespace vrn {

// The whole file in one block; empty when the path is empty, the file cannot be opened,
// is empty, or cannot be read.
Bitmap ImgReadFile(const char* path);

// Replaces `path` with `count` bytes. 0 when written or when the path is empty (nothing
// done); ERR_WRITE when the file cannot be created or not all bytes reach it, in which case
// the old file, if any, is left untouched.
int ImgWriteFile(const char* path, std::size_t count, const void* data);

// Any BMP (1, 4, 8, 16, 24, 32 bits, RLE4, RLE8, bit fields), RLE or JPEG file as a
// working-format Bitmap; a 24-bit file comes back exactly as read. Empty on failure, with
// the reason in the last image error (17, 32, 52, 64).
Bitmap ImgLoad(const char* path);

// Nearest-neighbour scaling of 24-bit rows with a bias towards the picture's centre.
// Returns headerBytes + 24-bit row size(dstW) x dstH bytes with the header area zero and
// the pixels at offset headerBytes; empty when srcPixels is null, a size is not positive,
// or memory fails.
Bitmap ImgScale24(std::int32_t srcW, std::int32_t srcH, std::int32_t dstW, std::int32_t dstH,
                  const std::uint8_t* srcPixels, std::uint32_t srcRowSize,
                  std::uint32_t headerBytes);

// Fills the 54 header bytes of a working-format Bitmap of w x h pixels at `block`.
void ImgInitHeader24(std::uint8_t* block, std::int32_t w, std::int32_t h);

enum ImgFileKind : int { IMG_FILE_OTHER = -1, IMG_FILE_LOGO = 0, IMG_FILE_BMP = 1, IMG_FILE_RLE = 2, IMG_FILE_JPG = 3 };

// By extension, without regard to case: "QLF" 0, "BMP" 1, "RLE" 2, "JPG" 3, else -1.
int ImgFileType(const char* path);

// Splits `text` in place at "," (a "$" becomes a ",", a "~" ends an item without starting
// one; two-byte characters of the system code page are stepped over whole). `items`
// receives the start of each item; the result is their number.
int ImgSplitList(char* text, std::vector<char*>& items);

}  // namespace vrn
