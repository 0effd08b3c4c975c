/*
 * Expands "${NAME}" placeholders in logo texts and picture paths. SplitTemplate cuts a pattern
 * into literal parts and name parts, and "$${" stands for a literal "${". Text substitution works
 * in the bytes of a code page and refuses any value that the page cannot hold. Path substitution
 * works on one "/"-separated part at a time and refuses any value that would add a separator or a
 * control character, or that leaves the part empty, "." or "..". Each failure comes back as a
 * message; std::nullopt means success.
 */
#include "logo/LogoTemplate.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace vrn {
namespace {

// Adjacent literal bytes are merged into one part; a name keeps the pattern's encoding.
struct TemplatePart {
    bool isName = false;
    std::string bytes;  // literal bytes, or the placeholder's name as written
};

// Splits `pattern` at its placeholders. The walk goes character by character in `page`, so a
// trail byte of a double-byte character is never taken for "$", "{" or "}". UTF-8 patterns are
// walked as Windows-1252, byte by byte: their multi-byte characters never hold those marks.
std::optional<QString> SplitTemplate(CodePage page, std::string_view pattern, std::vector<TemplatePart>& parts)
{
    // On an error, `parts` keeps whatever was split before the bad mark.
    parts.clear();
    std::string literal;
    const auto flushLiteral = [&] {
        if (!literal.empty())
            parts.push_back({false, std::move(literal)});
        // A moved-from string is left in an unspecified state, so it is cleared before it collects
        // again.
        literal.clear();
    };
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        const std::size_t length = CharLengthAt(page, pattern, pos);
        // Tested before "${", so "a$${b}" gives the literal "a${b}" and not "$" followed by a
        // placeholder.
        if (length == 1 && pattern.substr(pos, 3) == "$${") {
            literal += "${";
            pos += 3;
            continue;
        }
        if (length == 1 && pattern.substr(pos, 2) == "${") {
            std::size_t end = pos + 2;
            // The scan steps over whole characters, so a "}" only counts when it is a single-byte
            // character.
            while (end < pattern.size() && !(CharLengthAt(page, pattern, end) == 1 && pattern[end] == '}'))
                end += CharLengthAt(page, pattern, end);
            if (end >= pattern.size())
                return QStringLiteral("an unclosed \"${\"");
            if (end == pos + 2)
                return QStringLiteral("an empty \"${}\"");
            flushLiteral();
            // The name is taken as written and is not trimmed: "${ A }" looks up " A ".
            parts.push_back({true, std::string(pattern.substr(pos + 2, end - pos - 2))});
            pos = end + 1;
            continue;
        }
        // Every other character is copied whole, including a lone "$" or "}".
        literal.append(pattern.substr(pos, length));
        pos += length;
    }
    flushLiteral();
    return std::nullopt;
}

// Points into `values` and stays valid while `values` is unchanged; null when the name is absent.
const QString* FindValue(const TemplateValues& values, const QString& name)
{
    const auto found = values.find(name);
    return found == values.end() ? nullptr : &found->second;
}

QString UnknownName(const QString& name) { return QStringLiteral("no value for ${%1}").arg(name); }

// C0 controls and DEL, so a tab or a newline in a value is refused.
bool HasControlCharacter(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    return false;
}

// One part of a path (between two "/") with the values put in.
std::optional<QString> SubstitutePathPart(const QString& part, const TemplateValues& values, QString& out)
{
    std::vector<TemplatePart> parts;
    // The QString becomes UTF-8 and is split byte by byte; a multi-byte sequence cannot contain
    // "$", "{" or "}", so it stays in one literal and fromStdString restores it.
    if (auto error = SplitTemplate(CodePage::Windows1252, part.toStdString(), parts))
        return error;
    out.clear();
    bool substituted = false;
    for (const TemplatePart& piece : parts) {
        if (!piece.isName) {
            out += QString::fromStdString(piece.bytes);
            continue;
        }
        const QString name = QString::fromStdString(piece.bytes);
        const QString* value = FindValue(values, name);
        if (!value)
            return UnknownName(name);
        // A "/" would add a path level, so it is refused.
        if (value->contains(QLatin1Char('/')) || HasControlCharacter(*value))
            return QStringLiteral("the value of ${%1} (\"%2\") cannot be part of a file name").arg(name, *value);
        out += *value;
        substituted = true;
    }
    // Checked only when a value went in, so a "." or ".." written literally passes. With A="",
    // "${A}" fails; with A=".", "${A}." gives "..", which also fails.
    if (substituted && (out.isEmpty() || out == QLatin1String(".") || out == QLatin1String("..")))
        return QStringLiteral("the values make the path part \"%1\" of \"%2\", which is not a file name").arg(out, part);
    return std::nullopt;
}

}  // namespace

std::optional<QString> SubstituteTextBytes(CodePage page, std::string_view pattern, const TemplateValues& values,
                                           std::string& out, bool* replaced)
{
    std::vector<TemplatePart> parts;
    if (auto error = SplitTemplate(page, pattern, parts))
        return error;
    out.clear();
    if (replaced)
        *replaced = std::any_of(parts.begin(), parts.end(), [](const TemplatePart& part) { return part.isName; });
    for (const TemplatePart& part : parts) {
        if (!part.isName) {
            out += part.bytes;
            continue;
        }
        // The name's bytes are converted from the page to UTF-8, because the values are keyed by
        // QString.
        const QString name = QString::fromStdString(BytesToUtf8(page, part.bytes));
        const QString* value = FindValue(values, name);
        if (!value)
            return UnknownName(name);
        const std::string utf8 = value->toStdString();
        const std::string encoded = Utf8ToBytes(page, utf8);
        // The value is encoded and then decoded again; a difference means some character was lost
        // or replaced in the page.
        if (BytesToUtf8(page, encoded) != utf8)
            return QStringLiteral("the value of ${%1} (\"%2\") has a character %3 cannot hold")
                .arg(name, *value, QLatin1String(CodePageName(page)));
        out += encoded;
    }
    return std::nullopt;
}

std::optional<QString> SubstitutePath(const QString& pattern, const TemplateValues& values, QString& out)
{
    // Each part is split on its own, so a placeholder cannot span a "/": "${A/B}" gives the part
    // "${A", an unclosed mark.
    QStringList parts = pattern.split(QLatin1Char('/'));
    for (QString& part : parts) {
        QString substituted;
        if (auto error = SubstitutePathPart(part, values, substituted))
            return error;
        part = substituted;
    }
    // `out` is assigned only here, so it is left unchanged on an error.
    out = parts.join(QLatin1Char('/'));
    return std::nullopt;
}

// SplitTemplate reads the result back as the same text: "x${y}" becomes "x$${y}", which gives
// "x${y}", and "$${" becomes "$$${", which gives "$${".
QString EscapeTemplateText(const QString& text)
{
    QString escaped = text;
    return escaped.replace(QLatin1String("${"), QLatin1String("$${"));
}

bool HasPlaceholder(const QString& pattern)
{
    std::vector<TemplatePart> parts;
    // The split's result is not looked at; a pattern whose only mark is unclosed or empty yields
    // no name part, so the answer is false.
    SplitTemplate(CodePage::Windows1252, pattern.toStdString(), parts);
    for (const TemplatePart& part : parts)
        if (part.isName)
            return true;
    return false;
}

}  // namespace vrn
