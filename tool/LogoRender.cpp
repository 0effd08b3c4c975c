/*
 * Loads a logo file's objects into the tool state and renders them onto a white RGB32 canvas, then
 * returns the canvas as a 24-bit bitmap. The canvas is either at one pixel per dot, or scaled with
 * each image object first converted by the processing library. LoadLogoObjects must run first,
 * because both renderers walk state.logo.objects and read records and pictures from the buffers it
 * fills. The processed path writes each picture to the state's destination path, lets the library
 * convert that file in place and reads it back, so that path is shared scratch space. If any
 * object fails to draw, the whole rendering comes back empty.
 */
#include "tool/LogoRender.h"

#include "imaging/ImgError.h"
#include "imaging/ImgFile.h"
#include "logo/LogoRaster.h"
#include "imaging/qt/BitmapImage.h"
#include "tool/ToolStrings.h"

#include <algorithm>

namespace vrn {
namespace {

QImage whiteCanvas(int width, int height)
{
    // A zero or negative size gives a null image, which both renderers treat as failure.
    if (width <= 0 || height <= 0)
        return {};
    QImage canvas(width, height, QImage::Format_RGB32);
    // Only a canvas that was actually allocated is filled; a null one is passed back for the
    // caller to reject.
    if (!canvas.isNull())
        canvas.fill(Qt::white);
    return canvas;
}

// One image object through the processing library at its scaled size, with its own
// parameters; the result comes back as the library wrote it.
Bitmap processImageObject(const ToolState& state, const ToolLogoObject& object,
                          const ElementRecord& element, float sx, float sy)
{
    const std::uint8_t* picture = state.logo.picture(object);
    // The stored picture goes to the scratch file first, because the library converts files, not
    // memory; a write failure ends with an empty bitmap.
    if (ImgWriteFile(state.dstPath.c_str(), object.entry.pictureSize, picture) != 0)
        return {};
    ImgProcParams3 params = object.params;
    // The target size is the object's rectangle times the scale, truncated; for example, a
    // rectangle from 0 to 100 with sx 2.5 gives a width of 250.
    params.width = static_cast<std::int32_t>((element.rect.right - element.rect.left) * sx);
    params.height = static_cast<std::int32_t>((element.rect.bottom - element.rect.top) * sy);
    // The reason stays behind for the message of the preparation that fails with it.
    if (const int code = VRNLogoImgProc3(state.dstPath.c_str(), &params, state.dstPath.c_str()); code != VRNLOGO_OK) {
        ImgSetLastError(code);
        return {};
    }
    // The library wrote its result over the input file, so the same path is read back.
    return ImgReadFile(state.dstPath.c_str());
}

}  // namespace

bool LoadLogoObjects(ToolState& state)
{
    // Clearing first means that a failed load leaves no objects from the previous file behind.
    state.logo.clear();
    // The count call also fills the logo header; zero or a negative count means the file could not
    // be read.
    const int count = CountLogoObjects(state.sourcePath.c_str(), state.logo.header.data());
    if (count <= 0) {
        ShowMessage(IDS_UNREADABLE_FILE);
        return false;
    }
    std::vector<LogoObjectEntry> entries(static_cast<std::size_t>(count));
    // Indexing fills the entries and the shared record buffer; on failure the logo is cleared
    // again, so no partly filled state survives.
    if (IndexLogoObjects(state.sourcePath.c_str(), entries, state.logo.records) <= 0) {
        state.logo.clear();
        return false;
    }
    for (const LogoObjectEntry& entry : entries) {
        ToolLogoObject object;
        object.entry = entry;
        // A picture object without a picture has nothing to show; the editor drops it when it
        // reads the file, and so does the tool, instead of failing the whole logo.
        if (!state.logo.isText(object) && entry.pictureSize == 0)
            continue;
        // Text objects keep their default parameters; only image objects copy the current
        // parameters and monochrome flag.
        if (!state.logo.isText(object)) {
            object.params = state.params;
            object.monochrome = state.monochrome;
        }
        state.logo.objects.push_back(object);
    }
    // The selection goes back to the first object even when every object was dropped, so users of
    // it must check it against the count.
    state.logo.selected = 0;
    return true;
}

bool DrawImageObject(QImage& canvas, const ElementRecord& element, const std::uint8_t* picture,
                     std::size_t pictureSize, float sx, float sy)
{
    const QImage source = ImageFromBitmap(picture, pictureSize);
    if (source.isNull())
        return false;
    // The edges are scaled one by one and the extent is taken as their difference, so the extent
    // follows the scaled edges rather than a separately scaled size.
    const int x = ScaledCoordinate(element.rect.left, sx);
    const int y = ScaledCoordinate(element.rect.top, sy);
    const int w = ScaledCoordinate(element.rect.right, sx) - x;
    const int h = ScaledCoordinate(element.rect.bottom, sy) - y;
    // An object that scales to no pixels draws nothing but still counts as drawn, so it does not
    // fail the rendering.
    if (w == 0 || h == 0)
        return true;
    const bool transparent = element.drawMode != 0;
    // A negative extent mirrors the picture, as stretching into an unnormalised rectangle does.
    const int left = std::min(x, x + w), top = std::min(y, y + h);
    const int width = std::abs(w), height = std::abs(h);
    // The destination area is clipped to the canvas, so parts of an object outside it are skipped
    // rather than written out of bounds.
    const int x0 = std::max(left, 0), x1 = std::min(left + width, canvas.width());
    const int y0 = std::max(top, 0), y1 = std::min(top + height, canvas.height());
    for (int cy = y0; cy < y1; ++cy) {
        // Nearest-neighbour sampling with a 64-bit product: a 50-row source stretched to 100 rows
        // maps canvas row top+37 to source row 37*50/100 = 18.
        int sy0 = static_cast<int>(static_cast<long long>(cy - top) * source.height() / height);
        if (h < 0)
            sy0 = source.height() - 1 - sy0;
        const auto* src = reinterpret_cast<const QRgb*>(source.constScanLine(sy0));
        auto* dst = reinterpret_cast<QRgb*>(canvas.scanLine(cy));
        for (int cx = x0; cx < x1; ++cx) {
            int sx0 = static_cast<int>(static_cast<long long>(cx - left) * source.width() / width);
            if (w < 0)
                sx0 = source.width() - 1 - sx0;
            // In transparent mode the AND keeps the canvas wherever the source is white and
            // darkens it elsewhere; the top byte is forced so the pixel stays opaque.
            dst[cx] = transparent ? (dst[cx] & src[sx0]) | 0xFF000000u : src[sx0];
        }
    }
    return true;
}

Bitmap RenderLogoPlain(const ToolState& state)
{
    const LogoHeader header = state.logo.logoHeader();
    // The plain rendering uses the header's size directly, one pixel per dot, at scale 1.
    QImage canvas = whiteCanvas(header.width, header.height);
    if (canvas.isNull())
        return {};
    for (const ToolLogoObject& object : state.logo.objects) {
        const ElementRecord element = state.logo.element(object);
        // Each object's record lies at its entry's offset inside the shared record buffer.
        const std::uint8_t* record = state.logo.records.data() + object.entry.record;
        // In the plain view a text object keeps the colour stored in its own element.
        const bool drawn = element.type == OBJ_TEXT
                               ? DrawTextObject(canvas, record, 1.0f, 1.0f, element.textColour)
                               : DrawImageObject(canvas, element, state.logo.picture(object),
                                                 object.entry.pictureSize, 1.0f, 1.0f);
        if (!drawn)
            return {};
    }
    return Bitmap24FromImage(canvas);
}

Bitmap RenderLogoProcessed(ToolState& state, float sx, float sy)
{
    const LogoHeader header = state.logo.logoHeader();
    // The canvas size is truncated after scaling; for example, a 400-dot-wide logo at 0.64 gives a
    // 256-pixel canvas.
    QImage canvas = whiteCanvas(static_cast<int>(header.width * sx), static_cast<int>(header.height * sy));
    if (canvas.isNull())
        return {};
    for (const ToolLogoObject& object : state.logo.objects) {
        const ElementRecord element = state.logo.element(object);
        bool drawn = false;
        if (element.type == OBJ_TEXT) {
            // Colour index 1 selects the second printer colour; any other value falls back to the
            // first.
            const std::uint32_t colour = state.colours[object.colourIndex == 1 ? 1 : 0];
            drawn = DrawTextObject(canvas, state.logo.records.data() + object.entry.record, sx, sy, colour);
        } else {
            const Bitmap converted = processImageObject(state, object, element, sx, sy);
            // The library has already sized the picture to the scaled rectangle, so this stretch
            // is about 1:1; an empty conversion fails the object.
            drawn = converted && DrawImageObject(canvas, element, converted.data(), converted.size(), sx, sy);
        }
        if (!drawn)
            return {};
    }
    return Bitmap24FromImage(canvas);
}

void ResetSecondColourObjects(ToolState& state)
{
    for (ToolLogoObject& object : state.logo.objects) {
        if (object.colourIndex != 1)
            continue;
        object.colourIndex = 0;
        // A monochrome image object's parameters take a pointer into state.colours, so the state
        // must outlive any use of those parameters.
        if (object.monochrome == 1)
            object.params.colours = &state.colours[0];
    }
}

}  // namespace vrn
