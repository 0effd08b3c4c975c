#include "imaging/PictureInsertion.h"

#include "imaging/ImgFile.h"

namespace vrn {

Bitmap LoadInsertedPicture(const char* path)
{
    switch (ImgFileType(path)) {
    case IMG_FILE_BMP: {
        // Kept byte for byte: a compressed or palette picture stays as small as it came, and
        // the logo file then holds exactly the file the user chose.
        Bitmap picture = ImgReadFile(path);
        return ReadBitmapHeader(picture).valid ? std::move(picture) : Bitmap();
    }
    case IMG_FILE_RLE:
    case IMG_FILE_JPG: return ImgLoad(path);
    default: return {};
    }
}

}  // namespace vrn
