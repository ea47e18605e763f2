// Hand-edited room progress read as the nearest state the game can produce: each fixed
// key named once, the room never stuck (a task is on offer) and never free.
#include <climits>

#include "room/RoomFixture.h"
#include "room/core/StoredRoomProgress.h"

namespace {

struct Case {
  const char* what;
  std::map<std::string, int> stored;  // besides the counter
  int taskNo;                         // INT_MIN: no counter stored
  int mendedTo;                       // the counter afterwards
  std::vector<std::string> named;     // keys the messages name
  std::vector<std::string> undone;    // done keys that read as not done afterwards
};

std::map<std::string, int> AllDone(const RoomDef& d) {
  std::map<std::string, int> m;
  for (const std::string& k : d.doneKeys) m[k] = 1;
  return m;
}

}  // namespace

TEST_F(RoomFixture, HandEditedProgressIsMendedToAStateTheGameCanReach) {
  const int n = def->N();
  const std::vector<Case> cases = {
      {"fresh", {}, INT_MIN, 0, {}, {}},
      {"three done", {{"GuestTask0", 1}, {"GuestTask1", 1}, {"GuestTask2", 1}}, 3, 3, {}, {}},
      {"the wall before the cleaning", {{"GuestTask1", 1}}, 1, 1, {}, {}},
      {"counter -5", {}, -5, 0, {"TaskNo"}, {}},
      {"counter -1 over two done", {{"GuestTask0", 1}, {"GuestTask1", 1}}, -1, 2, {"TaskNo"}, {}},
      {"counter 14 over three done", {{"GuestTask0", 1}, {"GuestTask1", 1}, {"GuestTask2", 1}}, 14, 3, {"TaskNo"}, {}},
      {"counter INT_MAX, nothing done", {}, INT_MAX, 0, {"TaskNo"}, {}},
      {"counter N + 1, nothing done", {}, n + 1, 0, {"TaskNo"}, {}},
      {"every task done, counter 0", AllDone(*def), 0, n + 1, {"TaskNo"}, {}},
      {"done without the earlier ones", {{"GuestTask5", 1}}, 1, 0, {"GuestTask5", "TaskNo"}, {"GuestTask5"}},
      {"a done key reading 2", {{"GuestTask0", 2}}, 1, 0, {"GuestTask0", "TaskNo"}, {"GuestTask0"}},
      {"done keys without a counter", {{"GuestTask0", 1}}, INT_MIN, 1, {"TaskNo"}, {}},
      {"a look for an item not paid for", {{"GuestTask0", 1}, {"Sofa", 1}, {"SofaNo", 2}}, 1, 1, {"Sofa"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store->DeleteAll();
    std::map<std::string, int> stored = c.stored;
    if (c.taskNo != INT_MIN) stored[def->taskKey] = c.taskNo;
    testing::internal::CaptureStderr();
    Enter(stored);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Stored(def->taskKey, 0), c.mendedTo);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), static_cast<long>(c.named.size())) << err;
    for (const std::string& key : c.named) EXPECT_NE(err.find("\"" + key + "\""), std::string::npos) << err;
    for (const std::string& key : c.undone) EXPECT_NE(Stored(key, 0), 1) << key;
    if (c.stored.count("Sofa")) {
      EXPECT_FALSE(store->HasKey("Sofa"));
      EXPECT_EQ(SpriteOf("Room/sofa"), "Sprite/room/guest/sofa/0");
    }
    // Never stuck: an unfinished room offers a task.
    bool offered = false;
    for (int k = 0; k <= n; ++k) offered = offered || Obj(Task(k))->activeSelf();
    EXPECT_EQ(offered, c.mendedTo <= n);
    // Mended once: the next reading finds nothing to fix.
    testing::internal::CaptureStderr();
    EXPECT_EQ(StoredRoomProgress::Mend(*def, *store), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  }
}
