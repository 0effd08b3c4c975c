#pragma once
// The image preparation pipeline: the two preview panels, the printer picture for printing,
// registering and "Print to file...", and the preview window's picture. Picture sources pass
// through the processing library once; logo files are rendered object by object.

#include "imaging/Bitmap.h"
#include "tool/ToolState.h"

#include <cstdint>
#include <string>

class QImage;

namespace vrn {

// What the main dialog contributes besides the state: the client widths of the two panels
// (1041 left, 1042 right) and the selections of the Monochrome colour list and the text
// colour list.
struct PreviewPanels {
    int leftWidth = 258;
    int rightWidth = 258;
    int monochromeColourIndex = 0;
    int textColourIndex = 0;
};

// Scales a private 24-bit copy of the source to `targetWidth` (height in proportion), keeps
// its left `maxWidth` columns, writes it to `outputPath` and returns it with its size. The
// source is a picture file to load or a Bitmap to copy. Empty on failure.
Bitmap FitAndCrop(int targetWidth, int maxWidth, const char* sourcePath,
                  const std::string& outputPath, int& width, int& height);
Bitmap FitAndCrop(int targetWidth, int maxWidth, const Bitmap& source,
                  const std::string& outputPath, int& width, int& height);

// The picture the left panel shows: the fit or the cut picture of a picture source, the fit
// rendering of a logo file.
const Bitmap& LeftPicture(const ToolState& state);

// The selected object of a logo file takes the settings the controls show: an image object
// the current parameters, monochrome flag and Monochrome colour, a text object the text colour.
// The processed preview does this before it renders.
void StoreSelectedObjectSettings(ToolState& state, const PreviewPanels& panels);

// Each preparation starts with a clear last image error and, when it fails, leaves the reason
// there for PreparationFailureMessage.
bool PrepareSourcePreview(ToolState& state, const PreviewPanels& panels);
bool PrepareProcessedPreview(ToolState& state, const PreviewPanels& panels);

// The printer's 1-bit or 8-bit picture at most the printable width wide; empty on failure.
Bitmap PreparePrintImage(ToolState& state);
// As PreparePrintImage, but a logo file gives its 24-bit rendering.
Bitmap PrepareZoomImage(ToolState& state);

// The message for the preparation that just failed: 28 ("The specified image file cannot be
// read...") when the source, or a picture inside the logo, cannot be read; 15 ("Insufficient
// Memory...") when memory ran out or the reason is not known. A damaged file is never
// reported as a memory shortage.
int PreparationFailureMessage();

// The rendering of a logo file as the printer's picture: 1-bit (1st colour, white) without a
// 2nd colour, else 8-bit (1st colour, 2nd colour, white), by exact colour match.
Bitmap ConvertRenderToPrinterBmp(const Bitmap& rendering, const ToolState& state);

// The preview window's title: size in mm and dots, and the share of each ink.
std::string MeasurePrintImage(const Bitmap& bitmap, int dpi, const std::uint32_t colours[2]);

// Paints a panel's client area: white inside a one-pixel frame, the picture unscaled at the
// inset origin, clipped to the inset area.
void PaintPreviewPanel(QImage& panel, const Bitmap* picture);

}  // namespace vrn
