/*
 * Keeps one process-wide table from class name to factory, seeded with the three built-in classes
 * on first use, and maps element-record object types to classes. CreateObjectByClassName and
 * RegisterObjectClass share that table, so a class registered later can be created by name.
 * ClassNameForType and CreateObjectFromRecord use fixed switches and never consult the table.
 */
#include "logo/ObjectRegistry.h"

#include "logo/ObImage.h"
#include "logo/ObText.h"

#include <map>
#include <string>

namespace vrn {
namespace {

template <typename T>
std::unique_ptr<CObElement> MakeEmpty()
{
    return std::make_unique<T>();
}

std::map<std::string, ObjectFactory, std::less<>>& Registry()
{
    // A function-local static is built on first call, so the table exists before any caller uses
    // it; std::less<> lets find take a string_view without building a string.
    static std::map<std::string, ObjectFactory, std::less<>> registry = {
        {"CObElement", &MakeEmpty<CObElement>},
        {"CObText", &MakeEmpty<CObText>},
        {"CObImage", &MakeEmpty<CObImage>},
    };
    return registry;
}

}  // namespace

std::unique_ptr<CObElement> CreateObjectByClassName(std::string_view className)
{
    const auto& registry = Registry();
    const auto found = registry.find(className);
    return found == registry.end() ? nullptr : found->second();
}

bool RegisterObjectClass(std::string_view className, ObjectFactory factory)
{
    if (!factory)
        return false;
    // emplace leaves an existing entry untouched, so a taken name, built-in ones included, keeps
    // its factory and yields false.
    return Registry().emplace(std::string(className), factory).second;
}

const char* ClassNameForType(std::uint16_t type)
{
    switch (type) {
    case OBJ_TEXT: return "CObText";
    case OBJ_IMAGE: return "CObImage";
    default: return "CObElement";
    }
}

std::unique_ptr<CObElement> CreateObjectFromRecord(const ElementRecord& record)
{
    switch (record.type) {
    case OBJ_TEXT: return std::make_unique<CObText>(record);
    case OBJ_IMAGE: return std::make_unique<CObImage>(record);
    default: return std::make_unique<CObElement>(record);
    }
}

}  // namespace vrn
