/*
 * Sets up and updates the conversion parameters held in ToolState and manages the three temporary
 * picture paths. Each function here that touches params.colours points it into state.colours, and
 * ApplyInkSetting derives ink count and depth from those two colours and the Monochrome switch, so
 * a change to the colours or the switch needs ApplyInkSetting afterwards.
 */
#include "tool/ToolState.h"

#include "imgproc/LevelSliders.h"
#include "platform/PrivateTempDir.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace vrn {

ImgProcParams3 DefaultToolParams()
{
    ImgProcParams3 params{};
    params.inkCount = 1;
    params.method = 0;
    params.redLevel = 3;
    params.greenLevel = 3;
    params.blueLevel = 3;
    params.depth = 256;
    // The attachment defaults come from ResetAttachSettings so that a later reset gives the same
    // values as start-up.
    ResetAttachSettings(params);
    return params;
}

void ResetAttachSettings(ImgProcParams3& params)
{
    params.attachMode = 0;
    std::copy(kDefaultLevelTable.begin(), kDefaultLevelTable.end(), params.levelTable);
}

void SetToolDefaults(ToolState& state)
{
    state.params = DefaultToolParams();
    state.params.colours = &state.colours[0];
    state.printToFile = 0;
    state.monochrome = 0;
    state.fit = 0;
    state.sourceType = -1;
    state.sourcePath.clear();
}

void ApplyInkSetting(ToolState& state, int monochromeColourIndex)
{
    // kNoColour in the 2nd slot, as ColourOfName gives for "None", means a one-colour printer.
    const bool hasSecond = state.colours[1] != kNoColour;
    if (state.monochrome) {
        // The Monochrome list offers the 2nd colour only when there is one.
        const int index = (monochromeColourIndex == 1 && hasSecond) ? 1 : 0;
        state.params.colours = &state.colours[index];
        state.params.inkCount = 1;
        state.params.depth = 2;
        return;
    }
    state.params.colours = &state.colours[0];
    if (!hasSecond) {
        state.params.inkCount = 1;
        state.params.depth = 2;
    } else {
        state.params.inkCount = 2;
        state.params.depth = 256;
    }
}

void TakeColoursFromDefinition(ToolState& state, int monochromeColourIndex)
{
    if (state.hasDefinition()) {
        const PrinterDefinition& definition = state.definition();
        state.colours[0] = ColourOfName(definition.selectedFirstColour());
        state.colours[1] = ColourOfName(definition.selectedSecondColour());
    } else {
        // Without a valid selected definition both colours are kNoColour, so ApplyInkSetting then
        // chooses one ink at depth 2.
        state.colours[0] = state.colours[1] = kNoColour;
    }
    state.params.colours = &state.colours[0];
    ApplyInkSetting(state, monochromeColourIndex);
}

bool BuildTemporaryPaths(ToolState& state)
{
    state.fitPath = PrivateTempPath("~$$$lfit.bmp");
    state.cutPath = PrivateTempPath("~$$$lcut.bmp");
    state.dstPath = PrivateTempPath("~$$$ldst.bmp");
    // Success is judged by fitPath alone.
    return !state.fitPath.empty();
}

void DeleteTemporaryFiles(const ToolState& state)
{
    for (const std::string* path : {&state.fitPath, &state.cutPath, &state.dstPath})
        if (!path->empty())
            std::remove(path->c_str());
}

}  // namespace vrn
