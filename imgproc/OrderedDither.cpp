#include "imgproc/ImgProc.h"
#include "imgproc/VectorClones.h"

#include <algorithm>
#include <cstring>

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

// Class number of a reduced colour coded as blue x 8 + green x 4 + red.
struct CodedClasses {
    std::uint8_t classOf[16] = {};
    constexpr CodedClasses()
    {
        for (int code = 0; code < 16; ++code)
            classOf[code] = kReducedClasses.classOf[code >> 3][(code >> 2) & 1][code & 3];
    }
};
inline constexpr CodedClasses kCodedClasses{};

// The matrix offsets of one matrix row, repeated over a stretch, as the byte each channel
// must reach: blue and green step up where value + offset / 2 reaches 128, red once for each
// of 64, 128 and 192 that value + offset / 4 reaches. Every such threshold lies within 36..224,
// so each decision is one byte comparison, with no wider lanes.
struct StretchThresholds {
    std::uint8_t blueGreen[kLevelStretch], red[3][kLevelStretch];
    explicit StretchThresholds(std::int32_t y)
    {
        for (int i = 0; i < kLevelStretch; ++i) {
            const int offset = kBayer[y & 3][i & 3] - 128;
            blueGreen[i] = static_cast<std::uint8_t>(128 - offset / 2);
            for (int step = 0; step < 3; ++step)
                red[step][i] = static_cast<std::uint8_t>(64 * (step + 1) - offset / 4);
        }
    }
};

// Classes of a stretch of pixels that no table changes, by arithmetic alone: each pixel's
// reduced colour coded as blue x 8 + green x 4 + red, then the codes turned into class
// numbers sixteen at a time by a byte shuffle of the 16-entry table. Always built into its
// caller's vector clones.
[[gnu::always_inline]] inline void PlainClasses(const std::uint8_t* p, const StretchThresholds& at,
                                                std::uint8_t* __restrict classes, std::int32_t count)
{
    alignas(16) std::uint8_t codes[kLevelStretch];
    for (std::int32_t i = 0; i < count; ++i) {
        const std::uint8_t blue = p[3 * i], green = p[3 * i + 1], red = p[3 * i + 2];
        const auto redStep = static_cast<std::uint8_t>((red >= at.red[0][i] ? 1 : 0) + (red >= at.red[1][i] ? 1 : 0) +
                                                       (red >= at.red[2][i] ? 1 : 0));
        codes[i] = static_cast<std::uint8_t>((blue >= at.blueGreen[i] ? 8 : 0) | (green >= at.blueGreen[i] ? 4 : 0) |
                                             redStep);
    }
#if defined(__GNUC__) && !defined(__clang__)
    using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
    Bytes16 table;
    std::memcpy(&table, kCodedClasses.classOf, sizeof table);
    std::int32_t i = 0;
    for (; i + 16 <= count; i += 16) {
        Bytes16 code;
        std::memcpy(&code, codes + i, sizeof code);
        const Bytes16 found = __builtin_shuffle(table, code);
        std::memcpy(classes + i, &found, sizeof found);
    }
#else
    std::int32_t i = 0;
#endif
    for (; i < count; ++i)
        classes[i] = kCodedClasses.classOf[codes[i]];
}

// A whole row in one call of the vector clone: the clone is picked through an indirect call,
// which made for every stretch cost a good part of the stretch's own time.
VRN_VECTOR_CLONES void PlainClassRow(std::int32_t y, const std::uint8_t* pixels, const StretchThresholds& thresholds,
                                     std::uint8_t* classes, std::int32_t width)
{
    auto plainClasses = [&thresholds](std::int32_t, const std::uint8_t* p, std::uint8_t* stretch, std::int32_t count) {
        PlainClasses(p, thresholds, stretch, count);
    };
    LevelRowByStretch(y, pixels, classes, width, plainClasses);
}

int PlainDitherRows(const LevelPass& pass, std::int32_t begin, std::int32_t end)
{
    const StretchThresholds thresholds[4] = {StretchThresholds(0), StretchThresholds(1), StretchThresholds(2),
                                             StretchThresholds(3)};
    return QuantiseRows(pass, begin, end, [&](std::int32_t y, const std::uint8_t* p, std::uint8_t* classes) {
        PlainClassRow(y, p, thresholds[y & 3], classes, pass.width);
    });
}

}  // namespace

int OrderedDitherRows(const LevelPass& pass, std::int32_t begin, std::int32_t end)
{
    if (IsIdentity(*pass.tables))
        return PlainDitherRows(pass, begin, end);
    const PhaseTables tables[4] = {{*pass.tables, 0}, {*pass.tables, 1}, {*pass.tables, 2}, {*pass.tables, 3}};
    return QuantiseByStretch(pass, begin, end, [&](std::int32_t y, const std::uint8_t* p, std::uint8_t* classes, std::int32_t count) {
        const PhaseTables& t = tables[y & 3];
        for (std::int32_t x = 0; x < count; ++x, p += 3) {
            const int phase = x & 3;
            classes[x] = t.classOf[t.blue[phase][p[0]] | t.green[phase][p[1]] | t.red[phase][p[2]]];
        }
    });
}

void QuantiseOrderedDither(const std::uint8_t* source, std::uint8_t* target, std::int32_t height,
                           std::int32_t width, std::size_t rowSize)
{
    const ChannelTables identity = IdentityTables();
    const LevelPass pass{source, rowSize, target, BitmapRowSize(8, width), width, height, &identity};
    OrderedDitherRows(pass, 0, height);
}

}  // namespace vrn
