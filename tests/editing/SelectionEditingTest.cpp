// Selection, one-step undo and stacking order over the document's lists.
#include "editor/editing/SelectionEditing.h"

#include "EditingTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace vrn {
namespace {

using test::Box;

// The same list rules as ObjectListRules, driven through a real document and its own stores.
class SelectionEditing : public ::testing::Test {
protected:
    EditorSettings settings;
    CVrformDoc doc{settings};
    // These references bind to the document's lists, so they must be declared after doc.
    LogoObjectList& objects = doc.objects();
    std::vector<CObElement*>& selection = doc.selection();
    LogoObjectList& changed = doc.changedStore();
    LogoObjectList& removed = doc.removedStore();

    // Objects named by their left edge: 0, 10, 20, ... front to back.
    std::vector<CObElement*> make(int count)
    {
        std::vector<CObElement*> made;
        for (int i = 0; i < count; ++i) {
            objects.push_back(Box(10 * i, 0, 10 * i + 5, 5));
            made.push_back(objects.back().get());
        }
        return made;
    }

    std::vector<std::int32_t> order() const
    {
        std::vector<std::int32_t> lefts;
        for (const auto& object : objects)
            lefts.push_back(object->rect().left);
        return lefts;
    }
};

TEST_F(SelectionEditing, SelectionKeepsEachObjectOnceMostRecentFirst)
{
    const auto o = make(3);
    EXPECT_TRUE(AddToSelection(doc, o[2]));
    EXPECT_TRUE(AddToSelection(doc, o[0]));
    EXPECT_FALSE(AddToSelection(doc, o[2]));
    EXPECT_FALSE(AddToSelection(doc, nullptr));
    EXPECT_EQ(selection, (std::vector<CObElement*>{o[0], o[2]}));
    RemoveFromSelection(doc, o[0]);
    EXPECT_EQ(selection, (std::vector<CObElement*>{o[2]}));
}

TEST_F(SelectionEditing, CutThenUndoRestoresStackingPositions)
{
    const auto o = make(5);
    AddToSelection(doc, o[3]);
    AddToSelection(doc, o[0]);
    AddToSelection(doc, o[1]);
    doc.SetSelectionShown(true);
    // Besides removing the objects, DeleteSelection turns off the shown selection.
    EXPECT_EQ(DeleteSelection(doc), 3u);
    EXPECT_FALSE(doc.selectionShown());
    EXPECT_EQ(order(), (std::vector<std::int32_t>{20, 40}));
    EXPECT_TRUE(selection.empty());
    ASSERT_EQ(removed.size(), 3u);
    // removed follows the selection o1, o0, o3, so its last entry is o3, with its old index 3.
    EXPECT_EQ(removed[2]->stackPosition(), 3);

    const UndoOutcome undone = Undo(doc, false);
    EXPECT_EQ(undone.step, UndoStep::Deletion);
    EXPECT_EQ(order(), (std::vector<std::int32_t>{0, 10, 20, 30, 40}));
    EXPECT_EQ(undone.firstTopLeft, (LogoPoint{0, 0}));
    EXPECT_TRUE(removed.empty());
    EXPECT_FALSE(CanUndo(doc, false));
    EXPECT_EQ(Undo(doc, false).step, UndoStep::Nothing);
}

TEST_F(SelectionEditing, SnapshotUndoPutsTheCopiesBackInPlace)
{
    const auto o = make(3);
    AddToSelection(doc, o[1]);
    // Copies the selected o1 into the changed store, linked back to it and keeping its index 1.
    doc.SnapshotSelection();
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0]->Link(), o[1]);
    EXPECT_EQ(changed[0]->stackPosition(), 1);
    EXPECT_EQ(changed[0]->type(), OBJ_IMAGE);

    o[1]->MoveBy(100, 7);
    // Stacking changes are not undone, but the copy still finds its object.
    BringToFront(doc);
    EXPECT_EQ(order(), (std::vector<std::int32_t>{110, 0, 20}));

    const UndoOutcome undone = Undo(doc, false);
    EXPECT_EQ(undone.step, UndoStep::Change);
    EXPECT_EQ(undone.firstTopLeft, (LogoPoint{10, 0}));
    // Worked example: o1 moved to 110 and brought to the front; Undo writes the copy back at index
    // 1, so the order becomes 10, 0, 20.
    EXPECT_EQ(order(), (std::vector<std::int32_t>{10, 0, 20}));
    EXPECT_TRUE(changed.empty());
    EXPECT_TRUE(selection.empty());
    // One step only: a second Undo does nothing.
    EXPECT_EQ(Undo(doc, false).step, UndoStep::Nothing);
}

TEST_F(SelectionEditing, CreationUndoRemovesTheNewObjectsFirst)
{
    const auto o = make(2);
    AddToSelection(doc, o[0]);
    doc.SnapshotSelection();  // an older step that the creation supersedes
    // Inserting at the beginning makes the box front-most, where a newly created object stands.
    objects.insert(objects.begin(), Box(70, 80, 90, 99));
    selection.assign({objects.front().get()});

    EXPECT_TRUE(CanUndo(doc, true));
    const UndoOutcome undone = Undo(doc, true);
    EXPECT_EQ(undone.step, UndoStep::Creation);
    EXPECT_EQ(undone.firstTopLeft, (LogoPoint{70, 80}));
    EXPECT_EQ(order(), (std::vector<std::int32_t>{0, 10}));
    EXPECT_TRUE(changed.empty());
}

TEST_F(SelectionEditing, SelectAllEndsFrontMostFirst)
{
    const auto o = make(3);
    AddToSelection(doc, o[1]);
    SelectAll(doc);
    EXPECT_EQ(selection, (std::vector<CObElement*>{o[0], o[1], o[2]}));
}

TEST_F(SelectionEditing, ArrangementFollowsSelectionOrder)
{
    const auto o = make(4);
    AddToSelection(doc, o[2]);
    AddToSelection(doc, o[3]);  // selection: 30, 20
    BringToFront(doc);
    EXPECT_EQ(order(), (std::vector<std::int32_t>{20, 30, 0, 10}));
    // Rearranging marks the document modified but leaves no step that Undo can take back.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(CanUndo(doc, false));
    SendToBack(doc);
    EXPECT_EQ(order(), (std::vector<std::int32_t>{0, 10, 30, 20}));
}

}  // namespace
}  // namespace vrn
