#pragma once
// The document's lists as the editing commands change them: the selection, the one-step undo
// (a snapshot of changed objects, the objects a deletion took out, or the objects just
// created) and the stacking order.
//
// The lists are the document's own: `objects` and the two stores hold owned objects
// (std::unique_ptr) front-most first, the selection holds plain pointers most recently
// selected first. Any sequence container with insert, erase and push_back serves.

#include "editor/editing/ObjectRef.h"
#include "logo/ObElement.h"
#include "logo/ObjectRegistry.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>

namespace vrn {

template <class Objects, class Selection, class Store>
struct DocumentLists {
    Objects& objects;
    Selection& selection;
    Store& changed;  // copies taken before a change, each linked to its live object
    Store& removed;  // objects a deletion took out, each with its former place
};

// A copy of `source` of the same class, linked to it.
inline std::unique_ptr<CObElement> CopyObject(const CObElement& source)
{
    std::unique_ptr<CObElement> copy = CreateObjectByClassName(source.GetRuntimeClass());
    if (copy) {
        copy->CopyFrom(source);
        copy->SetProperty(PROP_TYPE, source.type());
    }
    return copy;
}

// Frees what the object owns before it goes.
inline void DiscardObject(std::unique_ptr<CObElement>& object)
{
    if (object)
        object->ReleaseData();
    object.reset();
}

template <class Store>
void DiscardAll(Store& store)
{
    for (auto& object : store)
        DiscardObject(object);
    store.clear();
}

template <class List>
auto FindObject(List& list, const CObElement* object)
{
    return std::find_if(list.begin(), list.end(),
                        [object](const auto& entry) { return ObjectOf(entry) == object; });
}

// Place of `object` in `objects` (front = 0), or -1.
template <class Objects>
std::ptrdiff_t IndexOf(const Objects& objects, const CObElement* object)
{
    const auto it = FindObject(objects, object);
    return it == objects.end() ? -1 : std::distance(objects.begin(), it);
}

template <class Selection>
bool IsSelected(const Selection& selection, const CObElement* object)
{
    return FindObject(selection, object) != selection.end();
}

// Puts `object` at the head of the selection unless it is there already; false then.
template <class Selection>
bool AddToSelection(Selection& selection, CObElement* object)
{
    if (!object || IsSelected(selection, object))
        return false;
    selection.insert(selection.begin(), object);
    return true;
}

template <class Selection>
void RemoveFromSelection(Selection& selection, const CObElement* object)
{
    const auto it = FindObject(selection, object);
    if (it != selection.end())
        selection.erase(it);
}

template <class L>
void EmptyUndo(L& lists)
{
    DiscardAll(lists.changed);
    DiscardAll(lists.removed);
}

// Before a change of the selected objects: copies of them, in selection order, each linked to
// its live object and holding that object's place. `duplicate` makes the copy (the
// document's Duplicate); CopyObject serves where the document has none.
template <class L, class Duplicate>
void TakeSnapshot(L& lists, Duplicate duplicate)
{
    EmptyUndo(lists);
    for (const auto& entry : lists.selection) {
        const CObElement* live = ObjectOf(entry);
        std::unique_ptr<CObElement> copy = duplicate(*live);
        if (!copy)
            continue;
        copy->SetProperty(PROP_STACK_POSITION, IndexOf(lists.objects, live));
        lists.changed.push_back(std::move(copy));
    }
}

template <class L>
void TakeSnapshot(L& lists)
{
    TakeSnapshot(lists, CopyObject);
}

// Takes the selected objects out of the list into the removed store, each remembering its
// place. Returns the number taken.
template <class L>
std::size_t DeleteSelection(L& lists)
{
    EmptyUndo(lists);
    std::size_t taken = 0;
    std::size_t index = 0;
    for (auto it = lists.objects.begin(); it != lists.objects.end() && !lists.selection.empty();
         ++index) {
        CObElement* object = ObjectOf(*it);
        if (!IsSelected(lists.selection, object)) {
            ++it;
            continue;
        }
        RemoveFromSelection(lists.selection, object);
        object->SetProperty(PROP_STACK_POSITION, static_cast<std::int64_t>(index));
        lists.removed.push_back(std::move(*it));
        it = lists.objects.erase(it);
        ++taken;
    }
    lists.selection.clear();
    return taken;
}

enum class UndoStep { Nothing, Creation, Change, Deletion };

struct UndoOutcome {
    UndoStep step = UndoStep::Nothing;
    // The top-left of the first object the step touched, for scrolling to it.
    std::optional<LogoPoint> firstTopLeft;
};

namespace detail {

inline LogoPoint TopLeft(const CObElement& object)
{
    const LogoRect r = object.GetRect(RECT_NORMALIZED);
    return {r.left, r.top};
}

}  // namespace detail

// Whether Undo has anything to do.
template <class L>
bool CanUndo(const L& lists, bool newObjects)
{
    return newObjects || !lists.changed.empty() || !lists.removed.empty();
}

// One step back: the objects just created (`newObjects`: the selection was just made by an
// insertion or paste) go; else the snapshot copies replace their live objects; else the
// deleted objects return to their places. Afterwards the stores and the selection are empty.
template <class L>
UndoOutcome Undo(L& lists, bool newObjects)
{
    UndoOutcome outcome;
    auto touch = [&outcome](const CObElement& object) {
        if (!outcome.firstTopLeft)
            outcome.firstTopLeft = detail::TopLeft(object);
    };
    if (newObjects) {
        outcome.step = UndoStep::Creation;
        for (const auto& entry : lists.selection) {
            const auto it = FindObject(lists.objects, ObjectOf(entry));
            if (it == lists.objects.end())
                continue;
            touch(*ObjectOf(*it));
            DiscardObject(*it);
            lists.objects.erase(it);
        }
    } else if (!lists.changed.empty()) {
        outcome.step = UndoStep::Change;
        for (auto& copy : lists.changed) {
            const auto it = FindObject(lists.objects, copy->Link());
            if (it == lists.objects.end())
                continue;  // its live object is gone; the copy goes with the store
            touch(*copy);
            DiscardObject(*it);
            *it = std::move(copy);
        }
    } else if (!lists.removed.empty()) {
        outcome.step = UndoStep::Deletion;
        for (auto& object : lists.removed) {
            touch(*object);
            const std::size_t place = object->stackPosition();
            auto at = lists.objects.begin();
            std::advance(at, std::min(place, static_cast<std::size_t>(lists.objects.size())));
            lists.objects.insert(at, std::move(object));
        }
    }
    if (outcome.step != UndoStep::Nothing) {
        // The copies and objects moved out leave empty slots behind; discard the rest.
        EmptyUndo(lists);
        lists.selection.clear();
    }
    return outcome;
}

// Every object, the selection ending front-most first.
template <class L>
void SelectAll(L& lists)
{
    lists.selection.clear();
    for (auto it = lists.objects.rbegin(); it != lists.objects.rend(); ++it)
        lists.selection.insert(lists.selection.begin(), ObjectOf(*it));
}

// Each selected object, in selection order, goes to the front; the last one ends front-most.
template <class L>
void BringToFront(L& lists)
{
    for (const auto& entry : lists.selection) {
        const auto it = FindObject(lists.objects, ObjectOf(entry));
        if (it == lists.objects.end())
            continue;
        auto owned = std::move(*it);
        lists.objects.erase(it);
        lists.objects.insert(lists.objects.begin(), std::move(owned));
    }
}

// Each selected object, in selection order, goes to the back; the last one ends back-most.
template <class L>
void SendToBack(L& lists)
{
    for (const auto& entry : lists.selection) {
        const auto it = FindObject(lists.objects, ObjectOf(entry));
        if (it == lists.objects.end())
            continue;
        auto owned = std::move(*it);
        lists.objects.erase(it);
        lists.objects.push_back(std::move(owned));
    }
}

}  // namespace vrn
