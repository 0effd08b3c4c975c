/*
 * Applies the dialogs' value rules: messages built from translated templates, decimal parsing of
 * field text with range checks, single arrow steps, and the sizing of pictures and previews. The
 * rotation text converts both ways. RotationText shows tenths of a degree as whole degrees with a
 * unit, and EscapementFromText accepts that form back.
 */
#include "editor/DialogRules.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace vrn {
namespace {

// The unit behind the rotation, with its blank, in the language of the run.
QString DegreeUnit() { return QCoreApplication::translate("DialogRules", " degree"); }

// The unit words a typed rotation may carry: the one the field shows, or the English one,
// which a user of a Japanese run may type too.
bool IsDegreeWord(const QString& word)
{
    // The translated unit is trimmed of its leading blank so that it can equal the bare word the
    // regular expression captures.
    return word.compare(DegreeUnit().trimmed(), Qt::CaseInsensitive) == 0 ||
           word.compare(QLatin1String("degree"), Qt::CaseInsensitive) == 0;
}

}  // namespace

QString RangeMessage(const ValueRange& range)
{
    return QCoreApplication::translate("DialogRules", "You can set from %1 to %2.").arg(range.low).arg(range.high);
}

std::optional<int> FieldNumber(const QString& text)
{
    bool ok = false;
    // Reads base 10 only, so "010" is 10. toInt fails on a value beyond int, and that is reported
    // as no number.
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<int> NumberInRange(const QString& text, const ValueRange& range)
{
    const std::optional<int> value = FieldNumber(text);
    if (!value || !range.contains(*value))
        return std::nullopt;
    return value;
}

bool StepValue(int& value, int direction, const ValueRange& limits)
{
    // At a limit the value stays as it is and false is returned.
    if (direction > 0 && value < limits.high) {
        ++value;
        return true;
    }
    if (direction < 0 && value > limits.low) {
        --value;
        return true;
    }
    return false;
}

int ProposedLogoWidth(int width) { return width > 0 ? width : kProposedLogoWidth; }

int ProposedLogoHeight(int height) { return height > 0 ? height : kProposedLogoHeight; }

QString GridXRangeMessage(int logoWidth)
{
    return QCoreApplication::translate("DialogRules", "[X Grid] \n") + RangeMessage(GridSpacingRange(logoWidth));
}

QString GridYRangeMessage(int logoHeight)
{
    return QCoreApplication::translate("DialogRules", "[Y Grid] \n") + RangeMessage(GridSpacingRange(logoHeight));
}

ValueRange PointRange(int v1, int v2, int minimum, int maximum)
{
    // With v1 = 10, v2 = 50 and limits 0 to 100, the range is 0 to 60: at 60 the far end reaches
    // 100. This works the same when v2 < v1.
    return {v1 + minimum - std::min(v1, v2), maximum + v1 - std::max(v1, v2)};
}

QString RotationText(std::int32_t escapement)
{
    if (escapement == -1)
        return {};
    // Integer division truncates, so 905 shows as "90 degree".
    return QString::number(escapement / 10) + DegreeUnit();
}

std::optional<std::int32_t> EscapementFromText(const QString& text)
{
    // Captures a signed number and at most one unit word without blanks. "90degree" matches too,
    // since the unit may follow the digits directly.
    static const QRegularExpression numberAndUnit(QStringLiteral("^\\s*([+-]?\\d+)\\s*(\\S*)\\s*$"));
    const QRegularExpressionMatch match = numberAndUnit.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QString unit = match.captured(2);
    if (!unit.isEmpty() && !IsDegreeWord(unit))
        return std::nullopt;
    // The range check turns down negatives and anything from 360 up, so "-90" gives none.
    const std::optional<int> degrees = NumberInRange(match.captured(1), kRotationRange);
    if (!degrees)
        return std::nullopt;
    // Converts to tenths: "90 degree" gives 900.
    return (*degrees % 360) * 10;
}

PictureSize FittedPictureSize(PictureSize picture, int logoWidth)
{
    if (picture.width <= 0)
        return picture;
    // The 64-bit product cannot overflow. A 300 x 200 picture fitted to 512 gets a height of 200 *
    // 512 / 300 = 341.
    const std::int64_t height = std::int64_t{picture.height} * logoWidth / picture.width;
    return {logoWidth, static_cast<int>(height)};
}

PictureSize PreviewSize(PictureSize picture, PictureSize area)
{
    if (picture.width <= 0 || picture.height <= 0)
        return {};
    const std::int64_t w = picture.width;
    const std::int64_t h = picture.height;
    const bool tooWide = w > area.width;
    const bool tooTall = h > area.height;
    // Height limits when it needs the smaller scale: area.height / h < area.width / w.
    const bool heightLimits = tooTall && (!tooWide || area.height * w < area.width * h);
    // A 300 x 400 picture in a 200 x 200 area is height-limited, since 200 * 300 < 200 * 400. It
    // becomes 150 x 200.
    if (heightLimits)
        return {static_cast<int>(w * area.height / h), area.height};
    // A 400 x 300 picture in a 200 x 200 area is width-limited. It becomes 200 x 150.
    if (tooWide)
        return {area.width, static_cast<int>(h * area.width / w)};
    return picture;
}

}  // namespace vrn
