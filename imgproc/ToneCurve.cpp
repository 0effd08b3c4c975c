#include "imgproc/ImgProc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vrn {
namespace {

// Curve counters never pass 2 x 255 + 1, so the logarithm table stops there.
constexpr int kLogTableSize = 512;

// 5000 x ln n, as the sum over n's prime factors of each factor's rounded 5000 x ln p. The
// curve is built from these integers rather than pow() so that it comes out the same
// everywhere.
struct LogTable {
    std::int32_t value[kLogTableSize] = {};
    LogTable()
    {
        std::int32_t primeLog[kLogTableSize] = {};
        for (int n = 2; n < kLogTableSize; ++n) {
            int factor = 2;
            while (factor * factor <= n && n % factor != 0)
                ++factor;
            if (factor * factor > n) {  // prime
                primeLog[n] = static_cast<std::int32_t>(std::lround(5000.0 * std::log(n)));
                value[n] = primeLog[n];
            } else {
                value[n] = primeLog[factor] + value[n / factor];
            }
        }
    }
};

const LogTable& Logs()
{
    static const LogTable table;
    return table;
}

// Exponent of the curve in 1/2048 units: floor(2048 x gamma).
std::int64_t ExponentOf(int level)
{
    switch (level) {
    case 1: return 2048 * 40 / 100;
    case 2: return 2048 * 70 / 100;
    case 4: return 2048 * 130 / 100;
    case 5: return 2048 * 160 / 100;
    default: return 2048 * 100 / 100;
    }
}

}  // namespace

ToneCurve BuildToneCurve(int level)
{
    const std::int32_t* L = Logs().value;
    const std::int64_t a = ExponentOf(level);
    ToneCurve curve{};
    curve[0] = 0;
    curve[255] = 255;
    // d is an odd counter, 2 x output + 1, that only ever moves up; the test compares
    // logarithms: d / 511 against (i / 255) to the power gamma.
    std::int64_t d = 1;
    for (int i = 1; i <= 254; ++i) {
        while (d < kLogTableSize - 1 && 2048 * std::int64_t{L[d]} + 27706 * a - 63855256 <= a * L[i])
            d += 2;
        curve[i] = static_cast<std::uint8_t>((d - 1) / 2);
    }
    return curve;
}

void ApplyToneCurves(int redLevel, int greenLevel, int blueLevel, std::int32_t width,
                     std::int32_t height, std::size_t rowSize, std::uint8_t* pixels)
{
    const ToneCurve red = BuildToneCurve(redLevel);
    const ToneCurve green = BuildToneCurve(greenLevel);
    const ToneCurve blue = BuildToneCurve(blueLevel);
    ChannelTables tables;
    std::copy(blue.begin(), blue.end(), tables.blue);
    std::copy(green.begin(), green.end(), tables.green);
    std::copy(red.begin(), red.end(), tables.red);
    MapChannels(tables, pixels, pixels, width, height, rowSize);
}

}  // namespace vrn
