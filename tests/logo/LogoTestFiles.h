/*
 * Each helper returns a plain byte vector for a reader test: a text record, an image record, a
 * minimal BMP picture, or a whole file made of a header followed by the given records. Only the
 * element record, text tail and header codecs come from the logo code. textLength and imageLength
 * are written exactly as passed, so a test can give header lengths that disagree with the records
 * it appends.
 */
#pragma once
// Builds logo files byte by byte for the reader tests, independent of the writer under test.

#include "logo/LogoRecords.h"
#include "platform/Endian.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vrn::test {

inline std::vector<std::uint8_t> TextRecordBytes(const std::string& text, LogoRect box = {10, 20, 60, 50},
                                                 std::uint16_t type = OBJ_TEXT)
{
    // The element record fills the first kElementRecordSize bytes, and WriteTextTail puts the font
    // and text directly behind it.
    std::vector<std::uint8_t> bytes(kTextRecordSize, 0);
    ElementRecord record;
    record.type = type;
    record.rect = box;
    record.backColour = kWhite;
    WriteElementRecord(record, bytes.data());
    LogFont font;
    font.height = -30;
    font.weight = 400;
    font.setFaceBytes("Arial");
    WriteTextTail(font, text, bytes.data() + kElementRecordSize);
    return bytes;
}

// A tiny 24-bit picture of w x h white pixels.
inline std::vector<std::uint8_t> PictureBytes(int w = 2, int h = 2)
{
    // BMP rows are padded to a multiple of four bytes: for w = 2, 3 * 2 + 3 = 9, and masking gives
    // 8; for w = 1, 6 masks to 4.
    const std::uint32_t row = (3 * w + 3) & ~3u;
    // 54 bytes are the 14-byte file header plus the 40-byte info header; the default 2 x 2 picture
    // is 54 + 8 * 2 = 70 bytes.
    const std::uint32_t size = 54 + row * h;
    // Every byte starts as 0xFF so the pixel data is white; the header part is then cleared before
    // its fields are set.
    std::vector<std::uint8_t> bmp(size, 0xFF);
    std::fill(bmp.begin(), bmp.begin() + 54, 0);
    // In order: the file signature, the total size, the pixel data offset of 54, the info header
    // size of 40, width, height, one plane, 24 bits per pixel, and the pixel data size.
    writeLe16(bmp.data(), 0x4D42);
    writeLe32(bmp.data() + 2, size);
    writeLe32(bmp.data() + 10, 54);
    writeLe32(bmp.data() + 14, 40);
    writeLe32(bmp.data() + 18, w);
    writeLe32(bmp.data() + 22, h);
    writeLe16(bmp.data() + 26, 1);
    writeLe16(bmp.data() + 28, 24);
    writeLe32(bmp.data() + 34, row * h);
    return bmp;
}

inline std::vector<std::uint8_t> ImageRecordBytes(const std::vector<std::uint8_t>& picture,
                                                  LogoRect rect = {0, 0, 100, 50})
{
    // The image record head is the element record plus a 32-bit picture length; the picture bytes
    // follow it unchanged.
    std::vector<std::uint8_t> bytes(kImageRecordHeadSize, 0);
    ElementRecord record;
    record.type = OBJ_IMAGE;
    record.rect = rect;
    record.backColour = kWhite;
    WriteElementRecord(record, bytes.data());
    writeLe32(bytes.data() + kElementRecordSize, static_cast<std::uint32_t>(picture.size()));
    bytes.insert(bytes.end(), picture.begin(), picture.end());
    return bytes;
}

// Header + records; the lengths are taken from the records unless given.
inline std::vector<std::uint8_t> LogoFileBytes(const std::vector<std::vector<std::uint8_t>>& records,
                                               std::uint32_t textLength, std::uint32_t imageLength,
                                               std::uint16_t width = 200, std::uint16_t height = 100)
{
    std::vector<std::uint8_t> file(kLogoHeaderSize, 0);
    LogoHeader header;
    header.setMagic();
    header.width = width;
    header.height = height;
    header.textLength = textLength;
    header.imageLength = imageLength;
    header.gridColour = 0x00FFFF00;
    header.gridX = header.gridY = 100;
    WriteLogoHeader(header, file.data());
    // The records are appended in the order given, straight after the header, with no padding
    // between them.
    for (const auto& record : records)
        file.insert(file.end(), record.begin(), record.end());
    return file;
}

}  // namespace vrn::test
