/*
 * Converts between the 60-byte record and LogFont at fixed offsets: five little-endian 32-bit
 * fields at 0 to 16, eight style bytes at 20 to 27, and the face name at 28 to 59. Both directions
 * copy all 32 face bytes raw, including anything after the terminator, so a record read and
 * written back comes out byte for byte the same. Callers must supply 60 bytes.
 */
#include "platform/LogFont.h"

#include "platform/Endian.h"

#include <algorithm>
#include <cstring>

namespace vrn {

std::string LogFont::faceBytes() const
{
    // The search stops before the last byte, so a name with no zero gives 31 bytes.
    const auto end = std::find(faceName.begin(), faceName.end() - 1, std::uint8_t{0});
    return std::string(faceName.begin(), end);
}

void LogFont::setFaceBytes(const std::string& bytes)
{
    // Clearing first leaves every byte after the name zero, including the last one.
    faceName.fill(0);
    const std::size_t count = std::min(bytes.size(), kFaceNameSize - 1);
    std::memcpy(faceName.data(), bytes.data(), count);
}

LogFont ReadLogFont(const std::uint8_t* p)
{
    LogFont font;
    // readLe32s gives the signed value: the bytes F4 FF FF FF read as -12.
    font.height = readLe32s(p + 0);
    font.width = readLe32s(p + 4);
    font.escapement = readLe32s(p + 8);
    font.orientation = readLe32s(p + 12);
    font.weight = readLe32s(p + 16);
    font.italic = p[20];
    font.underline = p[21];
    font.strikeOut = p[22];
    font.charSet = p[23];
    font.outPrecision = p[24];
    font.clipPrecision = p[25];
    font.quality = p[26];
    font.pitchAndFamily = p[27];
    std::memcpy(font.faceName.data(), p + 28, kFaceNameSize);
    return font;
}

void WriteLogFont(const LogFont& font, std::uint8_t* p)
{
    // The cast keeps the two's-complement bits, so -12 is written back as F4 FF FF FF.
    writeLe32(p + 0, static_cast<std::uint32_t>(font.height));
    writeLe32(p + 4, static_cast<std::uint32_t>(font.width));
    writeLe32(p + 8, static_cast<std::uint32_t>(font.escapement));
    writeLe32(p + 12, static_cast<std::uint32_t>(font.orientation));
    writeLe32(p + 16, static_cast<std::uint32_t>(font.weight));
    p[20] = font.italic;
    p[21] = font.underline;
    p[22] = font.strikeOut;
    p[23] = font.charSet;
    p[24] = font.outPrecision;
    p[25] = font.clipPrecision;
    p[26] = font.quality;
    p[27] = font.pitchAndFamily;
    std::memcpy(p + 28, font.faceName.data(), kFaceNameSize);
}

}  // namespace vrn
