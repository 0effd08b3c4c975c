#pragma once
// The editing commands' changes to a document's lists: the selection, the one-step undo (a
// snapshot of changed objects, the objects a deletion took out, or the objects just created)
// and the stacking order. The windows add the painting and the marks around them.

#include "editor/VrformDoc.h"

#include <cstddef>
#include <optional>

namespace vrn {

bool IsSelected(const CVrformDoc& document, const CObElement* object);
// Puts `object` at the head of the selection unless it is there already; false then.
bool AddToSelection(CVrformDoc& document, CObElement* object);
void RemoveFromSelection(CVrformDoc& document, const CObElement* object);
// Takes `object` out of the selection and the document and frees it.
void RemoveObject(CVrformDoc& document, CObElement* object);

// Takes the selected objects out of the list into the removed store, each remembering its
// place, and hides the selection. Returns the number taken.
std::size_t DeleteSelection(CVrformDoc& document);

enum class UndoStep { Nothing, Creation, Change, Deletion };

struct UndoOutcome {
    UndoStep step = UndoStep::Nothing;
    // The top-left of the first object the step touched, to scroll to.
    std::optional<LogoPoint> firstTopLeft;
};

// `newObjects`: the selection was just created (by typing a new text, inserting or pasting).
bool CanUndo(CVrformDoc& document, bool newObjects);
// One step back: the objects just created go; else the snapshot copies replace their live
// objects; else the deleted objects return to their places. Afterwards both stores and the
// selection are empty and the selection is not shown.
UndoOutcome Undo(CVrformDoc& document, bool newObjects);

// Every object, the selection ending front-most first.
void SelectAll(CVrformDoc& document);
// Each selected object, in selection order, goes to the front (or back); the last one ends
// front-most (back-most). Marks the document modified; nothing to undo.
void BringToFront(CVrformDoc& document);
void SendToBack(CVrformDoc& document);

}  // namespace vrn
