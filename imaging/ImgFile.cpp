/*
 * Provides the file helpers of the image module: reading a whole file into a block, writing
 * through a replacing temporary file, filling a 24-bit BMP header, telling file kinds apart by the
 * text after the last dot, and splitting a comma list in place. The functions share no state and
 * can be called in any order.
 */
#include "imaging/ImgFile.h"

#include "imaging/ImgError.h"
#include "platform/CodePage.h"
#include "platform/Endian.h"
#include "platform/ReplacingFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <fcntl.h>
#include <unistd.h>
#include <cstring>
#include <strings.h>
#include <sys/stat.h>

namespace vrn {

Bitmap ImgReadFile(const char* path)
{
    if (!path || !*path)
        return {};
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        return {};
    Bitmap block;
    struct stat st {};
    // Only regular, non-empty files within the block limit are read. Unset fill is enough because
    // fread must overwrite every byte, and a short read empties the block.
    if (::fstat(::fileno(file), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
        static_cast<std::uint64_t>(st.st_size) <= ByteBlock::kMaxSize) {
        block = ByteBlock::allocate(static_cast<std::size_t>(st.st_size), ByteBlock::Fill::Unset);
        if (block && std::fread(block.data(), 1, block.size(), file) != block.size())
            block.reset();
    }
    std::fclose(file);
    return block;
}

// The bytes go to a temporary file beside the target, which replaces the target only once
// everything is written: a full disk or a failing device then leaves the old file (which
// may be the source picture itself) as it was, and the caller learns of the failure.
int ImgWriteFile(const char* path, std::size_t count, const void* data)
{
    if (!path || !*path)
        return IMG_OK;
    ReplacingFile file;
    if (!file.open(path, 0666))
        return ERR_WRITE;
    std::size_t written = 0;
    if (count > 0 && data)
        file.write(static_cast<const std::uint8_t*>(data), count, written);
    return file.commit() ? IMG_OK : ERR_WRITE;
}

void ImgInitHeader24(std::uint8_t* block, std::int32_t w, std::int32_t h)
{
    // sizeImage is the row size of w pixels at 24 bits times h, cut to 32 bits. bfSize adds the
    // header to it, and the pixels start right after the header.
    const auto sizeImage = static_cast<std::uint32_t>(BitmapRowSize(24, w) * static_cast<std::uint32_t>(h));
    writeLe16(block + BF_TYPE, kBitmapMagic);
    writeLe32(block + BF_SIZE, sizeImage + kHeaderSize);
    writeLe16(block + BF_RESERVED1, 0);
    writeLe16(block + BF_RESERVED2, 0);
    writeLe32(block + BF_OFFBITS, kHeaderSize);
    writeLe32(block + BI_SIZE, kInfoHeaderSize);
    writeLe32(block + BI_WIDTH, static_cast<std::uint32_t>(w));
    writeLe32(block + BI_HEIGHT, static_cast<std::uint32_t>(h));
    writeLe16(block + BI_PLANES, 1);
    writeLe16(block + BI_BITCOUNT, 24);
    writeLe32(block + BI_COMPRESSION, BI_RGB);
    writeLe32(block + BI_SIZEIMAGE, sizeImage);
}

int ImgFileType(const char* path)
{
    if (!path)
        return IMG_FILE_OTHER;
    // The last dot decides, so "a.b.bmp" is a BMP while "x.bmp.txt" and "name." are not.
    const char* dot = std::strrchr(path, '.');
    if (!dot)
        return IMG_FILE_OTHER;
    const char* ext = dot + 1;
    if (::strcasecmp(ext, "QLF") == 0)
        return IMG_FILE_LOGO;
    if (::strcasecmp(ext, "BMP") == 0)
        return IMG_FILE_BMP;
    if (::strcasecmp(ext, "RLE") == 0)
        return IMG_FILE_RLE;
    if (::strcasecmp(ext, "JPG") == 0)
        return IMG_FILE_JPG;
    return IMG_FILE_OTHER;
}

int ImgSplitList(char* text, std::vector<char*>& items)
{
    items.clear();
    if (!text)
        return 0;
    items.push_back(text);
    // After a "~" the scan goes on, so a later "," still starts a new item: "a~b,c" gives "a" and
    // "c".
    for (char* p = text; *p; ++p) {
        const auto byte = static_cast<std::uint8_t>(*p);
        // A lead byte and its trail byte are skipped together, so a trail byte that looks like
        // ",", "$" or "~" is left alone. A lead byte right before the terminator ends the scan.
        if (IsSystemLeadByte(byte)) {
            if (p[1] == '\0')
                break;
            ++p;
        } else if (*p == ',') {
            *p = '\0';
            items.push_back(p + 1);
        } else if (*p == '$') {
            *p = ',';
        } else if (*p == '~') {
            *p = '\0';
        }
    }
    return static_cast<int>(items.size());
}

}  // namespace vrn
