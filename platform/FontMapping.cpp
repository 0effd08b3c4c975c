/*
 * Builds a QFont from a stored font description. The face name is decoded in the code page of its
 * character set, then looked up case-insensitively in kFaceMappings. This lets Shift-JIS face
 * bytes match the UTF-8 entries once decoded. MakeFont installs the same table as Qt substitutions
 * before building any font, then converts height, weight and style bytes.
 */
#include "platform/FontMapping.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vrn {
namespace {

// Heights in a file are 32-bit; a font beyond a million pixels draws nothing useful anyway.
constexpr int kMaxFontPixelSize = 1 << 20;

// `windowsFace` is compared against the decoded face name, never against the raw bytes.
struct FaceMapping {
    const char* windowsFace;  // UTF-8
    const char* family;
};

// The Japanese names are how the faces appear in files written on a Japanese system:
// "ＭＳ 明朝" is 82 6C 82 72 20 96 BE 92 A9 in Shift-JIS.
constexpr FaceMapping kFaceMappings[] = {
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"MS Serif", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"MS Mincho", "IPAMincho"},
    {"\xEF\xBC\xAD\xEF\xBC\xB3 \xE6\x98\x8E\xE6\x9C\x9D", "IPAMincho"},           // ＭＳ 明朝
    {"MS PMincho", "IPAPMincho"},
    {"\xEF\xBC\xAD\xEF\xBC\xB3 \xEF\xBC\xB0\xE6\x98\x8E\xE6\x9C\x9D", "IPAPMincho"},  // ＭＳ Ｐ明朝
    {"MS Gothic", "IPAGothic"},
    {"\xEF\xBC\xAD\xEF\xBC\xB3 \xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF",
     "IPAGothic"},  // ＭＳ ゴシック
    {"MS PGothic", "IPAPGothic"},
    {"\xEF\xBC\xAD\xEF\xBC\xB3 \xEF\xBC\xB0\xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF",
     "IPAPGothic"},  // ＭＳ Ｐゴシック
    {"MS UI Gothic", "IPAPGothic"},
};

// The family for a description without a face name, from its pitch-and-family byte.
QString FamilyForPitchAndFamily(std::uint8_t pitchAndFamily, std::uint8_t charSet)
{
    // The high nibble holds the family and the low two bits the pitch.
    const int family = pitchAndFamily & 0xF0;
    const bool japanese = charSet == kShiftJisCharSet;
    // Roman is tested first, so a fixed-pitch roman description (0x11) still gets a serif.
    // Example: 0x31 has family 0x30 and gives mono; 0x02 falls through to sans.
    if (family == 0x10)  // roman
        return japanese ? "IPAMincho" : "Liberation Serif";
    if (family == 0x30 || (pitchAndFamily & 0x03) == 1)  // modern or fixed pitch
        return japanese ? "IPAGothic" : "Liberation Mono";
    return japanese ? "IPAPGothic" : "Liberation Sans";
}

// `font` is a copy, so setting its size here leaves the caller's font alone. The ratio is measured
// at size cellHeight and applied linearly. Example: cellHeight 20 measuring 23 gives round(400 /
// 23) = 17.
int PixelSizeForCellHeight(QFont font, int cellHeight)
{
    font.setPixelSize(cellHeight);
    const qreal cell = QFontMetricsF(font).ascent() + QFontMetricsF(font).descent();
    // Fonts without metrics keep the cell height unscaled.
    if (cell <= 0)
        return cellHeight;
    // In double: the square of a large cell height does not fit an int.
    const double size = std::round(static_cast<double>(cellHeight) * cellHeight / cell);
    // The clamp keeps the size at least 1 pixel and within the same ceiling as the other heights.
    return static_cast<int>(std::clamp(size, 1.0, static_cast<double>(kMaxFontPixelSize)));
}

}  // namespace

QString FaceNameOf(const LogFont& font)
{
    return DecodeText(TextCodePage(font.charSet), font.faceBytes());
}

QString InstalledFamilyFor(const QString& faceName)
{
    // The first match wins; an unmapped name passes through unchanged and is left to Qt's own
    // family matching.
    for (const FaceMapping& mapping : kFaceMappings) {
        if (faceName.compare(QString::fromUtf8(mapping.windowsFace), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(mapping.family);
    }
    return faceName;
}

void InstallFaceSubstitutions()
{
    // The lambda runs once per process, so repeated calls do not insert duplicates.
    static const bool installed = [] {
        for (const FaceMapping& mapping : kFaceMappings)
            QFont::insertSubstitution(QString::fromUtf8(mapping.windowsFace),
                                      QString::fromLatin1(mapping.family));
        return true;
    }();
    (void)installed;
}

QFont MakeFont(const LogFont& description)
{
    InstallFaceSubstitutions();
    const QString face = FaceNameOf(description);
    QFont font(face.isEmpty()
                   ? FamilyForPitchAndFamily(description.pitchAndFamily, description.charSet)
                   : InstalledFamilyFor(face));
    // Clamping to -kMaxFontPixelSize before negating keeps the negation in range even for the most
    // negative int. Example: -12 gives 12 pixels. A positive height is capped at the same ceiling
    // before it is measured.
    if (description.height < 0)
        font.setPixelSize(std::max(1, -std::max(description.height, -kMaxFontPixelSize)));
    else if (description.height > 0)
        font.setPixelSize(PixelSizeForCellHeight(font, std::min(description.height, kMaxFontPixelSize)));
    else
        font.setPixelSize(kDefaultFontHeight);
    // 0 or a negative weight means normal (400); anything above 1000 is cut to 1000, so 700 stays
    // bold.
    const int weight = description.weight <= 0 ? 400 : std::clamp(description.weight, 1, 1000);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(description.italic != 0);
    font.setUnderline(description.underline != 0);
    font.setStrikeOut(description.strikeOut != 0);
    font.setKerning(false);
    const bool antialias = description.quality == 4 || description.quality == 5;
    font.setStyleStrategy(antialias ? QFont::PreferAntialias : QFont::NoAntialias);
    return font;
}

bool IsTrueTypeFont(const QFont& font)
{
    // QFontInfo reports the font Qt actually matched, after substitution, not the requested
    // family.
    const QFontInfo info(font);
    return QFontDatabase::isSmoothlyScalable(info.family(), info.styleName());
}

QString DecodeText(CodePage page, std::string_view bytes)
{
    // fromStdString reads the bytes as UTF-8, which is what BytesToUtf8 produces.
    return QString::fromStdString(BytesToUtf8(page, bytes));
}

std::string EncodeText(CodePage page, const QString& text)
{
    // toStdString yields UTF-8, the input Utf8ToBytes expects.
    return Utf8ToBytes(page, text.toStdString());
}

}  // namespace vrn
