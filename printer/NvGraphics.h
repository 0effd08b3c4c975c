#pragma once
// Test printing and the NV graphics operations: the command sequences of each, with the
// messages each shows itself. The operations that take a picture get the prepared printer
// picture as an argument; the ToolState forms prepare it first.

#include "imaging/Bitmap.h"
#include "printer/NvCommands.h"
#include "printer/PrinterPlanes.h"
#include "printer/PrinterPort.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vrn {

struct ToolState;

// What the command set takes from the tool's state.
struct NvJob {
    CommandVariant variant = CommandVariant::Raster;
    int resolution = 180;  // selected dots per inch
    PlaneColours colours;
    bool printToFile = false;
};

NvJob NvJobFromToolState(const ToolState& state);

// At most this many keys are kept from one key list.
constexpr std::size_t kMaxNvKeys = 255;
// Room one list block has on a driver port.
constexpr std::size_t kDriverReplySize = 128;
// Bytes a registration needs beyond its planes.
constexpr std::int64_t kNvCapacityMargin = 30;

// Prints the picture once through the print buffer on its own port. Shows 15 or 23.
int TestPrintPicture(Bitmap picture, const NvJob& job, const PortRequest& request);
// Stores the picture under `key` through an open port (or into a command file on a file
// port). Shows 15, 20, 29, 30 or 33. A file port that is refused is left empty.
int RegisterNvGraphicsPicture(PrinterPort& port, Bitmap picture, const NvJob& job, NvKey key);

// Print or delete the graphics of `key` on their own port; no message (callers show 24/17).
int PrintNvGraphics(const PortRequest& request, NvKey key);
int DeleteNvGraphics(const PortRequest& request, NvKey key);

// The keys the printer holds, in the order it sends them; -1 (message 32) when the list
// cannot be had.
int GetNvKeyList(PrinterPort& port, std::vector<NvKey>& keys);
// Remaining NV bytes, or -1.
std::int64_t GetNvCapacity(PrinterPort& port);

// One key list block of a driver port reply: 37 72 s, key bytes, 00.
struct KeyListBlock {
    bool last = false;
    std::vector<NvKey> keys;
};
bool ParseKeyListBlock(const std::uint8_t* reply, std::size_t length, KeyListBlock& block);
// The capacity in a 37 31 reply whose digits end at a zero byte or the reply's end; -1 when
// the reply is not one, has no digit or more than 8.
std::int64_t ParseCapacityReply(const std::uint8_t* reply, std::size_t length);

// The ToolState forms prepare the printer picture first (PreparePrintImage).
int TestPrint(ToolState& state);
int RegisterNvGraphics(PrinterPort& port, ToolState& state, NvKey key);
int PrintNvGraphics(const ToolState& state, NvKey key);
int DeleteNvGraphics(const ToolState& state, NvKey key);

// A key as text, for messages.
std::string KeyText(NvKey key);

}  // namespace vrn
