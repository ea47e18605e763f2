/*
 * Loads the guest room from chosen stored values and checks what the scene shows, which task lists
 * it builds and what it writes back. The parameterized test turns each table row into stored keys,
 * enters the room, and compares the lists, groups, after-buttons and walls with that row. The
 * remaining tests feed in stored looks, indices without entries and a scene change. Values must be
 * stored before entering, because the room reads them as it loads.
 */
#include <climits>

#include "RoomFixture.h"

namespace {

struct StartCase {
  int taskNo;
  // Kept apart from taskNo so that a row can pair an out-of-range counter with any number of done
  // keys.
  int doneUpTo;  // done keys stored for categories 0..doneUpTo - 1
  std::vector<std::string> lock;
  std::vector<std::string> remaining;
  std::vector<int> shown;  // task groups on screen
  int placed;              // items and after-buttons shown, from the first
  bool clean;
};

// Both ends are included, so G(10, 11) gives two names; from above to gives an empty list.
std::vector<std::string> G(int from, int to) {
  std::vector<std::string> out;
  for (int c = from; c <= to; ++c) out.push_back("GuestTask" + std::to_string(c));
  return out;
}

}  // namespace

class RoomStartupTest : public RoomFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(RoomStartupTest, RebuildsTheRoomFromTheTaskCounter) {
  const StartCase& t = GetParam();
  std::map<std::string, int> stored{{"TaskNo", t.taskNo}};
  for (int c = 0; c < t.doneUpTo; ++c) stored["GuestTask" + std::to_string(c)] = 1;
  Enter(stored);
  Seconds(0.3);
  EXPECT_EQ(Names(unlock().lockButton), t.lock);
  EXPECT_EQ(Names(unlock().RemainingBtns), t.remaining);
  for (int c = 0; c <= 11; ++c) {
    const bool want = std::find(t.shown.begin(), t.shown.end(), c) != t.shown.end();
    EXPECT_EQ(Obj(Task(c))->activeSelf(), want) << "group " << c;
  }
  for (int g = 0; g < 11; ++g) {
    const bool placed = g < t.placed;
    EXPECT_EQ(Obj("AfterButtons/After" + std::to_string(g))->activeSelf(), placed) << "after-button " << g;
    // Scale is checked from index 2 on. With placed at 4, objects 2 and 3 must be at scale 1 and
    // objects 4 to 10 at 0.
    if (g >= 2) {
      EXPECT_FLOAT_EQ(room().objects[static_cast<size_t>(g)]->transform().localScale().x, placed ? 1 : 0) << g;
    }
  }
  EXPECT_EQ(Obj("Room/cleanWall")->activeSelf(), t.clean);
  EXPECT_EQ(Obj("Room/dirtyWall")->activeSelf(), !t.clean);
  // Nothing changes when the old two-second trim would have run.
  Seconds(2.0);
  EXPECT_EQ(Names(unlock().RemainingBtns), t.remaining);
}

// A counter of -3 must start like 0. INT_MAX gives the same lists as 12 but places nothing, even
// with all twelve done keys stored.
INSTANTIATE_TEST_SUITE_P(
    TaskCounter, RoomStartupTest,
    ::testing::Values(StartCase{0, 0, G(0, 1), G(2, 11), {0, 1}, 0, false},
                      StartCase{1, 1, G(0, 1), G(2, 11), {1}, 0, true},
                      StartCase{5, 5, G(0, 5), G(5, 11), {5}, 4, true},
                      StartCase{10, 10, G(0, 10), G(10, 11), {10}, 9, true},
                      // One item left: every placed item shows, the unpaid last one too.
                      StartCase{11, 11, G(0, 11), G(10, 11), {11}, 11, true},
                      StartCase{12, 12, G(0, 1), G(10, 11), {}, 11, true},
                      StartCase{-3, 0, G(0, 1), G(2, 11), {0, 1}, 0, false},
                      StartCase{INT_MAX, 12, G(0, 1), G(10, 11), {}, 0, true}));

TEST_F(RoomFixture, StoredLooksComeBackAndBadOnesKeepTheScenePicture) {
  // Look 99 and look -1 are both outside the list, so sofa and wall keep their scene sprites,
  // while rug takes its stored look 2.
  Enter({{"TaskNo", 12}, {"Rug", 1}, {"RugNo", 2}, {"Sofa", 1}, {"SofaNo", 99}, {"Wall", 1}, {"WallNo", -1},
         {"Table", 0}, {"TableNo", 1}, {"SideChair", 1}});
  EXPECT_EQ(SpriteOf("Room/rug"), "Sprite/room/guest/rug/2");
  EXPECT_EQ(SpriteOf("Room/sofa"), "Sprite/room/guest/sofa/0");
  EXPECT_EQ(SpriteOf("Room/wall"), "Sprite/room/ui/none");
  // A flag without its look key falls back to the index field.
  EXPECT_EQ(SpriteOf("Room/sideChair"), "Sprite/room/guest/sideChair/0");
  // No flag: the stored look is not used.
  EXPECT_EQ(SpriteOf("Room/table"), "Sprite/room/guest/table/0");
}

TEST_F(RoomFixture, IndicesWithoutEntriesAreSkipped) {
  Enter({{"TaskNo", 3}, {"GuestTask0", 1}, {"GuestTask1", 1}, {"GuestTask2", 1}, {"btnSelectedNo", 42}});
  room().TickButtonPressed();
  unlock().LockButtonPressed(42);
  room().VariantPressed(4, 7);
  room().VariantPressed(42, 0);
  room().FrontButtonsPressed(-1);
  room().gridNumber = 99;
  room().TickFromDirectTapped();
  room().DirectObjectsPressed(11);
  Seconds(1);
  // Enter stores 100 coins by default, so an unchanged balance shows that none of these calls paid
  // for anything.
  EXPECT_EQ(Config::currCoin, 100);
  EXPECT_EQ(Stored("TaskNo"), 3);
  EXPECT_EQ(Stored("Sofa", 0), 0);
  EXPECT_EQ(SpriteOf("Room/sofa"), "Sprite/room/guest/sofa/0");
}

TEST_F(RoomFixture, InstancesAreClearedWhenTheRoomUnloads) {
  Enter();
  // Checked first, so that the null checks on these three below prove clearing, not that they were
  // never set.
  ASSERT_TRUE(Main_Manager::instance && ItemUnlockScript::instance && drag_btn::instance);
  engine.scenes().LoadScene("Test");
  Frames(2);
  EXPECT_EQ(Main_Manager::instance, nullptr);
  EXPECT_EQ(ItemUnlockScript::instance, nullptr);
  EXPECT_EQ(drag_btn::instance, nullptr);
  EXPECT_EQ(CoinCollectionSystem::instance, nullptr);
  EXPECT_EQ(EnableDisableItems::instance, nullptr);
  EXPECT_EQ(RoomController::active, nullptr);
}
