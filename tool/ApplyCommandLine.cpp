#include "tool/ToolSettings.h"

#include <cstdlib>
#include <strings.h>

namespace vrn {
namespace {

bool sameText(const std::string& a, const std::string& b)
{
    return ::strcasecmp(a.c_str(), b.c_str()) == 0;
}

// The value of the first occurrence of `option`: the text behind it up to a blank or the end.
// `rest` receives everything behind the option.
bool findOption(const std::string& commandLine, const char* option, std::string& value,
                std::string* rest = nullptr)
{
    const std::size_t at = commandLine.find(option);
    if (at == std::string::npos)
        return false;
    const std::size_t begin = at + std::char_traits<char>::length(option);
    const std::size_t end = commandLine.find_first_of(" \t", begin);
    value = commandLine.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    if (rest)
        *rest = commandLine.substr(begin);
    return true;
}

bool selectText(const std::vector<std::string>& items, const std::string& wanted, int& index)
{
    const int found = FindItem(items, wanted);
    if (found >= 0)
        index = found;
    return found >= 0;
}

bool selectValue(const std::vector<int>& values, int wanted, int& index)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == wanted) {
            index = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

// "-pn": the model name from its fourth character on against the value from its third, so
// that "QXR5000" names "QX-R5000".
bool selectDefinition(ToolState& state, const std::string& value)
{
    if (value.size() < 2)
        return false;
    const std::string wanted = value.substr(2);
    for (std::size_t i = 0; i < state.definitions.size(); ++i) {
        const std::string& name = state.definitions[i].name;
        if (name.size() >= 3 && sameText(name.substr(3), wanted)) {
            state.selectedDefinition = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

// "-pw": "80" means "80mm"; a value ending in "P" ("58JP") has its last two characters
// replaced by "mmJP".
std::string paperWidthText(const std::string& value)
{
    if (!value.empty() && value.back() == 'P')
        return value.substr(0, value.size() >= 2 ? value.size() - 2 : 0) + "mmJP";
    return value + "mm";
}

bool selectPortPrefix(PrinterDefinition& definition, const std::string& rest)
{
    for (std::size_t i = 0; i < definition.portItems.size(); ++i) {
        const std::string& item = definition.portItems[i];
        if (::strncasecmp(item.c_str(), rest.c_str(), item.size()) == 0) {
            definition.portIndex = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

}  // namespace

bool ApplyCommandLine(ToolState& state, const std::string& commandLine)
{
    if (state.definitions.empty())
        return false;
    bool matched = false;
    std::string value;
    std::string rest;
    // The other options act on the definition "-pn" selects, else on the first.
    state.selectedDefinition = 0;
    if (findOption(commandLine, "-pn", value))
        matched |= selectDefinition(state, value);
    PrinterDefinition& d = state.definition();

    if (findOption(commandLine, "-pw", value))
        matched |= selectText(d.paperWidthItems, paperWidthText(value), d.paperWidthIndex);
    if (findOption(commandLine, "-pf", value))
        matched |= selectText(d.firstColourItems, value, d.firstColourIndex);
    if (findOption(commandLine, "-ps", value) && !sameText(value, d.selectedFirstColour()))
        matched |= selectText(d.secondColourItems, value, d.secondColourIndex);
    if (findOption(commandLine, "-pr", value))
        matched |= selectValue(d.resolutions, std::atoi(value.c_str()), d.resolutionIndex);
    if (findOption(commandLine, "-cp", value, &rest))
        matched |= selectPortPrefix(d, rest);
    if (findOption(commandLine, "-cb", value))
        matched |= selectValue(d.baudRates, std::atoi(value.c_str()), d.baudRateIndex);
    if (findOption(commandLine, "-cc", value))
        matched |= selectText(d.parityItems, value, d.parityIndex);
    if (findOption(commandLine, "-cf", value))
        matched |= selectText(d.flowItems, value, d.flowIndex);
    return matched;
}

}  // namespace vrn
