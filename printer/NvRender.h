#pragma once
// Pictures of what the printer would put on paper: packed ink planes drawn in the inks'
// colours on white. Shared by the virtual printer and `vrnl decode`.

#include "printer/CommandDecoder.h"

#include <QImage>

#include <string>
#include <vector>

namespace vrn {

struct InkPlane {
    std::uint8_t colourCode = 0x31;
    const std::uint8_t* packed = nullptr;  // DeclaredPlaneBytes bytes
};

// Black for the first colour, red for the second.
QRgb InkColour(std::uint8_t colourCode);

QImage RenderInkPlanes(CommandVariant variant, int width, int height,
                       const std::vector<InkPlane>& planes);

// The planes of a define command; false when the payload does not match its declared sizes.
bool SplitDefinePlanes(const DecodedCommand& define, std::vector<InkPlane>& planes);

// The print buffer: the bands stored since the last print, laid over each other.
QImage RenderPrintBuffer(const std::vector<DecodedCommand>& bands);

// Stacks pictures top to bottom, as successive prints come out on the paper roll.
QImage StackPictures(const std::vector<QImage>& pictures);

// What a command file shows: the graphics its last define command stores, or else the print
// buffers it prints one after the other. False with `error` when there is nothing to show.
bool RenderCommandFile(const std::uint8_t* data, std::size_t size, QImage& picture,
                       std::string& error);

}  // namespace vrn
