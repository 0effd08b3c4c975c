#pragma once
// Reads printer command bytes back: the virtual printer takes its input apart with it, and
// `vrnl decode` shows what a command file defines.

#include "printer/NvCommands.h"

#include <cstddef>
#include <cstdint>

namespace vrn {

enum class CommandKind {
    Initialise,
    Density,
    StoreBand,
    PrintBuffer,
    DefineNv,
    PrintNv,
    DeleteNv,
    KeyListRequest,
    CapacityRequest,
    Acknowledge,
    OtherFunction,  // a well-formed 1D 28 4C function this printer ignores
};

struct DecodedCommand {
    CommandKind kind = CommandKind::OtherFunction;
    std::size_t length = 0;  // bytes the command takes, payload included
    CommandVariant variant = CommandVariant::Raster;  // bands and defines
    std::uint8_t colourCode = 0;                       // bands
    std::uint8_t density = 0;                          // density: 0x32 or 0x33
    NvKey key;                                         // NV commands
    int planeCount = 0;                                // defines
    int x = 0, y = 0;                                  // dots as the command declares them
    const std::uint8_t* payload = nullptr;  // band data, or the define's planes
    std::size_t payloadSize = 0;
};

enum class DecodeStatus {
    Complete,  // `command` describes the first command.length bytes
    NeedMore,  // the bytes so far are the start of a command
    Unknown,   // the first byte starts no command this printer knows
};

DecodeStatus DecodeCommand(const std::uint8_t* data, std::size_t size, DecodedCommand& command);

// Packed bytes one plane of a define or band takes for the declared sizes.
std::size_t DeclaredPlaneBytes(CommandVariant variant, int x, int y);

// Whether the dot at (x, y) is set in packed plane data of the declared sizes.
bool PackedDotSet(const std::uint8_t* packed, CommandVariant variant, int width, int height,
                  int x, int y);

}  // namespace vrn
