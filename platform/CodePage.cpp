/*
 * Decides the code page of texts from the locale and converts between it and UTF-8 through iconv,
 * one character at a time. BytesToUtf8 walks its input with CharLengthAt, so a Shift-JIS pair
 * reaches iconv as one unit; Utf8ToBytes walks with Utf8SequenceLength. Both copy ASCII bytes
 * straight through and open one Converter per call, whose state is reset before each unit, so a
 * unit iconv refuses costs only that character.
 */
#include "platform/CodePage.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include <iconv.h>

namespace vrn {
namespace {

const char* localeName()
{
    // The order gives LC_ALL precedence, and the first non-empty variable wins: with LC_ALL empty
    // and LANG "ja_JP.UTF-8", the name is "ja_JP.UTF-8".
    for (const char* var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value)
            return value;
    }
    // With none set, the empty name does not start with "ja", so SystemCodePage settles on
    // Windows-1252.
    return "";
}

// Every page other than Cp932 converts as CP1252.
const char* iconvName(CodePage page) { return page == CodePage::Cp932 ? "CP932" : "CP1252"; }

// One conversion descriptor for the length of a call; iconv keeps shift state in it.
class Converter {
public:
    // iconv_open yields (iconv_t)-1 on failure; ok() tests for it, and the destructor closes only
    // a descriptor that opened.
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (ok())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts one unit of `length` bytes at `in`; false when iconv refuses it.
    bool convertUnit(const char* in, std::size_t length, std::string& out)
    {
        // One character converts to a few bytes, well inside 16; output that did not fit would
        // make iconv fail, and the unit would count as refused.
        char buffer[16];
        char* src = const_cast<char*>(in);
        std::size_t srcLeft = length;
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        // A call with null input resets the shift state, so each unit starts from the initial
        // state whatever the last one left.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        // A unit counts only when iconv consumes all its bytes; on refusal nothing is appended to
        // `out`.
        if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1) ||
            srcLeft != 0)
            return false;
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        return true;
    }

private:
    iconv_t cd_;
};

// Continuation bytes and leads from 0xF8 up give 0. Example: 0xE6 & 0xF0 is 0xE0, so 3 bytes.
std::size_t Utf8SequenceLength(std::uint8_t lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// What BytesToUtf8 appends for each unit that cannot be converted.
constexpr char kReplacementUtf8[] = "\xEF\xBF\xBD";

}  // namespace

// The function-local static is computed on the first call only, so later changes to the
// environment are not seen.
CodePage SystemCodePage()
{
    static const CodePage page =
        std::strncmp(localeName(), "ja", 2) == 0 ? CodePage::Cp932 : CodePage::Windows1252;
    return page;
}

CodePage TextCodePage(std::uint8_t charSet)
{
    // Any other character set follows the system page, so on a Japanese system even character set
    // 0 reads as CP932.
    return charSet == 128 ? CodePage::Cp932 : SystemCodePage();
}

const char* CodePageName(CodePage page) { return page == CodePage::Cp932 ? "Shift-JIS" : "Windows-1252"; }

bool IsLeadByte(CodePage page, std::uint8_t byte)
{
    if (page != CodePage::Cp932)
        return false;
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

std::size_t CharLengthAt(CodePage page, std::string_view bytes, std::size_t pos)
{
    if (pos >= bytes.size())
        return 0;
    // A lead byte in the last position yields 1, so a pair is never read past the end.
    if (IsLeadByte(page, static_cast<std::uint8_t>(bytes[pos])) && pos + 1 < bytes.size())
        return 2;
    return 1;
}

std::string BytesToUtf8(CodePage page, std::string_view bytes)
{
    std::string out;
    Converter converter("UTF-8", iconvName(page));
    // `length` is at least 1 while pos is inside the text, so the loop always advances.
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t length = CharLengthAt(page, bytes, pos);
        const auto byte = static_cast<std::uint8_t>(bytes[pos]);
        // CP932 lead bytes are all 0x81 or above, so a byte below 0x80 here is a whole character.
        // For 82 6C, both bytes go to iconv together; a lone lead byte at the end is refused and
        // replaced.
        if (byte < 0x80)
            out.push_back(static_cast<char>(byte));
        else if (!converter.ok() || !converter.convertUnit(bytes.data() + pos, length, out))
            out.append(kReplacementUtf8);
        pos += length;
    }
    return out;
}

std::string Utf8ToBytes(CodePage page, std::string_view utf8)
{
    std::string out;
    Converter converter(iconvName(page), "UTF-8");
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto lead = static_cast<std::uint8_t>(utf8[pos]);
        const std::size_t length = Utf8SequenceLength(lead);
        // A stray continuation byte or a sequence cut off by the end is skipped one byte at a
        // time, until a valid lead byte is found.
        if (length == 0 || pos + length > utf8.size()) {
            ++pos;
            continue;
        }
        // One "?" stands for each character the page cannot hold, whatever its UTF-8 length.
        if (lead < 0x80)
            out.push_back(static_cast<char>(lead));
        else if (!converter.ok() || !converter.convertUnit(utf8.data() + pos, length, out))
            out.push_back('?');
        pos += length;
    }
    return out;
}

}  // namespace vrn
