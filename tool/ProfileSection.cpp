/*
 * Reads a whole profile file into memory, then scans it line by line, keeping the key/value pairs
 * of only the first section whose name matches the requested one. Section and key names are folded
 * to lower case by lowerCase, blanks are trimmed, one pair of matching quotes is removed and
 * values are cut to kMaxProfileValue. The result is a map by lower-case key, and value() folds the
 * key it is asked for the same way before looking it up.
 */
#include "tool/ProfileSection.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace vrn {
namespace {

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string trimmed(const std::string& text)
{
    // Only space, tab, CR and LF count as blanks, so the trailing '\r' that getline leaves on CRLF
    // lines is dropped here.
    const auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && blank(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && blank(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

std::string unquoted(const std::string& value)
{
    // A value needs at least two characters with the same quote at both ends: 'x' becomes x, but
    // "x' or a lone quote stay as they are.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

ProfileSection ProfileSection::read(const std::string& path, const std::string& section)
{
    // Binary mode keeps the bytes as they are, because parse splits lines and trims line ends
    // itself; an unreadable file gives the same empty result as a missing section.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {};
    std::ostringstream text;
    text << file.rdbuf();
    return parse(text.str(), section);
}

ProfileSection ProfileSection::parse(const std::string& text, const std::string& section)
{
    ProfileSection result;
    const std::string wanted = lowerCase(section);
    bool inSection = false;
    bool seenSection = false;
    // Three leading marker bytes are skipped so that a '[' at the very start of the first line is
    // still seen as a section header.
    std::istringstream lines(text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? text.substr(3) : text);
    std::string line;
    while (std::getline(lines, line)) {
        const std::string content = trimmed(line);
        if (!content.empty() && content.front() == '[') {
            const std::size_t close = content.find(']');
            // A header without ']' takes the rest of the line as its name, e.g. "[Printer" names
            // "printer".
            const std::string name =
                lowerCase(trimmed(content.substr(1, close == std::string::npos ? std::string::npos : close - 1)));
            // Only the first section of that name counts, as with the profile functions.
            inSection = !seenSection && name == wanted;
            // Once a matching header has been seen, a later header of the same name sets inSection
            // to false, so its lines are ignored.
            seenSection = seenSection || inSection;
            continue;
        }
        if (!inSection)
            continue;
        const std::size_t equals = content.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = lowerCase(trimmed(content.substr(0, equals)));
        // A key starting with ';' marks a comment line; a key repeated within the section keeps
        // its first value.
        if (key.empty() || key.front() == ';' || result.values_.count(key))
            continue;
        std::string value = unquoted(trimmed(content.substr(equals + 1)));
        // The cut happens after unquoting, so a quoted 300-character value keeps its first 255
        // characters.
        if (value.size() > kMaxProfileValue)
            value.resize(kMaxProfileValue);
        result.values_.emplace(key, std::move(value));
    }
    return result;
}

std::string ProfileSection::value(const std::string& key) const
{
    const auto it = values_.find(lowerCase(key));
    return it == values_.end() ? std::string() : it->second;
}

}  // namespace vrn
