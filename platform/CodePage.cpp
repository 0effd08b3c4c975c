#include "CodePage.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace vrn {
namespace {

const char* localeName()
{
    for (const char* var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value)
            return value;
    }
    return "";
}

}  // namespace

CodePage SystemCodePage()
{
    static const CodePage page =
        std::strncmp(localeName(), "ja", 2) == 0 ? CodePage::Cp932 : CodePage::Windows1252;
    return page;
}

bool IsLeadByte(CodePage page, std::uint8_t byte)
{
    if (page != CodePage::Cp932)
        return false;
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

}  // namespace vrn
