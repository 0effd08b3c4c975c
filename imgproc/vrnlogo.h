/* libvrnlogo: turns a BMP, RLE or JPEG picture into the receipt printer's picture - a 1-bit
 * BMP (one ink and white) or an 8-bit BMP with three colours (two inks and white).
 * Other programs call the library through this header; the record layouts are fixed here. */
#ifndef VRNLOGO_H
#define VRNLOGO_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(VRNLOGO_BUILDING)
#define VRNLOGO_API __attribute__((visibility("default")))
#else
#define VRNLOGO_API
#endif

/* Colours are 0x00BBGGRR. The library knows red 0x000000FF, green 0x0000FF00 and blue
 * 0x00FF0000; any other value is black. */

/* Parameters of VRNLogoImgProc and VRNLogoImgProc2: one tone level for all channels. */
typedef struct ImgProcParams {
    int32_t width;           /* result width in dots, > 0 */
    int32_t height;          /* result height in dots, > 0 */
    int32_t inkCount;        /* > 0; the result has inkCount + 1 colours, white last */
    const uint32_t* colours; /* inkCount colours: the 1st ink, then the 2nd */
    int32_t method;          /* 0 grey levels, 1 ordered dither, 2 error diffusion */
    int32_t level;           /* tone curve 1..5 (gamma 0.40, 0.70, 1.00, 1.30, 1.60) */
    int32_t depth;           /* declared colour count: 2 or 256 */
} ImgProcParams;

/* Parameters of VRNLogoImgProc3: one tone level per channel, colour attachment per level. */
typedef struct ImgProcParams3 {
    int32_t width;
    int32_t height;
    int32_t inkCount;
    const uint32_t* colours;
    int32_t method;
    int32_t redLevel;        /* 1..5 */
    int32_t greenLevel;      /* 1..5 */
    int32_t blueLevel;       /* 1..5 */
    int32_t depth;           /* 2 or 256 */
    int32_t attachMode;      /* 1 manual (from levelTable, method 0 only), else automatic */
    uint16_t levelTable[8];  /* entry i for brightness level i (0 darkest): low byte the colour
                                index for two inks (0 1st, 1 2nd, 2 white), high byte the
                                index for one ink (0 the ink, 1 white) */
} ImgProcParams3;

/* Result codes (also the library's last image error). */
enum {
    VRNLOGO_OK = 0,
    VRNLOGO_ERR_SOURCE = 17, /* source path missing or empty, or not .bmp, .rle or .jpg */
    VRNLOGO_ERR_PARAMS = 18, /* parameter record missing or a field out of range */
    VRNLOGO_ERR_OUTPUT = 19, /* output path missing or empty */
    VRNLOGO_ERR_MEMORY = 32, /* memory cannot be allocated */
    VRNLOGO_ERR_WRITE = 51,  /* the output file cannot be created */
    VRNLOGO_ERR_FORMAT = 52, /* the source cannot be read or is not supported */
    VRNLOGO_ERR_TEMP = 64    /* no temporary folder, or the JPEG cannot be decoded */
};

/* Converts `src` and writes the result BMP to `out` (which may name `src`). */
VRNLOGO_API int VRNLogoImgProc(const char* src, const ImgProcParams* p, const char* out);

/* Converts `src` and returns the result BMP file image, or NULL on any failure. The caller
 * releases it with VRNLogoFreeResult. */
VRNLOGO_API unsigned char* VRNLogoImgProc2(const char* src, const ImgProcParams* p);
VRNLOGO_API void VRNLogoFreeResult(unsigned char* result);

/* Converts `src` with per-channel tone levels and colour attachment; writes the result to
 * `out` (which may name `src`). */
VRNLOGO_API int VRNLogoImgProc3(const char* src, const ImgProcParams3* p, const char* out);

#ifdef __cplusplus
}
#endif

#endif /* VRNLOGO_H */
