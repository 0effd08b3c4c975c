/*
 * Holds the helpers for a printer definition: safe indexed lookups, named ink colours and the
 * printable width in dots.
 */
#include "tool/PrinterDefinition.h"

#include <strings.h>

namespace vrn {

const std::string& PrinterDefinition::itemAt(const std::vector<std::string>& items, int index)
{
    // A static empty string lets an out-of-range index still return a valid reference.
    static const std::string none;
    if (index < 0 || index >= static_cast<int>(items.size()))
        return none;
    return items[static_cast<std::size_t>(index)];
}

int PrinterDefinition::valueAt(const std::vector<int>& values, int index)
{
    if (index < 0 || index >= static_cast<int>(values.size()))
        return 0;
    return values[static_cast<std::size_t>(index)];
}

std::uint32_t ColourOfName(const std::string& name)
{
    struct NamedColour {
        const char* name;
        std::uint32_t colour;
    };
    // Values are in 0x00BBGGRR form, so red sits in the low byte and blue in the third byte.
    static constexpr NamedColour kColours[] = {
        {"Black", 0x00000000u}, {"Red", 0x000000FFu}, {"Green", 0x0000FF00u}, {"Blue", 0x00FF0000u}};
    for (const NamedColour& entry : kColours)
        if (::strcasecmp(name.c_str(), entry.name) == 0)
            return entry.colour;
    // A name that matches none of these, such as "None", gives kNoColour.
    return kNoColour;
}

std::vector<std::string> InkColourNames(const PrinterDefinition& definition)
{
    // The first colour is always listed; the second is listed only when it names a known colour.
    std::vector<std::string> names{definition.selectedFirstColour()};
    if (ColourOfName(definition.selectedSecondColour()) != kNoColour)
        names.push_back(definition.selectedSecondColour());
    return names;
}

int FindItem(const std::vector<std::string>& items, const std::string& text)
{
    // The search ignores case and returns the first match, or -1 when nothing matches.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (::strcasecmp(items[i].c_str(), text.c_str()) == 0)
            return static_cast<int>(i);
    return -1;
}

int PrintableWidth(const PrinterDefinition& definition)
{
    // A definition without resolutions or paper dots (or a zero first resolution) has no
    // printable width; dividing by it would crash the tool.
    const int base = definition.resolutions.empty() ? 0 : definition.resolutions.front();
    if (base == 0)
        return 0;
    // The paper dots are scaled from the first resolution to the selected one: with resolutions
    // 200 and 300, 300 selected and 640 paper dots, the width is 960; the 64-bit product avoids
    // overflow.
    const long long dots = static_cast<long long>(definition.selectedResolution()) *
                           definition.selectedPaperDots() / base;
    return static_cast<int>(dots);
}

}  // namespace vrn
