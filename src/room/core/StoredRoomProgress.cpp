#include "room/core/StoredRoomProgress.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/prefs/PreferenceStore.h"
#include "room/core/RoomDef.h"

namespace StoredRoomProgress {

namespace {

void Told(const std::string& key, const std::string& was, const std::string& now) {
  std::fprintf(stderr, "tilenest: stored room progress \"%s\" %s; %s\n", key.c_str(), was.c_str(), now.c_str());
}

// The stored text of an int key, for the message.
std::string Shown(tn::PreferenceStore& prefs, const std::string& key) {
  for (const auto& e : prefs.List())
    if (e.key == key) return "reads " + e.value;
  return "is absent";
}

}  // namespace

int Mend(const RoomDef& def, tn::PreferenceStore& prefs) {
  int fixed = 0;
  // Done keys, in task order: a task counts once every task before it could be in
  // play, that is when at most one of the earlier ones is still undone (the cleaning
  // and the first item start in play together; each payment adds the next task).
  int done = 0;
  std::vector<bool> isDone(def.doneKeys.size(), false);
  for (size_t c = 0; c < def.doneKeys.size(); ++c) {
    const std::string& key = def.doneKeys[c];
    if (!prefs.HasKey(key)) continue;
    const int v = prefs.GetInt(key, -1);
    if (v == 0) continue;
    if (v != 1) {
      Told(key, Shown(prefs, key), "read as not done");
      prefs.DeleteKey(key);
      ++fixed;
      continue;
    }
    if (static_cast<int>(c) > done + 1) {
      Told(key, "is done before the tasks ahead of it", "read as not done");
      prefs.DeleteKey(key);
      ++fixed;
      continue;
    }
    isDone[c] = true;
    ++done;
  }
  // The counter is the number of done tasks (0 fresh, 1 cleaned, N + 1 complete).
  if ((prefs.HasKey(def.taskKey) || done > 0) && prefs.GetInt(def.taskKey, -1) != done) {
    Told(def.taskKey, Shown(prefs, def.taskKey), "read as " + std::to_string(done) + ", the tasks done");
    prefs.SetInt(def.taskKey, done);
    ++fixed;
  }
  // A look belongs to an item whose task is done.
  for (int c = 1; c <= def.N(); ++c) {
    const RoomItemDef& item = *def.Item(c);
    if (isDone[static_cast<size_t>(c)] || !prefs.HasKey(item.flagKey)) continue;
    if (prefs.GetInt(item.flagKey, 0) == 0) continue;
    Told(item.flagKey, "is set for an item not paid for", "its look is dropped");
    prefs.DeleteKey(item.flagKey);
    prefs.DeleteKey(item.indexKey);
    ++fixed;
  }
  if (fixed) prefs.Save();
  return fixed;
}

}  // namespace StoredRoomProgress
