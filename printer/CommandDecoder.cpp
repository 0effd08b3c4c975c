/*
 * Decodes the single command at the start of a byte buffer. DecodeCommand looks at the leading
 * bytes and hands function commands to DecodeFunction (16-bit length) and defines to DecodeDefine
 * (32-bit length). Each fills a DecodedCommand whose payload points into the caller's buffer, so
 * the buffer must outlive the command. A stream reader appends bytes on NeedMore, drops
 * command.length bytes on Complete, and must deal with Unknown itself. DeclaredPlaneBytes and
 * PackedDotSet read the packed plane data, with 8 dots per byte and the most significant bit
 * first.
 */
#include "printer/CommandDecoder.h"

#include "platform/Endian.h"

namespace vrn {
namespace {

constexpr std::size_t kFunctionHeader = 5;  // 1D 28 4C pL pH
constexpr std::size_t kDefinePrefix = 7;    // 1D 38 4C p1 p2 p3 p4

DecodeStatus DecodeFunction(const std::uint8_t* data, std::size_t size, DecodedCommand& command)
{
    if (size < kFunctionHeader)
        return DecodeStatus::NeedMore;
    // The length field counts only the body after the five-byte header, so p = 4 makes a 9-byte
    // command. command.length is set before the NeedMore check, so a caller can see how many bytes
    // are still needed.
    const std::size_t p = readLe16(data + 3);
    command.length = kFunctionHeader + p;
    if (size < command.length)
        return DecodeStatus::NeedMore;
    const std::uint8_t* body = data + kFunctionHeader;
    command.kind = CommandKind::OtherFunction;
    // A well-formed function that matches no known form stays OtherFunction but is still Complete,
    // so it can be skipped. This includes a known selector with the wrong length.
    if (p < 2 || body[0] != 0x30)
        return DecodeStatus::Complete;
    switch (body[1]) {
    case 0x31:
        if (p == 4) {
            command.kind = CommandKind::Density;
            command.density = body[2];
        }
        break;
    case 0x32:
        if (p == 2)
            command.kind = CommandKind::PrintBuffer;
        break;
    case 0x33:
        if (p == 2)
            command.kind = CommandKind::CapacityRequest;
        break;
    case 0x40:
        if (p == 4 && body[2] == 0x4B && body[3] == 0x43)
            command.kind = CommandKind::KeyListRequest;
        break;
    case 0x42:
        if (p == 4) {
            command.kind = CommandKind::DeleteNv;
            command.key = NvKey{body[2], body[3]};
        }
        break;
    case 0x45:
        if (p == 6) {
            command.kind = CommandKind::PrintNv;
            command.key = NvKey{body[2], body[3]};
        }
        break;
    case 0x70:
    case 0x71:
        // The first ten body bytes hold fixed fields: the colour at offset 5, x at 6 and y at 8.
        // The rest is band data, so p = 58 gives 48 payload bytes.
        if (p >= 10) {
            command.kind = CommandKind::StoreBand;
            command.variant = body[1] == 0x71 ? CommandVariant::Column : CommandVariant::Raster;
            command.colourCode = body[5];
            command.x = readLe16(body + 6);
            command.y = readLe16(body + 8);
            command.payload = body + 10;
            command.payloadSize = p - 10;
        }
        break;
    default:
        break;
    }
    return DecodeStatus::Complete;
}

DecodeStatus DecodeDefine(const std::uint8_t* data, std::size_t size, DecodedCommand& command)
{
    if (size < kDefinePrefix)
        return DecodeStatus::NeedMore;
    const std::uint64_t p = readLe32(data + 3);
    // Nothing the printer could store is larger than the biggest block we would hold.
    if (p < 10 || p > (std::uint64_t{1} << 30))
        return DecodeStatus::Unknown;
    command.length = static_cast<std::size_t>(kDefinePrefix + p);
    if (size < command.length)
        return DecodeStatus::NeedMore;
    const std::uint8_t* body = data + kDefinePrefix;
    // A define of neither form is skipped as OtherFunction rather than refused.
    if (body[0] != 0x30 || (body[1] != 0x43 && body[1] != 0x44) || body[2] != 0x30) {
        command.kind = CommandKind::OtherFunction;
        return DecodeStatus::Complete;
    }
    command.kind = CommandKind::DefineNv;
    command.variant = body[1] == 0x44 ? CommandVariant::Column : CommandVariant::Raster;
    command.key = NvKey{body[3], body[4]};
    command.planeCount = body[5];
    command.x = readLe16(body + 6);
    command.y = readLe16(body + 8);
    command.payload = body + 10;
    command.payloadSize = static_cast<std::size_t>(p - 10);
    return DecodeStatus::Complete;
}

}  // namespace

DecodeStatus DecodeCommand(const std::uint8_t* data, std::size_t size, DecodedCommand& command)
{
    // The reset makes sure no field from an earlier decode survives on any return path.
    command = DecodedCommand{};
    if (size == 0)
        return DecodeStatus::NeedMore;
    if (data[0] == kAcknowledge) {
        command.kind = CommandKind::Acknowledge;
        command.length = 1;
        return DecodeStatus::Complete;
    }
    if (data[0] == 0x1B) {
        if (size < 2)
            return DecodeStatus::NeedMore;
        // After 0x1B only the two-byte form with 0x40 is known; any other second byte gives
        // Unknown.
        if (data[1] != 0x40)
            return DecodeStatus::Unknown;
        command.kind = CommandKind::Initialise;
        command.length = 2;
        return DecodeStatus::Complete;
    }
    if (data[0] != 0x1D)
        return DecodeStatus::Unknown;
    if (size < 3)
        return DecodeStatus::NeedMore;
    if (data[1] == 0x28 && data[2] == 0x4C)
        return DecodeFunction(data, size, command);
    if (data[1] == 0x38 && data[2] == 0x4C)
        return DecodeDefine(data, size, command);
    return DecodeStatus::Unknown;
}

std::size_t DeclaredPlaneBytes(CommandVariant variant, int x, int y)
{
    // Sizes of zero or less give 0. Column data rounds the height up to whole bytes per column,
    // and raster data rounds the width up per row. For x = 10 and y = 20, raster gives 2 * 20 = 40
    // bytes and column gives 10 * 3 = 30.
    if (x <= 0 || y <= 0)
        return 0;
    if (variant == CommandVariant::Column)
        return static_cast<std::size_t>(x) * static_cast<std::size_t>((y + 7) / 8);
    return static_cast<std::size_t>((x + 7) / 8) * static_cast<std::size_t>(y);
}

bool PackedDotSet(const std::uint8_t* packed, CommandVariant variant, int width, int height,
                  int x, int y)
{
    // There is no bounds check: x and y must lie inside width and height, and packed must hold
    // DeclaredPlaneBytes bytes. For raster width 10, dot (9, 1) reads byte 1 * 2 + 1 = 3 with mask
    // 0x80 >> 1 = 0x40.
    if (variant == CommandVariant::Column) {
        const std::size_t colBytes = static_cast<std::size_t>((height + 7) / 8);
        return packed[x * colBytes + y / 8] & (0x80 >> (y % 8));
    }
    const std::size_t rowBytes = static_cast<std::size_t>((width + 7) / 8);
    return packed[y * rowBytes + x / 8] & (0x80 >> (x % 8));
}

}  // namespace vrn
