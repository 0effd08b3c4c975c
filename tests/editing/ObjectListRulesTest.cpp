// Selection, one-step undo and stacking order over the document's lists.
#include "editor/editing/ObjectListRules.h"

#include "EditingTestSupport.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

namespace vrn {
namespace {

using test::Box;

// A document's lists: objects front-most first, the selection most recent first.
struct Lists : ::testing::Test {
    // Owns the objects, front-most at the list's front; selection, changed and removed below hold
    // the rest of a document's lists.
    std::list<std::unique_ptr<CObElement>> objects;
    std::vector<CObElement*> selection;
    // changed keeps the snapshot copies for the one undo step, and removed owns deleted objects
    // until Undo puts them back.
    std::vector<std::unique_ptr<CObElement>> changed;
    std::vector<std::unique_ptr<CObElement>> removed;
    // Declared after the four containers because it is built from references to them, and members
    // are initialised in declaration order.
    DocumentLists<decltype(objects), decltype(selection), decltype(changed)> lists{
        objects, selection, changed, removed};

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

using ObjectListRules = Lists;

TEST_F(ObjectListRules, SelectionKeepsEachObjectOnceMostRecentFirst)
{
    const auto o = make(3);
    // AddToSelection returns false for an object already selected and for null, and puts each new
    // object at the front.
    EXPECT_TRUE(AddToSelection(selection, o[2]));
    EXPECT_TRUE(AddToSelection(selection, o[0]));
    EXPECT_FALSE(AddToSelection(selection, o[2]));
    EXPECT_FALSE(AddToSelection(selection, nullptr));
    EXPECT_EQ(selection, (std::vector<CObElement*>{o[0], o[2]}));
    RemoveFromSelection(selection, o[0]);
    EXPECT_EQ(selection, (std::vector<CObElement*>{o[2]}));
}

TEST_F(ObjectListRules, CutThenUndoRestoresStackingPositions)
{
    const auto o = make(5);
    AddToSelection(selection, o[3]);
    AddToSelection(selection, o[0]);
    AddToSelection(selection, o[1]);
    // The selection is o1, o0, o3 from the most recent; deleting them leaves the boxes at 20 and
    // 40.
    EXPECT_EQ(DeleteSelection(lists), 3u);
    EXPECT_EQ(order(), (std::vector<std::int32_t>{20, 40}));
    EXPECT_TRUE(selection.empty());
    ASSERT_EQ(removed.size(), 3u);
    // removed follows the selection order, so its last entry is o3, which remembers its old
    // stacking index 3.
    EXPECT_EQ(removed[2]->stackPosition(), 3);

    const UndoOutcome undone = Undo(lists, false);
    EXPECT_EQ(undone.step, UndoStep::Deletion);
    EXPECT_EQ(order(), (std::vector<std::int32_t>{0, 10, 20, 30, 40}));
    // Undo puts every deleted object back at its own index, and here reports o0's top-left (0, 0).
    EXPECT_EQ(undone.firstTopLeft, (LogoPoint{0, 0}));
    EXPECT_TRUE(removed.empty());
    EXPECT_FALSE(CanUndo(lists, false));
    EXPECT_EQ(Undo(lists, false).step, UndoStep::Nothing);
}

TEST_F(ObjectListRules, SnapshotUndoPutsTheCopiesBackInPlace)
{
    const auto o = make(3);
    AddToSelection(selection, o[1]);
    // The snapshot copies o1 into changed; the copy links back to o1 and keeps its index 1 and its
    // type.
    TakeSnapshot(lists);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0]->Link(), o[1]);
    EXPECT_EQ(changed[0]->stackPosition(), 1);
    EXPECT_EQ(changed[0]->type(), OBJ_IMAGE);

    o[1]->MoveBy(100, 7);
    // Stacking changes are not undone, but the copy still finds its object.
    BringToFront(lists);
    EXPECT_EQ(order(), (std::vector<std::int32_t>{110, 0, 20}));

    const UndoOutcome undone = Undo(lists, false);
    EXPECT_EQ(undone.step, UndoStep::Change);
    EXPECT_EQ(undone.firstTopLeft, (LogoPoint{10, 0}));
    // Worked example: o1 moved to 110 and brought to the front; Undo writes the copy back at index
    // 1, giving 10, 0, 20, so the earlier move to the front is not reversed.
    EXPECT_EQ(order(), (std::vector<std::int32_t>{10, 0, 20}));
    EXPECT_TRUE(changed.empty());
    EXPECT_TRUE(selection.empty());
    // One step only: a second Undo does nothing.
    EXPECT_EQ(Undo(lists, false).step, UndoStep::Nothing);
}

TEST_F(ObjectListRules, CreationUndoRemovesTheNewObjectsFirst)
{
    const auto o = make(2);
    AddToSelection(selection, o[0]);
    TakeSnapshot(lists);  // an older step that the creation supersedes
    objects.push_front(Box(70, 80, 90, 99));
    selection.assign({objects.front().get()});

    EXPECT_TRUE(CanUndo(lists, true));
    // With true, the new front object is removed first and the older snapshot is discarded,
    // leaving changed empty.
    const UndoOutcome undone = Undo(lists, true);
    EXPECT_EQ(undone.step, UndoStep::Creation);
    EXPECT_EQ(undone.firstTopLeft, (LogoPoint{70, 80}));
    EXPECT_EQ(order(), (std::vector<std::int32_t>{0, 10}));
    EXPECT_TRUE(changed.empty());
}

TEST_F(ObjectListRules, SelectAllEndsFrontMostFirst)
{
    const auto o = make(3);
    AddToSelection(selection, o[1]);
    SelectAll(lists);
    EXPECT_EQ(selection, (std::vector<CObElement*>{o[0], o[1], o[2]}));
}

TEST_F(ObjectListRules, ArrangementFollowsSelectionOrder)
{
    const auto o = make(4);
    AddToSelection(selection, o[2]);
    AddToSelection(selection, o[3]);  // selection: 30, 20
    // Objects move one at a time in selection order: o3 then o2 to the front gives 20, 30, 0, 10;
    // o3 then o2 to the back gives 0, 10, 30, 20.
    BringToFront(lists);
    EXPECT_EQ(order(), (std::vector<std::int32_t>{20, 30, 0, 10}));
    SendToBack(lists);
    EXPECT_EQ(order(), (std::vector<std::int32_t>{0, 10, 30, 20}));
}

}  // namespace
}  // namespace vrn
