/*
 * Carries out selection, deletion, undo and stacking directly on the document's object list, its
 * selection and its two undo stores. The object list owns its objects front-most first, and the
 * selection points into it. DeleteSelection records each removed object's former place, which Undo
 * reads to reinsert it. A change is undone by swapping each live object for its copy from the
 * changed store, matched through the copy's link.
 */
#include "editor/editing/SelectionEditing.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

namespace vrn {
namespace {

// One search serves both kinds of list: selection entries are compared as plain pointers, list and
// store entries through get().
template <class List>
auto Find(List& list, const CObElement* object)
{
    return std::find_if(list.begin(), list.end(), [object](const auto& entry) {
        if constexpr (std::is_pointer_v<std::decay_t<decltype(entry)>>)
            return entry == object;
        else
            return entry.get() == object;
    });
}

// Frees what the object owns, then the object.
void Discard(LogoObjectList& list, LogoObjectList::iterator it)
{
    (*it)->ReleaseData();
    // Erasing the entry destroys the object whose data was released just above.
    list.erase(it);
}

LogoPoint TopLeft(const CObElement& object)
{
    const LogoRect r = object.GetRect(RECT_NORMALIZED);
    return {r.left, r.top};
}

}  // namespace

bool IsSelected(const CVrformDoc& document, const CObElement* object)
{
    return Find(document.selection(), object) != document.selection().end();
}

bool AddToSelection(CVrformDoc& document, CObElement* object)
{
    // A null object or one already selected leaves the selection as it is.
    if (!object || IsSelected(document, object))
        return false;
    auto& selection = document.selection();
    selection.insert(selection.begin(), object);
    return true;
}

void RemoveFromSelection(CVrformDoc& document, const CObElement* object)
{
    auto& selection = document.selection();
    const auto it = Find(selection, object);
    if (it != selection.end())
        selection.erase(it);
}

void RemoveObject(CVrformDoc& document, CObElement* object)
{
    // Deselecting first keeps the selection from holding a pointer to the destroyed object; an
    // object not in the list is only deselected.
    RemoveFromSelection(document, object);
    LogoObjectList& objects = document.objects();
    const auto it = Find(objects, object);
    if (it != objects.end())
        Discard(objects, it);
}

std::size_t DeleteSelection(CVrformDoc& document)
{
    document.ClearUndo();
    LogoObjectList& objects = document.objects();
    std::size_t taken = 0;
    // For example, with A, B, C, D and B, D selected, B records 1 and D records 3. Undo then
    // reinserts B at 1 and D at 3, restoring A, B, C, D.
    std::size_t index = 0;  // counts every object passed, the removed ones too
    // The scan stops as soon as every selected object has been taken; later objects are not
    // visited.
    for (auto it = objects.begin(); it != objects.end() && !document.selection().empty();
         ++index) {
        CObElement* object = it->get();
        if (!IsSelected(document, object)) {
            ++it;
            continue;
        }
        RemoveFromSelection(document, object);
        object->SetProperty(PROP_STACK_POSITION, static_cast<std::int64_t>(index));
        document.removedStore().push_back(std::move(*it));
        it = objects.erase(it);
        ++taken;
    }
    // Selection entries not found in the list are dropped here too.
    document.selection().clear();
    document.SetSelectionShown(false);
    return taken;
}

bool CanUndo(CVrformDoc& document, bool newObjects)
{
    // Objects just created make Undo possible even when both stores are empty.
    return newObjects || !document.changedStore().empty() || !document.removedStore().empty();
}

UndoOutcome Undo(CVrformDoc& document, bool newObjects)
{
    UndoOutcome outcome;
    auto touch = [&outcome](const CObElement& object) {
        if (!outcome.firstTopLeft)
            outcome.firstTopLeft = TopLeft(object);
    };
    LogoObjectList& objects = document.objects();
    LogoObjectList& changed = document.changedStore();
    LogoObjectList& removed = document.removedStore();
    // Undoing a creation discards the objects in the selection, which are the ones just created.
    if (newObjects) {
        outcome.step = UndoStep::Creation;
        for (const CObElement* created : document.selection()) {
            const auto it = Find(objects, created);
            if (it == objects.end())
                continue;
            touch(**it);
            Discard(objects, it);
        }
    } else if (!changed.empty()) {
        outcome.step = UndoStep::Change;
        for (auto& copy : changed) {
            // Each copy finds its live object through Link().
            const auto it = Find(objects, copy->Link());
            if (it == objects.end())
                continue;  // its live object is gone; the copy goes with the store
            touch(*copy);
            (*it)->ReleaseData();
            *it = std::move(copy);
        }
        // What was not moved back is released with the store.
        std::erase(changed, nullptr);
    } else if (!removed.empty()) {
        outcome.step = UndoStep::Deletion;
        for (auto& object : removed) {
            touch(*object);
            // Entries are reinserted in list order, so each recorded index is valid once the
            // earlier ones are back. A place beyond the end appends.
            const std::size_t place = std::min<std::size_t>(object->stackPosition(), objects.size());
            objects.insert(objects.begin() + static_cast<std::ptrdiff_t>(place), std::move(object));
        }
        removed.clear();
    }
    // After any step the undo is cleared and the selection is emptied and hidden, so a second Undo
    // finds nothing to do.
    if (outcome.step != UndoStep::Nothing) {
        document.ClearUndo();
        document.selection().clear();
        document.SetSelectionShown(false);
    }
    return outcome;
}

void SelectAll(CVrformDoc& document)
{
    auto& selection = document.selection();
    selection.clear();
    // Walking the list forwards leaves the selection front-most first.
    for (const auto& object : document.objects())
        selection.push_back(object.get());
}

namespace {

void Restack(CVrformDoc& document, bool toFront)
{
    LogoObjectList& objects = document.objects();
    for (const CObElement* selected : document.selection()) {
        const auto it = Find(objects, selected);
        if (it == objects.end())
            continue;
        std::unique_ptr<CObElement> owned = std::move(*it);
        objects.erase(it);
        // Each selected object moves in selection order, so the last one ends front-most (or
        // back-most). For example, selection B, D on A, B, C, D brought to front gives D, B, A, C.
        objects.insert(toFront ? objects.begin() : objects.end(), std::move(owned));
    }
    // The document is marked modified even when the selection is empty and nothing moved.
    document.SetModifiedFlag();
}

}  // namespace

void BringToFront(CVrformDoc& document) { Restack(document, true); }
void SendToBack(CVrformDoc& document) { Restack(document, false); }

}  // namespace vrn
