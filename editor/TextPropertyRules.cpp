/*
 * Converts between the size field's points and negative pixel heights at a given screen
 * resolution, builds the size range message from the header's limits, and writes a picked face
 * with fixed precision, quality and pitch values into a font description.
 */
#include "editor/TextPropertyRules.h"

#include "platform/CodePage.h"
#include "platform/FontMapping.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdlib>

namespace vrn {
namespace {

constexpr int kPointsPerInch = 72;
constexpr std::uint8_t kFixedPitch = 1;
constexpr std::uint8_t kVariablePitch = 2;

// a * b / c rounded half away from zero, in 64 bits.
std::int64_t MulDivRounded(std::int64_t a, std::int64_t b, std::int64_t c)
{
    const std::int64_t product = a * b;
    const std::int64_t half = c / 2;
    return product >= 0 ? (product + half) / c : (product - half) / c;
}

}  // namespace

QString FontSizeRangeMessage()
{
    return QCoreApplication::translate("TextPropertyRules", "Size must be between %1 and %2 points.")
        .arg(kSmallestFontPoints)
        .arg(kLargestFontPoints);
}

QString PointSizeText(std::int32_t height, int dpi)
{
    if (height == 0 || dpi <= 0)
        return {};
    // -13 at 96 dpi: 936 / 96 rounded, (936 + 48) / 96 = 10.
    return QString::number(MulDivRounded(std::llabs(height), kPointsPerInch, dpi));
}

std::optional<std::int32_t> HeightFromPointSize(const QString& text, int dpi)
{
    bool ok = false;
    const double points = text.trimmed().toDouble(&ok);
    // The range test is negated, so a NaN also fails it.
    if (!ok || dpi <= 0 || !(points >= kSmallestFontPoints && points <= kLargestFontPoints))
        return std::nullopt;
    const double pixels = std::round(points * dpi / kPointsPerInch);
    // At least one pixel: 1 point at 30 dpi rounds to 0 and becomes -1, while 10 points at 96 dpi
    // give -13.
    return -static_cast<std::int32_t>(std::max(1.0, pixels));
}

void TakeChosenFace(LogFont& font, const QString& family, bool fixedPitch)
{
    font.setFaceBytes(EncodeText(TextCodePage(font.charSet), family));
    font.outPrecision = kChosenFaceOutPrecision;
    font.clipPrecision = kChosenFaceClipPrecision;
    font.quality = kChosenFaceQuality;
    font.pitchAndFamily = fixedPitch ? kFixedPitch : kVariablePitch;
}

}  // namespace vrn
