/*
 * Builds the printer's command bytes and the size rules that keep their fields in range. The
 * variant comes from the printer name and decides whether image data is packed by rows (raster) or
 * by columns. The packed direction is rounded up to whole bytes with RowBytes and ColBytes. The
 * Make functions put sizes into 16-bit fields with plain casts, so callers first check them with
 * BandRowsFor and FitsDefineFields.
 */
#include "printer/NvCommands.h"

#include "platform/Endian.h"

#include <algorithm>
#include <cctype>

namespace vrn {
namespace {

constexpr std::string_view kColumnModelName = "QX-R7000/7100";

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

CommandVariant CommandVariantForPrinter(std::string_view printerName)
{
    // Only a case-insensitive match of the whole name selects Column. Any other name, even one
    // that contains the model name, gets Raster.
    return EqualsIgnoringCase(printerName, kColumnModelName) ? CommandVariant::Column
                                                             : CommandVariant::Raster;
}

int BandRowLimit(CommandVariant variant)
{
    return variant == CommandVariant::Column ? kColumnBandRows : kRasterBandRows;
}

int BandRowsFor(CommandVariant variant, int width)
{
    // A band's 16-bit length field holds the data plus ten body bytes, so the data can be at most
    // 65525 bytes. Column bands add rows in groups of 8, one byte per column: width 1000 gives 8 *
    // (65525 / 1000) = 520 rows before the variant's limit caps it. A width whose rounded x does
    // not fit 16 bits gives 0.
    constexpr std::int64_t kMaxBandData = 0xFFFF - 10;
    if (width <= 0 || 8 * RowBytes(width) > 0xFFFF)
        return 0;
    const std::int64_t limit = BandRowLimit(variant);
    if (variant == CommandVariant::Column)
        return static_cast<int>(std::min(limit, 8 * (kMaxBandData / width)));
    return static_cast<int>(std::min(limit, kMaxBandData / RowBytes(width)));
}

bool FitsDefineFields(CommandVariant variant, int width, int height)
{
    if (width <= 0 || height <= 0)
        return false;
    // These checks match the x and y fields MakeDefineHeader writes, where the packed side is
    // rounded up to whole bytes before it is compared with 0xFFFF.
    if (variant == CommandVariant::Column)
        return width <= 0xFFFF && 8 * ColBytes(height) <= 0xFFFF;
    return 8 * RowBytes(width) <= 0xFFFF && height <= 0xFFFF;
}

bool FitsRasterRegistration(int width, int height)
{
    return 8 * RowBytes(width) <= kRasterRegisterMaxWidth && height <= kRasterRegisterMaxHeight;
}

std::int64_t PackedBandSize(CommandVariant variant, int width, int rows)
{
    if (variant == CommandVariant::Column)
        return std::int64_t{width} * ColBytes(rows);
    return RowBytes(width) * rows;
}

// Only printable ASCII is allowed, from space to tilde.
bool IsValidKeyByte(unsigned char c) { return c >= 0x20 && c <= 0x7E; }

bool ParseNvKey(std::string_view text, NvKey& key)
{
    if (text.size() != 2 || !IsValidKeyByte(static_cast<unsigned char>(text[0])) ||
        !IsValidKeyByte(static_cast<unsigned char>(text[1])))
        return false;
    key.k1 = static_cast<std::uint8_t>(text[0]);
    key.k2 = static_cast<std::uint8_t>(text[1]);
    return true;
}

InitialiseCommand MakeInitialiseCommand() { return {0x1B, 0x40}; }

DensityCommand MakeDensityCommand(int resolution)
{
    // Only exactly 360 selects 0x33; every other value, invalid ones included, gets 0x32.
    const std::uint8_t density = resolution == 360 ? 0x33 : 0x32;
    return {0x1D, 0x28, 0x4C, 0x04, 0x00, 0x30, 0x31, density, density};
}

StoreBandHeader MakeStoreBandHeader(CommandVariant variant, std::uint8_t colourCode, int width,
                                    int rows, std::uint32_t dataLength)
{
    const bool column = variant == CommandVariant::Column;
    StoreBandHeader h{0x1D, 0x28, 0x4C, 0, 0, 0x30, std::uint8_t(column ? 0x71 : 0x70),
                      0x30, 0x01, 0x01, colourCode};
    // The length counts the data plus the ten body bytes after the five-byte header, which is what
    // DecodeFunction reads back. dataLength must therefore stay at or below 65525.
    writeLe16(&h[3], static_cast<std::uint16_t>(dataLength + 10));
    const auto x = column ? width : 8 * RowBytes(width);
    const auto y = column ? 8 * ColBytes(rows) : rows;
    writeLe16(&h[11], static_cast<std::uint16_t>(x));
    writeLe16(&h[13], static_cast<std::uint16_t>(y));
    return h;
}

PrintBufferCommand MakePrintBufferCommand() { return {0x1D, 0x28, 0x4C, 0x02, 0x00, 0x30, 0x32}; }

DefineHeader MakeDefineHeader(CommandVariant variant, NvKey key, int planeCount, int width,
                              int height, std::uint32_t planeBytes)
{
    const bool column = variant == CommandVariant::Column;
    DefineHeader h{0x1D, 0x38, 0x4C, 0, 0, 0, 0, 0x30, std::uint8_t(column ? 0x44 : 0x43),
                   0x30, key.k1, key.k2, static_cast<std::uint8_t>(planeCount)};
    // The 32-bit length is planeBytes plus ten. The decoder refuses values below 10 or above 2^30
    // as Unknown.
    writeLe32(&h[3], planeBytes + 10);
    const auto x = column ? width : 8 * RowBytes(width);
    const auto y = column ? 8 * ColBytes(height) : height;
    writeLe16(&h[13], static_cast<std::uint16_t>(x));
    writeLe16(&h[15], static_cast<std::uint16_t>(y));
    return h;
}

PrintNvCommand MakePrintNvCommand(NvKey key)
{
    return {0x1D, 0x28, 0x4C, 0x06, 0x00, 0x30, 0x45, key.k1, key.k2, 0x01, 0x01};
}

DeleteNvCommand MakeDeleteNvCommand(NvKey key)
{
    return {0x1D, 0x28, 0x4C, 0x04, 0x00, 0x30, 0x42, key.k1, key.k2};
}

KeyListRequest MakeKeyListRequest() { return {0x1D, 0x28, 0x4C, 0x04, 0x00, 0x30, 0x40, 0x4B, 0x43}; }

CapacityRequest MakeCapacityRequest() { return {0x1D, 0x28, 0x4C, 0x02, 0x00, 0x30, 0x33}; }

}  // namespace vrn
