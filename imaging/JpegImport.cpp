#include "imaging/JpegImport.h"

#include "imaging/ImgFile.h"
#include "platform/Endian.h"

#include <csetjmp>
#include <cstdio>
#include <utility>
// The JPEG library's header relies on FILE and size_t being declared before it.
#include <jpeglib.h>

namespace vrn {
namespace {

constexpr std::size_t kGreyTableSize = 256 * 4;

// The library's fatal errors would end the process; this one reports the message and jumps
// back to the decoder, which then destroys the decompressor and fails.
struct JumpingErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

extern "C" void jumpOnFatalError(j_common_ptr cinfo)
{
    (*cinfo->err->output_message)(cinfo);
    std::longjmp(reinterpret_cast<JumpingErrorManager*>(cinfo->err)->jump, 1);
}

// Everything the decoder touches lives here, in memory the jump cannot leave stale.
struct DecodeJob {
    jpeg_decompress_struct cinfo;
    JumpingErrorManager errors;
    Bitmap bmp;
};

bool supportedColourSpace(const jpeg_decompress_struct& cinfo)
{
    return (cinfo.out_color_space == JCS_RGB && cinfo.out_color_components == 3) ||
           (cinfo.out_color_space == JCS_GRAYSCALE && cinfo.out_color_components == 1);
}

// Header and (for greyscale) table of the BMP the decoded rows go into; empty when the
// picture is too large for a block.
Bitmap allocateBmp(std::uint32_t width, std::uint32_t height, bool grey)
{
    const int bitCount = grey ? 8 : 24;
    const std::uint32_t offBits = static_cast<std::uint32_t>(kHeaderSize + (grey ? kGreyTableSize : 0));
    const std::uint64_t sizeImage = BitmapRowSize(bitCount, width) * height;
    if (width == 0 || height == 0 || offBits + sizeImage > ByteBlock::kMaxSize)
        return {};
    Bitmap bmp = ByteBlock::allocate(static_cast<std::size_t>(offBits + sizeImage));
    if (!bmp)
        return {};
    std::uint8_t* p = bmp.data();
    writeLe16(p + BF_TYPE, kBitmapMagic);
    writeLe32(p + BF_SIZE, static_cast<std::uint32_t>(bmp.size()));
    writeLe32(p + BF_OFFBITS, offBits);
    writeLe32(p + BI_SIZE, kInfoHeaderSize);
    writeLe32(p + BI_WIDTH, width);
    writeLe32(p + BI_HEIGHT, height);
    writeLe16(p + BI_PLANES, 1);
    writeLe16(p + BI_BITCOUNT, static_cast<std::uint16_t>(bitCount));
    writeLe32(p + BI_COMPRESSION, BI_RGB);
    writeLe32(p + BI_SIZEIMAGE, static_cast<std::uint32_t>(sizeImage));
    if (grey) {
        writeLe32(p + BI_CLRUSED, 256);
        for (unsigned i = 0; i < 256; ++i) {
            std::uint8_t* entry = p + kHeaderSize + 4 * i;
            entry[0] = entry[1] = entry[2] = static_cast<std::uint8_t>(i);
        }
    }
    return bmp;
}

// A JPEG decodes top row first into the BMP's bottom-up rows; colour comes out as red,
// green, blue and is stored as blue, green, red.
void storeDecodedRows(DecodeJob& job)
{
    jpeg_decompress_struct& cinfo = job.cinfo;
    const bool grey = cinfo.out_color_space == JCS_GRAYSCALE;
    const std::uint64_t rowSize = BitmapRowSize(grey ? 8 : 24, cinfo.output_width);
    std::uint8_t* pixels = job.bmp.data() + readLe32(job.bmp.data() + BF_OFFBITS);
    while (cinfo.output_scanline < cinfo.output_height) {
        std::uint8_t* row = pixels + (cinfo.output_height - 1 - cinfo.output_scanline) * rowSize;
        JSAMPROW rows[1] = {row};
        if (jpeg_read_scanlines(&cinfo, rows, 1) != 1)
            break;  // finishing then reports the missing rows as a fatal error
        if (!grey)
            for (std::uint8_t* px = row; px < row + 3 * std::size_t{cinfo.output_width}; px += 3)
                std::swap(px[0], px[2]);
    }
}

// Runs the library from header to finish. Locals here must stay trivial: a fatal error
// jumps back into this frame past anything constructed after setjmp.
bool runDecode(DecodeJob& job, const Bitmap& jpeg)
{
    jpeg_decompress_struct& cinfo = job.cinfo;
    if (setjmp(job.errors.jump))
        return false;
    jpeg_mem_src(&cinfo, jpeg.data(), jpeg.size());
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK)
        return false;
    jpeg_calc_output_dimensions(&cinfo);
    if (!supportedColourSpace(cinfo))
        return false;
    // Sized from the header before the library allocates anything for the picture.
    job.bmp = allocateBmp(cinfo.output_width, cinfo.output_height, cinfo.out_color_space == JCS_GRAYSCALE);
    if (!job.bmp)
        return false;
    jpeg_start_decompress(&cinfo);
    storeDecodedRows(job);
    jpeg_finish_decompress(&cinfo);
    return true;
}

}  // namespace

Bitmap JpegToBmp(const char* jpegPath)
{
    const Bitmap jpeg = ImgReadFile(jpegPath);
    if (!jpeg)
        return {};
    DecodeJob job{};
    job.cinfo.err = jpeg_std_error(&job.errors.base);
    job.errors.base.error_exit = jumpOnFatalError;
    jpeg_create_decompress(&job.cinfo);
    // Keeps the library's own buffers (progressive pictures) within what a block may hold.
    job.cinfo.mem->max_memory_to_use = static_cast<long>(ByteBlock::kMaxSize);
    const bool decoded = runDecode(job, jpeg);
    jpeg_destroy_decompress(&job.cinfo);
    if (!decoded)
        return {};
    return std::move(job.bmp);
}

bool JpegToBmpFile(const char* jpegPath, const char* bmpPath)
{
    const Bitmap bmp = JpegToBmp(jpegPath);
    if (!bmp)
        return false;
    std::FILE* file = (bmpPath && *bmpPath) ? std::fopen(bmpPath, "wb") : nullptr;
    if (!file) {
        std::fprintf(stderr, "can't open %s\n", bmpPath ? bmpPath : "");
        return false;
    }
    const bool written = std::fwrite(bmp.data(), 1, bmp.size(), file) == bmp.size();
    return (std::fclose(file) == 0) && written;
}

}  // namespace vrn
