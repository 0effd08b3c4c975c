#pragma once
// The 60-byte font description kept with every text object and in the text records of logo
// files (height, width, escapement, orientation, weight, eight style bytes, 32-byte face
// name). The face name stays a byte string in the text's code page, exactly as stored.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vrn {

constexpr std::size_t kLogFontSize = 60;
constexpr std::size_t kFaceNameSize = 32;
constexpr std::uint8_t kShiftJisCharSet = 128;

struct LogFont {
    std::int32_t height = 0;       // negative: character height in dots
    std::int32_t width = 0;
    std::int32_t escapement = 0;   // tenths of a degree, counter-clockwise
    std::int32_t orientation = 0;
    std::int32_t weight = 0;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    std::array<std::uint8_t, kFaceNameSize> faceName{};

    // The face name up to its first zero byte (at most 31 bytes: the last one is the
    // terminator the record always needs).
    std::string faceBytes() const;
    // Stores `bytes` zero-padded, cut to 31 bytes.
    void setFaceBytes(const std::string& bytes);

    bool operator==(const LogFont&) const = default;
};

LogFont ReadLogFont(const std::uint8_t* p);
void WriteLogFont(const LogFont& font, std::uint8_t* p);

}  // namespace vrn
