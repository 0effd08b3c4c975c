#pragma once
// The logo tool's one state record: created at start, passed to every operation, and holding
// the printer definitions. Its first member is the processing library's parameter record, so
// that an image object can take a copy of the current conversion settings as a whole.

#include "imaging/Bitmap.h"
#include "imgproc/vrnlogo.h"
#include "tool/ToolLogo.h"
#include "tool/PrinterDefinition.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vrn {

struct ToolState {
    ImgProcParams3 params{};      // params.colours points into `colours`
    std::uint32_t colours[2] = {kNoColour, kNoColour};  // 1st, 2nd colour of the definition
    int printToFile = 0;          // 1 only while "Print to file..." writes a command file
    int monochrome = 0;
    int fit = 0;

    int definitionCount = 0;
    int selectedDefinition = 0;
    std::vector<PrinterDefinition> definitions;

    // Preview-scale pictures of a picture source (the left panel shows one of the two, or
    // the fit picture for a logo file) and the processed picture of the right panel.
    Bitmap fitPicture;
    Bitmap cutPicture;
    Bitmap rightPicture;

    int sourceType = -1;  // ImgFileType of the source path; -1 nothing to show
    int sourceWidth = 0, sourceHeight = 0;
    int fitWidth = 0, fitHeight = 0;
    int cutWidth = 0, cutHeight = 0;

    std::string sourcePath;  // at start the restored folder
    std::string fitPath;     // private temp folder + "~$$$lfit.bmp"
    std::string cutPath;     // ... "~$$$lcut.bmp"
    std::string dstPath;     // ... "~$$$ldst.bmp"
    std::string outputPath;  // file chosen in "Print to file..."

    int printableWidth = 0;  // dots

    ToolLogo logo;

    ToolState() = default;
    // params.colours points into the record itself: it never moves or copies.
    ToolState(const ToolState&) = delete;
    ToolState& operator=(const ToolState&) = delete;

    PrinterDefinition& definition() { return definitions[static_cast<std::size_t>(selectedDefinition)]; }
    const PrinterDefinition& definition() const
    {
        return definitions[static_cast<std::size_t>(selectedDefinition)];
    }
    bool hasDefinition() const
    {
        return selectedDefinition >= 0 && selectedDefinition < static_cast<int>(definitions.size());
    }
};

// The processing parameters the tool starts with: one ink, method 0, levels 3/3/3, depth 256,
// automatic attachment, the default level table; size 0 and no colours.
ImgProcParams3 DefaultToolParams();

// Puts the start-up defaults into `state`: parameters, colours reference at the 1st colour,
// switches off, no source.
void SetToolDefaults(ToolState& state);

// The attachment settings back to automatic with the default level table.
void ResetAttachSettings(ImgProcParams3& params);

// Ink count, depth and colours reference from the Monochrome switch and the 2nd colour:
// Monochrome on -> one ink, the colour at `monochromeColourIndex` (0 or 1), depth 2; no 2nd
// colour -> one ink, depth 2; else two inks, depth 256.
void ApplyInkSetting(ToolState& state, int monochromeColourIndex = 0);

// Both colours from the selected definition's colour items (ColourOfName), then the ink setting.
void TakeColoursFromDefinition(ToolState& state, int monochromeColourIndex = 0);

// Paths of the three temporary pictures in the private temp folder; false without a folder.
bool BuildTemporaryPaths(ToolState& state);

// Deletes the three temporary pictures (when the dialog opens and when the tool ends).
void DeleteTemporaryFiles(const ToolState& state);

}  // namespace vrn
