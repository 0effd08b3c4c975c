#include "imgproc/ImgProc.h"
#include "imgproc/VectorClones.h"

namespace vrn {
namespace {

// 38 x 255 + 75 x 255 + 14 x 255 fits in 16 bits, so the sums run in 16-bit lanes.
constexpr std::uint16_t kRedWeight = 38, kGreenWeight = 75, kBlueWeight = 14;

// A whole row in one call of the vector clone: the clone is picked through an indirect call,
// which made for every stretch cost a good part of the stretch's own time.
VRN_VECTOR_CLONES void PlainLevelRow(const std::uint8_t* pixels, std::uint8_t* levels, std::int32_t width)
{
    auto plainLevels = [](std::int32_t, const std::uint8_t* p, std::uint8_t* __restrict level, std::int32_t count) {
        for (std::int32_t x = 0; x < count; ++x, p += 3) {
            const auto luminance =
                static_cast<std::uint16_t>(kRedWeight * p[2] + kGreenWeight * p[1] + kBlueWeight * p[0]);
            level[x] = static_cast<std::uint8_t>(luminance >> 11);
        }
    };
    LevelRowByStretch(0, pixels, levels, width, plainLevels);
}

// Each channel's table already multiplied by its luminance weight, so a level is three
// lookups, a sum and a shift.
struct WeightedTables {
    std::uint16_t blue[256], green[256], red[256];
    explicit WeightedTables(const ChannelTables& tables)
    {
        for (int c = 0; c < 256; ++c) {
            blue[c] = static_cast<std::uint16_t>(kBlueWeight * tables.blue[c]);
            green[c] = static_cast<std::uint16_t>(kGreenWeight * tables.green[c]);
            red[c] = static_cast<std::uint16_t>(kRedWeight * tables.red[c]);
        }
    }
    void levels(const std::uint8_t* p, std::uint8_t* level, std::int32_t count) const
    {
        for (std::int32_t x = 0; x < count; ++x, p += 3)
            level[x] = static_cast<std::uint8_t>((red[p[2]] + green[p[1]] + blue[p[0]]) >> 11);
    }
};

}  // namespace

int GreyLevelRows(const LevelPass& pass, std::int32_t begin, std::int32_t end)
{
    // Tone level 3 on a picture that already spans every channel's full range leaves the
    // tables as they are; the levels are then plain arithmetic on the bytes.
    if (IsIdentity(*pass.tables))
        return QuantiseRows(pass, begin, end, [&](std::int32_t, const std::uint8_t* p, std::uint8_t* levels) {
            PlainLevelRow(p, levels, pass.width);
        });
    const WeightedTables weighted(*pass.tables);
    return QuantiseByStretch(pass, begin, end, [&](std::int32_t, const std::uint8_t* p, std::uint8_t* levels, std::int32_t count) {
        weighted.levels(p, levels, count);
    });
}

void QuantiseGreyLevels(std::int32_t width, std::int32_t height, std::size_t rowSize,
                        std::uint8_t* pixels)
{
    const ChannelTables identity = IdentityTables();
    const LevelPass pass{pixels, rowSize, pixels, BitmapRowSize(8, width), width, height, &identity};
    GreyLevelRows(pass, 0, height);
}

}  // namespace vrn
