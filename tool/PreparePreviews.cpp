/*
 * Builds the pictures for the two preview panels from the tool state. For the left panel, a logo
 * is rendered plainly and fitted to the panel, while a picture source is loaded and both a fit and
 * a cut version are written to their own paths. For the right panel, a logo is rendered again
 * through the processing library at the panel's scale, while a picture source sends its fit or cut
 * file through the library into the destination path. The processed preview depends on the fit or
 * cut files and sizes that the source preview stored. Each public entry clears the last image
 * error first.
 */
#include "tool/LogoRender.h"
#include "tool/Pipeline.h"

#include "imaging/ImgError.h"
#include "imaging/ImgFile.h"

namespace vrn {
namespace {

// A panel's client area has a one-pixel frame on each side.
int previewWidth(int panelWidth) { return panelWidth - 2; }

// Source types 1 to 3 are picture files, and type 0 is a logo file; any other value has no
// preview.
bool isPictureSource(int sourceType) { return sourceType >= 1 && sourceType <= 3; }

// This is a lasting empty bitmap, so that LeftPicture can return a reference even when there is no
// picture.
const Bitmap kNoPicture;

bool prepareLogoSource(ToolState& state, int a)
{
    const Bitmap rendering = RenderLogoPlain(state);
    const BitmapHeader h = ReadBitmapHeader(rendering);
    if (!h.valid || state.printableWidth <= 0)
        return false;
    state.sourceWidth = h.width;
    state.sourceHeight = h.height;
    const int logoWidth = state.logo.logoHeader().width;
    // When fitted, the rendering fills the panel width; otherwise it keeps its share of the
    // printable width, so a 400-dot logo, a 256-pixel panel and 800 printable dots give 128.
    const int target = state.fit ? a : static_cast<int>(static_cast<long long>(a) * logoWidth / state.printableWidth);
    state.fitPicture = FitAndCrop(target, a, rendering, state.fitPath, state.fitWidth, state.fitHeight);
    return static_cast<bool>(state.fitPicture);
}

bool preparePictureSource(ToolState& state, int a)
{
    const Bitmap picture = ImgLoad(state.sourcePath.c_str());
    const BitmapHeader h = ReadBitmapHeader(picture);
    if (!h.valid || state.printableWidth <= 0)
        return false;
    state.sourceWidth = h.width;
    state.sourceHeight = h.height;
    state.fitPicture = FitAndCrop(a, a, picture, state.fitPath, state.fitWidth, state.fitHeight);
    // The cut version scales the picture as the printer would and keeps only the columns that fit;
    // a 1600-pixel picture with a 256-pixel panel and 800 printable dots gives 512, cropped to
    // 256.
    const int cutTarget = static_cast<int>(static_cast<long long>(h.width) * a / state.printableWidth);
    state.cutPicture = FitAndCrop(cutTarget, a, picture, state.cutPath, state.cutWidth, state.cutHeight);
    // Both versions are always built, but only the one for the current mode decides success.
    return state.fit ? static_cast<bool>(state.fitPicture) : static_cast<bool>(state.cutPicture);
}

bool prepareLogoProcessed(ToolState& state, const PreviewPanels& panels)
{
    const int a = previewWidth(panels.rightWidth);
    const int logoWidth = state.logo.logoHeader().width;
    if (logoWidth <= 0 || state.printableWidth <= 0 || a <= 0)
        return false;
    StoreSelectedObjectSettings(state, panels);
    // When fitted, the logo width maps onto the panel, so 512 dots into 256 pixels gives 0.5.
    // Otherwise the printable width maps onto it, so 800 dots gives 0.32 and c = 512*0.32, about
    // 163.
    const float s = static_cast<float>(a) / static_cast<float>(state.fit ? logoWidth : state.printableWidth);
    const int c = state.fit ? a : static_cast<int>(logoWidth * s);
    Bitmap rendering = RenderLogoProcessed(state, s, s);
    if (!rendering)
        return false;
    // Only a rendering wider than the panel is cropped, using the destination path as scratch
    // space.
    if (a < c) {
        int width = 0, height = 0;
        rendering = FitAndCrop(c, a, rendering, state.dstPath, width, height);
    }
    state.rightPicture = std::move(rendering);
    return static_cast<bool>(state.rightPicture);
}

bool preparePictureProcessed(ToolState& state)
{
    // The fit or cut file of a source that failed to load would still hold the previous
    // source's picture.
    if (LeftPicture(state).empty())
        return false;
    // The library is given the size that the source preview stored for the file it is about to
    // convert.
    state.params.width = state.fit ? state.fitWidth : state.cutWidth;
    state.params.height = state.fit ? state.fitHeight : state.cutHeight;
    const std::string& source = state.fit ? state.fitPath : state.cutPath;
    if (const int code = VRNLogoImgProc3(source.c_str(), &state.params, state.dstPath.c_str()); code != VRNLOGO_OK) {
        ImgSetLastError(code);
        return false;
    }
    state.rightPicture = ImgLoad(state.dstPath.c_str());
    return static_cast<bool>(state.rightPicture);
}

}  // namespace

void StoreSelectedObjectSettings(ToolState& state, const PreviewPanels& panels)
{
    // Only a logo source with a selection inside the object list takes the control settings.
    if (state.sourceType != 0 || state.logo.selected < 0 || state.logo.selected >= state.logo.count())
        return;
    ToolLogoObject& object = state.logo.objects[static_cast<std::size_t>(state.logo.selected)];
    if (state.logo.isText(object)) {
        object.colourIndex = panels.textColourIndex;
    } else {
        object.params = state.params;
        object.monochrome = state.monochrome;
        object.colourIndex = panels.monochromeColourIndex;
    }
}

const Bitmap& LeftPicture(const ToolState& state)
{
    if (state.sourceType == 0)
        return state.fitPicture;
    if (isPictureSource(state.sourceType))
        return state.fit ? state.fitPicture : state.cutPicture;
    return kNoPicture;
}

bool PrepareSourcePreview(ToolState& state, const PreviewPanels& panels)
{
    ImgSetLastError(IMG_OK);
    state.fitPicture.reset();
    state.cutPicture.reset();
    const int a = previewWidth(panels.leftWidth);
    if (a <= 0)
        return false;
    if (state.sourceType == 0)
        return prepareLogoSource(state, a);
    if (isPictureSource(state.sourceType))
        return preparePictureSource(state, a);
    return false;
}

bool PrepareProcessedPreview(ToolState& state, const PreviewPanels& panels)
{
    ImgSetLastError(IMG_OK);
    state.rightPicture.reset();
    if (state.sourceType == 0)
        return prepareLogoProcessed(state, panels);
    if (isPictureSource(state.sourceType))
        return preparePictureProcessed(state);
    return false;
}

}  // namespace vrn
