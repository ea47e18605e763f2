#pragma once
// What the whole-game benchmarks share: the game as the program starts it (the real
// SQLite store in a fresh folder, stored progress loaded, every game scene
// registered) and the largest level of the pack.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "scenes/GameScenes.h"
#include "shell/Config.h"
#include "shell/SettingKwUIButton.h"
#include "tile/LevelParser.h"

namespace bench {

// A fresh folder, removed with what is in it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tn-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The level with the most cells (the first of them).
inline int LargestLevel(tn::Resources& res) {
  static int cached = 0;
  if (cached) return cached;
  int best = 1;
  size_t most = 0;
  for (int n = 1; n <= Config::MAX_LEVEL; ++n) {
    auto text = res.LoadText("DM_Level/Level" + std::to_string(n));
    if (!text) continue;
    std::string error;
    auto level = ParseLevel(*text, "", &error);
    if (!level) continue;
    size_t cells = 0;
    for (const LevelFloor& f : level->floors) cells += f.cells.size();
    if (cells > most) {
      most = cells;
      best = n;
    }
  }
  return cached = best;
}

// Sets an engine up as the program does, on a store in `folder`, at `level`.
inline void StartGame(tn::Engine& engine, const std::string& folder, int level) {
  Config::ResetState();
  SettingKwUIButton::Reset();
  engine.SetPrefs(tn::SqlitePreferenceStore::Open(folder));
  engine.prefs().SetInt(Config::CURR_LEVEL, level);
  Config::LoadProgress();
  RegisterGameScenes(engine);
}

}  // namespace bench
