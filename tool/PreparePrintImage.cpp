/*
 * Produces the picture the printer receives, or the one the preview window zooms. A picture source
 * is loaded, fitted to the printable width or kept at its own width, cropped at the printable
 * width and then converted by the library in place at the destination path. A logo is rendered
 * through the library at the printer's scale and cropped. For printing it is then turned into the
 * printer's 1-bit or 8-bit form, while the zoom picture keeps the 24-bit rendering.
 */
#include "tool/LogoRender.h"
#include "tool/Pipeline.h"

#include "imaging/ImgError.h"
#include "imaging/ImgFile.h"
#include "tool/ToolStrings.h"

namespace vrn {
namespace {

// The picture source fitted to (or cut at) the printable width and converted by the library.
Bitmap preparePicture(ToolState& state)
{
    const Bitmap picture = ImgLoad(state.sourcePath.c_str());
    const BitmapHeader h = ReadBitmapHeader(picture);
    if (!h.valid)
        return {};
    // When not fitted, the picture keeps its own width and FitAndCrop only cuts it at the
    // printable width.
    const int target = state.fit ? state.printableWidth : h.width;
    int width = 0, height = 0;
    if (!FitAndCrop(target, state.printableWidth, picture, state.dstPath, width, height))
        return {};
    state.params.width = width;
    state.params.height = height;
    if (const int code = VRNLogoImgProc3(state.dstPath.c_str(), &state.params, state.dstPath.c_str());
        code != VRNLOGO_OK) {
        ImgSetLastError(code);
        return {};
    }
    return ImgReadFile(state.dstPath.c_str());
}

// The logo rendered at the printer's scale (fitted to the printable width, or 1:1) and cut at
// the printable width: 24 bits.
Bitmap renderLogoForPrinter(ToolState& state)
{
    const int logoWidth = state.logo.logoHeader().width;
    if (logoWidth <= 0)
        return {};
    // When fitted, a 416-dot logo on an 832-dot printable width gives a scale of 2; otherwise the
    // logo prints at one dot per dot.
    const float s = state.fit ? static_cast<float>(state.printableWidth) / static_cast<float>(logoWidth) : 1.0f;
    const Bitmap rendering = RenderLogoProcessed(state, s, s);
    if (!rendering)
        return {};
    int width = 0, height = 0;
    // The target width matches the rendering's own scaled width, so this step mostly cuts it at
    // the printable width.
    return FitAndCrop(static_cast<int>(logoWidth * s), state.printableWidth, rendering, state.dstPath,
                      width, height);
}

}  // namespace

Bitmap PreparePrintImage(ToolState& state)
{
    ImgSetLastError(IMG_OK);
    if (state.sourceType == 0) {
        const Bitmap rendering = renderLogoForPrinter(state);
        return rendering ? ConvertRenderToPrinterBmp(rendering, state) : Bitmap{};
    }
    if (state.sourceType >= 1 && state.sourceType <= 3)
        return preparePicture(state);
    return {};
}

Bitmap PrepareZoomImage(ToolState& state)
{
    // Picture sources have no separate zoom form, so they give the printer picture itself.
    if (state.sourceType != 0)
        return PreparePrintImage(state);
    ImgSetLastError(IMG_OK);
    return renderLogoForPrinter(state);
}

int PreparationFailureMessage()
{
    switch (ImgGetLastError()) {
    // Errors with the source, its format or the temporary file mean unreadable input; anything
    // else, including no recorded error, is reported as a memory shortage.
    case ERR_SOURCE:
    case ERR_FORMAT:
    case ERR_TEMP: return IDS_UNREADABLE_FILE;
    default: return IDS_NO_MEMORY;
    }
}

}  // namespace vrn
