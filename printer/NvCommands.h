#pragma once
// The printer command bytes for test printing and NV graphics, built field by field. Every
// byte the tool sends to a printer or writes into a command file comes from here.

#include <array>
#include <cstdint>
#include <string_view>

namespace vrn {

// The QX-R7000/7100 takes graphics column by column; every other model takes raster rows.
enum class CommandVariant { Column, Raster };

CommandVariant CommandVariantForPrinter(std::string_view printerName);

// Ink of a plane.
constexpr std::uint8_t kFirstColourCode = 0x31;
constexpr std::uint8_t kSecondColourCode = 0x32;

// Rows that one store-band command may carry.
constexpr int kColumnBandRows = 128;
constexpr int kRasterBandRows = 831;
int BandRowLimit(CommandVariant variant);

// Rows per band for a picture `width` dots wide: the variant's limit, lowered when the band's
// data would not fit the command's 16-bit length; 0 when not even one band fits.
int BandRowsFor(CommandVariant variant, int width);

// Whether a define command can describe the picture: its sizes must fit 16-bit fields.
bool FitsDefineFields(CommandVariant variant, int width, int height);

// Largest picture the raster variant registers: 2304 rows of 8192 dots.
constexpr int kRasterRegisterMaxHeight = 2304;
constexpr int kRasterRegisterMaxWidth = 8192;
bool FitsRasterRegistration(int width, int height);

// Bytes of one packed raster row and of one packed column of n rows.
constexpr std::int64_t RowBytes(std::int64_t width) { return (width + 7) / 8; }
constexpr std::int64_t ColBytes(std::int64_t rows) { return (rows + 7) / 8; }

// Packed bytes of one plane over a band of `rows` rows.
std::int64_t PackedBandSize(CommandVariant variant, int width, int rows);

// An NV key: exactly two bytes from 0x20 to 0x7E.
struct NvKey {
    std::uint8_t k1 = 0x30;
    std::uint8_t k2 = 0x30;
    bool operator==(const NvKey&) const = default;
};
bool IsValidKeyByte(unsigned char c);
// The key in `text`, when the text is exactly two valid key characters.
bool ParseNvKey(std::string_view text, NvKey& key);

using InitialiseCommand = std::array<std::uint8_t, 2>;
using DensityCommand = std::array<std::uint8_t, 9>;
using StoreBandHeader = std::array<std::uint8_t, 15>;
using PrintBufferCommand = std::array<std::uint8_t, 7>;
using DefineHeader = std::array<std::uint8_t, 17>;
using PrintNvCommand = std::array<std::uint8_t, 11>;
using DeleteNvCommand = std::array<std::uint8_t, 9>;
using KeyListRequest = std::array<std::uint8_t, 9>;
using CapacityRequest = std::array<std::uint8_t, 7>;

constexpr std::uint8_t kAcknowledge = 0x06;

// Reply framing.
constexpr std::uint8_t kReplyHeader = 0x37;
constexpr std::uint8_t kKeyListReplyTag = 0x72;
constexpr std::uint8_t kCapacityReplyTag = 0x31;
constexpr std::uint8_t kLastKeyBlock = 0x40;
constexpr std::uint8_t kMoreKeyBlocks = 0x41;

InitialiseCommand MakeInitialiseCommand();
// Reference dot density: 180 dpi, or 360 dpi when the selected resolution is 360.
DensityCommand MakeDensityCommand(int resolution);
// Header of one band of `rows` rows whose packed data is `dataLength` bytes.
StoreBandHeader MakeStoreBandHeader(CommandVariant variant, std::uint8_t colourCode, int width,
                                    int rows, std::uint32_t dataLength);
PrintBufferCommand MakePrintBufferCommand();
// Header of a define command whose planes (colour code byte plus packed data each) take
// `planeBytes` bytes in total.
DefineHeader MakeDefineHeader(CommandVariant variant, NvKey key, int planeCount, int width,
                              int height, std::uint32_t planeBytes);
PrintNvCommand MakePrintNvCommand(NvKey key);
DeleteNvCommand MakeDeleteNvCommand(NvKey key);
KeyListRequest MakeKeyListRequest();
CapacityRequest MakeCapacityRequest();

}  // namespace vrn
