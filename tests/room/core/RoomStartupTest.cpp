#include <climits>

#include "room/RoomFixture.h"

namespace {

struct Expect {
  int taskNo;
  int doneUpTo;  // done keys stored for categories 0..doneUpTo - 1
  std::pair<int, int> lock, remaining;  // category ranges of the two lists
  std::vector<int> shown;               // task groups on screen
  int placed;                           // items and after-buttons shown, from the first
  bool clean;
};

// What a room of n items shows for a task counter, as the start-up rules give it.
Expect For(const std::string& kind, int n) {
  if (kind == "fresh") return {0, 0, {0, 1}, {2, n}, {0, 1}, 0, false};
  if (kind == "cleaned") return {1, 1, {0, 1}, {2, n}, {1}, 0, true};
  if (kind == "five") return {5, 5, {0, 5}, {5, n}, {5}, 4, true};
  if (kind == "two left") return {n - 1, n - 1, {0, n - 1}, {n - 1, n}, {n - 1}, n - 2, true};
  // One item left: every placed item shows, the unpaid last one too.
  if (kind == "one left") return {n, n, {0, n}, {n - 1, n}, {n}, n, true};
  if (kind == "complete") return {n + 1, n + 1, {0, 1}, {n - 1, n}, {}, n, true};
  if (kind == "negative") return {-3, 0, {0, 1}, {2, n}, {0, 1}, 0, false};
  // A counter past the done tasks reads as their number: here the complete room.
  return {INT_MAX, n + 1, {0, 1}, {n - 1, n}, {}, n, true};  // "huge"
}

const RoomDef* const kRooms[] = {&GuestRoomDef(), &WashroomDef(), &KitchenDef()};
const char* const kKinds[] = {"fresh", "cleaned", "five", "two left", "one left", "complete", "negative", "huge"};

}  // namespace

class RoomStartupTest : public RoomFixture,
                        public ::testing::WithParamInterface<std::tuple<const RoomDef*, const char*>> {};

TEST_P(RoomStartupTest, RebuildsTheRoomFromTheTaskCounter) {
  def = std::get<0>(GetParam());
  const int n = def->N();
  const Expect t = For(std::get<1>(GetParam()), n);
  std::map<std::string, int> stored = DoneUpTo(t.doneUpTo);
  stored[def->taskKey] = t.taskNo;
  Enter(stored);
  Seconds(0.3);
  EXPECT_EQ(Names(unlock().lockButton), Groups(t.lock.first, t.lock.second));
  EXPECT_EQ(Names(unlock().RemainingBtns), Groups(t.remaining.first, t.remaining.second));
  for (int c = 0; c <= n; ++c) {
    const bool want = std::find(t.shown.begin(), t.shown.end(), c) != t.shown.end();
    EXPECT_EQ(Obj(Task(c))->activeSelf(), want) << "group " << c;
  }
  for (int g = 0; g < n; ++g) {
    const bool placed = g < t.placed;
    EXPECT_EQ(Obj("AfterButtons/After" + std::to_string(g))->activeSelf(), placed) << "after-button " << g;
    if (g >= 2) {
      EXPECT_FLOAT_EQ(Scale(Item(g + 1)), placed ? 1 : 0) << g;
    }
  }
  EXPECT_EQ(Obj("Room/cleanWall")->activeSelf(), t.clean);
  EXPECT_EQ(Obj("Room/dirtyWall")->activeSelf(), !t.clean);
  // Nothing changes when the old two-second trim would have run.
  Seconds(2.0);
  EXPECT_EQ(Names(unlock().RemainingBtns), Groups(t.remaining.first, t.remaining.second));
}

INSTANTIATE_TEST_SUITE_P(TaskCounter, RoomStartupTest,
                         ::testing::Combine(::testing::ValuesIn(kRooms), ::testing::ValuesIn(kKinds)));

TEST_F(RoomFixture, StoredLooksComeBackAndBadOnesKeepTheScenePicture) {
  // Three looks: index 3 is the first past the end.
  std::map<std::string, int> stored = DoneUpTo(12);
  stored.insert({{"TaskNo", 12}, {"Rug", 1}, {"RugNo", 2}, {"Sofa", 1}, {"SofaNo", 99}, {"Wall", 1}, {"WallNo", -1},
                 {"Table", 0}, {"TableNo", 1}, {"SideChair", 1}, {"Cussion", 1}, {"CussionNo", 3}});
  Enter(stored);
  EXPECT_EQ(SpriteOf("Room/rug"), "Sprite/room/guest/rug/2");
  EXPECT_EQ(SpriteOf("Room/sofa"), "Sprite/room/guest/sofa/0");
  EXPECT_EQ(SpriteOf("Room/cussions"), "Sprite/room/guest/cussions/0");
  EXPECT_EQ(SpriteOf("Room/wall"), "Sprite/room/ui/none");
  // A flag without its look key falls back to the index field.
  EXPECT_EQ(SpriteOf("Room/sideChair"), "Sprite/room/guest/sideChair/0");
  // No flag: the stored look is not used.
  EXPECT_EQ(SpriteOf("Room/table"), "Sprite/room/guest/table/0");
}

TEST_F(RoomFixture, IndicesWithoutEntriesAreSkipped) {
  std::map<std::string, int> stored = DoneUpTo(3);
  stored["btnSelectedNo"] = 42;
  Enter(stored);
  room().TickButtonPressed();
  unlock().LockButtonPressed(42);
  room().VariantPressed(4, 7);
  room().VariantPressed(42, 0);
  room().FrontButtonsPressed(-1);
  room().gridNumber = 99;
  room().TickFromDirectTapped();
  room().DirectObjectsPressed(11);
  Seconds(1);
  EXPECT_EQ(Config::currCoin, 100);
  EXPECT_EQ(Stored("TaskNo"), 3);
  EXPECT_EQ(Stored("Sofa", 0), 0);
  EXPECT_EQ(SpriteOf("Room/sofa"), "Sprite/room/guest/sofa/0");
}

TEST_F(RoomFixture, InstancesAreClearedWhenTheRoomUnloads) {
  Enter();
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

TEST_F(RoomFixture, KitchenUnlockHidesDoneGroupsWhenCreated) {
  store->SetInt("KitchenTask0", 1);
  store->SetInt("TaskNo2", 1);
  Reload();
  // The kitchen's controller registers while its scene is being built, before any
  // component's first frame.
  engine.scenes().LoadScene("5.Kitchen");
  Frames(1);
  ASSERT_TRUE(ItemUnlockScript2::instance);
  EXPECT_FALSE(ItemUnlockScript2::instance->lockButton[0]->activeSelf());
  EXPECT_EQ(Kitchen_Manager::instance, nullptr);
  Frames(2);
  ASSERT_TRUE(Kitchen_Manager::instance);
  EXPECT_TRUE(Obj("Room/cleanWall")->activeSelf());
  EXPECT_TRUE(Obj("Tasks/KitchenTask1")->activeSelf());
}

TEST_F(RoomFixture, PaymentAtTheLimitsOfHandEditedStores) {
  // A counter at the int limit with nothing done reads as 0; a balance equal to the
  // price leaves 0.
  Enter({{"TaskNo", INT_MAX}}, 20);
  ASSERT_TRUE(Obj(Task(0))->activeSelf());
  OpenAndDrop(0);
  EXPECT_EQ(Stored("TaskNo"), 1);
  EXPECT_EQ(Config::currCoin, 0);
  EXPECT_EQ(Stored("GuestTask0"), 1);
}
