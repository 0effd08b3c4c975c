// A logo file as the logo tool's source: its records counted and indexed, then rendered at one
// pixel per dot (texts drawn, pictures stretched into their rectangles).

#include "FuzzSupport.h"

#include "tool/LogoRender.h"
#include "tool/ToolState.h"

using namespace vrn;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SilenceMessages();
    fuzz::EnsureGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ToolState state;
    SetToolDefaults(state);
    state.sourcePath = fuzz::WriteScratchFile("source.qlf", data, size);
    if (!LoadLogoObjects(state))
        return 0;
    const LogoHeader header = state.logo.logoHeader();
    // A logo is at most 4096 dots a side in the editor; larger canvases only cost time here.
    if (header.width > 2048 || header.height > 2048)
        return 0;
    if (const Bitmap plain = RenderLogoPlain(state)) {
        const BitmapHeader h = ReadBitmapHeader(plain);
        fuzz::Require(h.valid && h.width == header.width && h.height == header.height,
                      "the plain rendering has the logo's size");
    }
    return 0;
}
