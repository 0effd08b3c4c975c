#include "imaging/JpegImport.h"

#include "imaging/ImgFile.h"
#include "platform/Endian.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <utility>
// The JPEG library's header relies on FILE and size_t being declared before it.
#include <jpeglib.h>

namespace vrn {
namespace {

constexpr std::size_t kGreyTableSize = 256 * 4;

// The library's fatal errors would end the process; this one jumps back to the decoder, which
// then destroys the decompressor and fails.
struct JumpingErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

extern "C" void jumpOnFatalError(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<JumpingErrorManager*>(cinfo->err)->jump, 1);
}

// The JPEG library prints its warnings and errors on the standard error stream, which belongs
// to whatever program calls us; the result code tells that program what failed.
extern "C" void keepMessageQuiet(j_common_ptr) {}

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

// A BMP stores blue, green, red. Where the library can deliver that order itself (the same
// colour conversion, only the bytes placed the other way round), the rows need no turning
// afterwards.
bool deliverBlueFirst(jpeg_decompress_struct& cinfo)
{
#ifdef JCS_EXTENSIONS
    if (cinfo.out_color_space == JCS_RGB) {
        cinfo.out_color_space = JCS_EXT_BGR;
        return true;
    }
#endif
    return false;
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

// A JPEG decodes top row first into the BMP's bottom-up rows, as many rows per call as the
// library hands out at once; colour comes out as red, green, blue unless the library was
// asked for blue first.
void storeDecodedRows(DecodeJob& job, bool blueFirst)
{
    jpeg_decompress_struct& cinfo = job.cinfo;
    const bool grey = cinfo.out_color_space == JCS_GRAYSCALE;
    const std::uint64_t rowSize = BitmapRowSize(grey ? 8 : 24, cinfo.output_width);
    std::uint8_t* pixels = job.bmp.data() + readLe32(job.bmp.data() + BF_OFFBITS);
    constexpr int kBatch = 16;
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW rows[kBatch];
        const JDIMENSION first = cinfo.output_scanline;
        const int count = static_cast<int>(std::min<JDIMENSION>(kBatch, cinfo.output_height - first));
        for (int i = 0; i < count; ++i)
            rows[i] = pixels + (cinfo.output_height - 1 - (first + i)) * rowSize;
        const JDIMENSION read = jpeg_read_scanlines(&cinfo, rows, static_cast<JDIMENSION>(count));
        if (read == 0)
            break;  // finishing then reports the missing rows as a fatal error
        if (!grey && !blueFirst)
            for (JDIMENSION i = 0; i < read; ++i)
                for (std::uint8_t* px = rows[i]; px < rows[i] + 3 * std::size_t{cinfo.output_width}; px += 3)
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
    const bool blueFirst = deliverBlueFirst(cinfo);
    jpeg_start_decompress(&cinfo);
    storeDecodedRows(job, blueFirst);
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
    job.errors.base.output_message = keepMessageQuiet;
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
