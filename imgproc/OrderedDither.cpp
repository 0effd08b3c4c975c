#include "imgproc/ImgProc.h"

namespace vrn {
namespace {

// 4 x 4 Bayer matrix times 16, indexed [y mod 4][x mod 4].
constexpr int kBayer[4][4] = {
    {0, 128, 32, 160},
    {192, 64, 224, 96},
    {48, 176, 16, 144},
    {240, 112, 208, 80},
};

int RedStep(int red)
{
    if (red < 0)
        return 0;
    if (red > 255)
        return 3;
    return red >> 6;
}

// The decisions of one matrix row, per column phase and channel value, as the bits of a
// reduced colour: blue 8, green 4, red 0..3. A pixel's class is then three lookups, an OR
// and one more lookup.
struct PhaseTables {
    std::uint8_t blue[4][256], green[4][256], red[4][256];
    std::uint8_t classOf[16];

    PhaseTables(const ChannelTables& tables, std::int32_t y)
    {
        for (int phase = 0; phase < 4; ++phase) {
            const int offset = kBayer[y & 3][phase] - 128;
            for (int c = 0; c < 256; ++c) {
                blue[phase][c] = tables.blue[c] + offset / 2 >= 128 ? 8 : 0;
                green[phase][c] = tables.green[c] + offset / 2 >= 128 ? 4 : 0;
                red[phase][c] = static_cast<std::uint8_t>(RedStep(tables.red[c] + offset / 4));
            }
        }
        for (int bits = 0; bits < 16; ++bits)
            classOf[bits] = kReducedClasses.classOf[bits >> 3][(bits >> 2) & 1][bits & 3];
    }
};

}  // namespace

void OrderedDitherRows(const LevelPass& pass, std::int32_t begin, std::int32_t end)
{
    const PhaseTables tables[4] = {{*pass.tables, 0}, {*pass.tables, 1}, {*pass.tables, 2}, {*pass.tables, 3}};
    for (std::int32_t y = begin; y < end; ++y) {
        const PhaseTables& t = tables[y & 3];
        const std::uint8_t* p = pass.pixels + static_cast<std::size_t>(y) * pass.pixelRowSize;
        std::uint8_t* level = pass.levels + static_cast<std::size_t>(y) * pass.levelRowSize;
        for (std::int32_t x = 0; x < pass.width; ++x, p += 3) {
            const int phase = x & 3;
            level[x] = t.classOf[t.blue[phase][p[0]] | t.green[phase][p[1]] | t.red[phase][p[2]]];
        }
    }
}

void QuantiseOrderedDither(const std::uint8_t* source, std::uint8_t* target, std::int32_t height,
                           std::int32_t width, std::size_t rowSize)
{
    const ChannelTables identity = IdentityTables();
    const LevelPass pass{source, rowSize, target, BitmapRowSize(8, width), width, height, &identity};
    OrderedDitherRows(pass, 0, height);
}

}  // namespace vrn
