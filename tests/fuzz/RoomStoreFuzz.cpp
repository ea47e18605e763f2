// A preference store file built from the input (room keys and values, a camera size),
// opened by a room scene on the headless engine: the room reads it without a fault,
// mends it to a state the game can reach (counter = the done tasks, done keys within
// reach, looks only for paid items), offers a task unless it is finished, and a second
// reading finds nothing left to mend.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzTempDir.h"
#include "backend/headless/HeadlessBackend.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ResetRegistry.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "room/core/RoomController.h"
#include "room/core/RoomDef.h"
#include "room/core/RoomRegistry.h"
#include "room/core/StoredRoomProgress.h"
#include "scenes/GameScenes.h"
#include "shell/Config.h"

namespace {

// Every key a room reads, so the input's bytes pick among them.
std::vector<std::string> RoomKeys() {
  std::vector<std::string> keys{"coin", "CameraSize", "StarterCoinGiven", "CurrentCoinAmount"};
  for (const RoomDef* d : RoomRegistry::Rooms()) {
    keys.push_back(d->taskKey);
    keys.push_back(d->selectedKey);
    for (const std::string& k : d->doneKeys) keys.push_back(k);
    for (const RoomItemDef& item : d->items) {
      keys.push_back(item.flagKey);
      keys.push_back(item.indexKey);
    }
  }
  return keys;
}

std::string Problem(tn::PreferenceStore& prefs, const RoomDef& d) {
  int done = 0;
  for (size_t c = 0; c < d.doneKeys.size(); ++c) {
    if (prefs.GetInt(d.doneKeys[c], 0) != 1) continue;
    if (static_cast<int>(c) > done + 1) return "done out of reach";
    ++done;
  }
  if ((prefs.HasKey(d.taskKey) || done) && prefs.GetInt(d.taskKey, -1) != done) return "counter";
  for (int c = 1; c <= d.N(); ++c)
    if (prefs.GetInt(d.Item(c)->flagKey, 0) == 1 && prefs.GetInt(d.doneKeys[static_cast<size_t>(c)], 0) != 1)
      return "look without payment";
  return "";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("TILENEST_ASSETS", TN_FUZZ_ASSETS, 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  tn::HeadlessBackend backend;
  tn::Engine engine(backend);
  tn::ResetRegistry::ResetAll();
  RegisterGameScenes(engine);
  const std::vector<std::string> keys = RoomKeys();
  const std::vector<const RoomDef*>& rooms = RoomRegistry::Rooms();
  FUZZ_CHECK(!rooms.empty());
  const RoomDef& room = *rooms[data[0] % rooms.size()];

  const std::string dir = FuzzTempDir("tn-fuzz-room");
  {
    // Five bytes a row: which key, then its value (a float for the camera size).
    std::unique_ptr<tn::PreferenceStore> store = tn::SqlitePreferenceStore::Open(dir);
    for (size_t i = 1; i + 5 <= size; i += 5) {
      const std::string& key = keys[data[i] % keys.size()];
      int32_t v;
      std::memcpy(&v, data + i + 1, 4);
      if (key == "CameraSize") {
        float f;
        std::memcpy(&f, &v, 4);
        store->SetFloat(key, f);
      } else {
        store->SetInt(key, v);
      }
    }
  }
  engine.SetPrefs(tn::SqlitePreferenceStore::Open(dir));
  Config::LoadProgress();
  engine.scenes().LoadScene(room.scene);
  engine.RunFrames(3);
  tn::PreferenceStore& prefs = engine.prefs();
  FUZZ_CHECK(RoomController::active != nullptr);
  FUZZ_CHECK(Problem(prefs, room).empty());
  FUZZ_CHECK(StoredRoomProgress::Mend(room, prefs) == 0);
  // Never stuck: an unfinished room offers a task on its first frames.
  const int t = prefs.GetInt(room.taskKey, 0);
  bool offered = false;
  for (const auto& f : RoomController::active->frontBtns) offered = offered || (f && f->activeInHierarchy());
  FUZZ_CHECK(offered || t > room.N());
  engine.SetPrefs(std::make_unique<tn::MemoryPreferenceStore>());
  std::filesystem::remove_all(dir);
  return 0;
}
