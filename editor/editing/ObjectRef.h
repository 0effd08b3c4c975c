#pragma once
// The editing rules work on whatever lists the document keeps: owned objects
// (std::unique_ptr) in the object list and the undo stores, plain pointers in the selection.
// These overloads let one template read either.

#include "logo/ObElement.h"

#include <memory>

namespace vrn {

inline CObElement* ObjectOf(CObElement* object) { return object; }
inline const CObElement* ObjectOf(const CObElement* object) { return object; }
template <class T>
T* ObjectOf(const std::unique_ptr<T>& object)
{
    return object.get();
}

}  // namespace vrn
