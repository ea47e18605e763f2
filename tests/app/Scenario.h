#pragma once
// What the whole-game scenario tests share: reading the store and the snapshots of a
// run, and an assets folder with the test's own level files.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "Program.h"

namespace scenario {

using nlohmann::json;

// A stored value as `prefs get` prints it, without the line end.
inline std::string Stored(const std::string& dir, const std::string& key) {
  std::string out = RunTilenest({"prefs", "--data-dir", dir, "get", key}).out;
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

// A snapshot file, or null when the run did not write it.
inline json Snapshot(const std::string& file) {
  std::string text = ReadFile(file);
  return text.empty() ? json() : json::parse(text);
}

// The first object whose path ends with the given name (only active ones if asked).
inline json ObjectNamed(const json& snap, const std::string& name, bool activeOnly = false) {
  for (const auto& o : snap["objects"]) {
    if (activeOnly && o["active"] != true) continue;
    const std::string p = o["path"];
    if (p == name || (p.size() > name.size() && p.compare(p.size() - name.size() - 1, std::string::npos, "/" + name) == 0))
      return o;
  }
  return nullptr;
}

// No sanitizer or crash report in a run's messages.
inline void ExpectClean(const ProgramRun& r) {
  for (const char* bad : {"AddressSanitizer", "runtime error", "LeakSanitizer", "Segmentation"})
    EXPECT_EQ(r.err.find(bad), std::string::npos) << r.err;
}

// An assets folder that shares the shipped pictures and sounds but carries its own
// level files; the program reads it through TILENEST_ASSETS while the object lives.
class LevelAssets {
 public:
  explicit LevelAssets(const std::map<int, std::string>& levels) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(TN_SOURCE_ASSETS))
      if (entry.path().filename() != "DM_Level") fs::create_symlink(entry.path(), fs::path(dir_.path()) / entry.path().filename());
    fs::create_directory(dir_ / "DM_Level");
    for (const auto& [n, text] : levels) WriteFile(LevelFile(n), text);
    setenv("TILENEST_ASSETS", dir_.path().c_str(), 1);
  }
  ~LevelAssets() { unsetenv("TILENEST_ASSETS"); }
  std::string LevelFile(int n) const { return dir_ / ("DM_Level/Level" + std::to_string(n) + ".txt"); }

 private:
  tn::test::TempDir dir_;
};

}  // namespace scenario
