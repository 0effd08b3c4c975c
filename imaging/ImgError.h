#pragma once
// Result codes of the image module and the processing library, and the process-wide
// "last image error" that ImgLoad, the JPEG route and the library leave behind.

namespace vrn {

enum ImgError : int {
    IMG_OK = 0,
    ERR_SOURCE = 17,  // source path missing or empty, or not a .bmp, .rle or .jpg
    ERR_PARAMS = 18,  // parameter record missing or a field out of range
    ERR_OUTPUT = 19,  // output path missing or empty
    ERR_MEMORY = 32,  // memory cannot be allocated
    ERR_WRITE = 51,   // the output file cannot be created
    ERR_FORMAT = 52,  // the source cannot be read or its format is not supported
    ERR_TEMP = 64,    // no temporary folder, or the JPEG cannot be decoded
};

int ImgGetLastError();
void ImgSetLastError(int code);

}  // namespace vrn
