#pragma once
// Creating drawing objects by class name (what the class framework's run-time classes did)
// and by the object type of an element record.

#include "logo/ObElement.h"

#include <memory>
#include <string_view>

namespace vrn {

using ObjectFactory = std::unique_ptr<CObElement> (*)();

// An empty object of the named class ("CObElement", "CObText", "CObImage" or one registered
// later); null for an unknown name.
std::unique_ptr<CObElement> CreateObjectByClassName(std::string_view className);

// Adds a class; false when the name is taken.
bool RegisterObjectClass(std::string_view className, ObjectFactory factory);

// The class that holds objects of `type`: "CObText" for OBJ_TEXT, "CObImage" for OBJ_IMAGE,
// "CObElement" for any other type.
const char* ClassNameForType(std::uint16_t type);

// An object of the class for the record's type, constructed from the record (a text without
// a font yet).
std::unique_ptr<CObElement> CreateObjectFromRecord(const ElementRecord& record);

}  // namespace vrn
