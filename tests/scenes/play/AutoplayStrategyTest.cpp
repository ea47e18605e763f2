/*
 * Checks which move AutoplayStrategy picks for hand-built views, with no engine or scene. View
 * supplies the bar and the free tiles, the tests switch boosters on as needed, and Done tells the
 * strategy of an earlier move.
 */
#include <gtest/gtest.h>

#include "scenes/play/AutoplayStrategy.h"

namespace {

AutoplayView View(std::vector<int> bar, std::vector<AutoplayView::Tile> free) {
  AutoplayView v;
  v.bar = std::move(bar);
  v.free = std::move(free);
  v.onBoard.assign(21, 3);
  return v;
}

TEST(PlayAutoplayStrategyTest, CompletesATripleBeforeAnythingElse) {
  AutoplayStrategy s;
  // Tile 1 is of type 4 and completes 4, 4; tile 0 would merely pair the 7.
  AutoplayView v = View({4, 4, 7}, {{0, 7, 3}, {1, 4, 0}, {2, 9, 5}});
  AutoplayMove m = s.Choose(v);
  EXPECT_EQ(m.kind, AutoplayMove::Kind::Tap);
  EXPECT_EQ(m.tile, 1);
}

TEST(PlayAutoplayStrategyTest, SixInTheBarWithoutATripleCallsForABooster) {
  AutoplayStrategy s;
  AutoplayView v = View({1, 2, 3, 4, 5, 6}, {{0, 9, 0}});
  v.canSuggest = v.suggestAvailable = true;
  EXPECT_EQ(s.Choose(v).kind, AutoplayMove::Kind::Suggest);
  v.canSuggest = false;
  v.canUndo = true;
  EXPECT_EQ(s.Choose(v).kind, AutoplayMove::Kind::Undo);
  // Nothing left to press: it plays on and loses.
  v.canUndo = false;
  EXPECT_EQ(s.Choose(v).kind, AutoplayMove::Kind::Tap);
}

TEST(PlayAutoplayStrategyTest, NoFreeTileMeansWaitingNotABooster) {
  AutoplayStrategy s;
  s.Done({AutoplayMove::Kind::Tap, 0}, 0);
  AutoplayView v = View({1, 1, 2, 3, 4, 5}, {});
  v.canUndo = v.canSuggest = v.canShuffle = v.suggestAvailable = true;
  EXPECT_EQ(s.Choose(v).kind, AutoplayMove::Kind::None);
}

TEST(PlayAutoplayStrategyTest, AfterAnUndoTheSameTypeIsNotPickedStraightAgain) {
  AutoplayStrategy s;
  // The undo took back type 9, so tile 0 is passed over although it comes first.
  s.Done({AutoplayMove::Kind::Undo}, 9);
  AutoplayView v = View({1, 2}, {{0, 9, 4}, {1, 3, 0}});
  EXPECT_EQ(s.Choose(v).tile, 1);
}

}  // namespace
