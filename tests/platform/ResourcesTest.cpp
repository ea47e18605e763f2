/*
 * Checks how resource names become files and how text is cached, using a temporary folder filled
 * before each test. A name may come with or without its extension, and fixed orders decide between
 * files that differ only there. Names that climb out of the root are refused, and text once loaded
 * stays in memory until SetRoot is called. The last test covers how a new Resources object chooses
 * its root.
 */
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/TempDir.h"

namespace tn {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_ / "assets");
    // The pairs 7.png with 7.svg and click1.wav with click1.ogg share a stem, so the search order
    // decides which one is found.
    for (const char* name : {"DM_Level/Level12.txt", "Sprite/fruits/7.png", "Sprite/fruits/7.svg",
                             "Sound/click1.wav", "Sound/click1.ogg", "HandGuide.emoji",
                             "levels/pack.json", "folder/inner.txt"}) {
      Put(name, std::string("data of ") + name);
    }
    // Beside the root, reachable only by climbing out of it.
    std::ofstream(dir_ / "secret.txt") << "outside";
    res_.SetRoot(dir_ / "assets");
  }
  void Put(const std::string& name, const std::string& text) {
    fs::path file = fs::path(dir_ / "assets") / name;
    fs::create_directories(file.parent_path());
    // Binary mode keeps the bytes as given, so the loaded text can be compared exactly.
    std::ofstream(file, std::ios::binary) << text;
  }
  std::string Under(const std::string& name) { return dir_ / ("assets/" + name); }

  test::TempDir dir_;
  Resources res_;
};

TEST_F(ResourcesTest, FindsFilesByKnownExtensionsInOrder) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"DM_Level/Level12", Under("DM_Level/Level12.txt")},
      {"Sprite/fruits/7", Under("Sprite/fruits/7.svg")},  // .svg before .png
      {"Sound/click1", Under("Sound/click1.wav")},        // .wav before .ogg
      {"HandGuide", Under("HandGuide.emoji")},
      {"levels/pack", Under("levels/pack.json")},
      {"levels/pack.json", Under("levels/pack.json")},    // a full file name as it is
      {"DM_Level/Level13", std::nullopt},
      {"folder", std::nullopt},                           // a directory is no resource
      {"", std::nullopt},
  };
  for (const auto& [path, want] : cases) EXPECT_EQ(res_.FindFile(path), want) << path;
}

TEST_F(ResourcesTest, RefusesPathsThatLeaveTheRoot) {
  // The last name leads to a file that exists inside the root and is refused all the same: the
  // ".." step is enough, wherever the path ends.
  for (const char* path : {"../secret", "Sprite/../../secret", "..", "/etc/passwd",
                           "DM_Level/../DM_Level/Level12"}) {
    EXPECT_EQ(res_.FindFile(path), std::nullopt) << path;
    EXPECT_EQ(res_.LoadText(path), std::nullopt) << path;
  }
  // An absolute path to an existing file outside, given without its extension so that the search
  // would otherwise find it.
  EXPECT_EQ(res_.FindFile(dir_.path() + "/secret"), std::nullopt);
}

TEST_F(ResourcesTest, LoadTextReadsOnceAndSetRootForgets) {
  EXPECT_EQ(res_.LoadText("DM_Level/Level12"), "data of DM_Level/Level12.txt");
  EXPECT_EQ(res_.LoadText("missing"), std::nullopt);
  // With the file gone, the next load can succeed only from memory; after SetRoot, even to the
  // same folder, it fails.
  fs::remove(Under("DM_Level/Level12.txt"));
  EXPECT_EQ(res_.LoadText("DM_Level/Level12"), "data of DM_Level/Level12.txt");

  res_.SetRoot(dir_ / "assets");
  EXPECT_EQ(res_.LoadText("DM_Level/Level12"), std::nullopt);
  Put("missing.txt", "now here");
  EXPECT_EQ(res_.LoadText("missing"), "now here");
}

TEST(ResourcesRootTest, EnvironmentOverridesTheBuildTreeAssets) {
  const char* old = std::getenv("TILENEST_ASSETS");
  // Copied at once, since the setenv calls below may invalidate the pointer from getenv.
  std::string saved = old ? old : "";
  test::TempDir other;
  // These folders make the directory count as an asset root; a path without them is passed over.
  fs::create_directories(other / "Sprite");
  fs::create_directories(other / "DM_Level");
  setenv("TILENEST_ASSETS", other.path().c_str(), 1);
  EXPECT_EQ(Resources().root(), other.path());
  // A folder that holds no assets is passed over.
  setenv("TILENEST_ASSETS", "/some/assets", 1);
  // Compares which directory is meant and not how the path is spelled.
  EXPECT_TRUE(fs::equivalent(Resources().root(), TN_SOURCE_ASSETS));
  unsetenv("TILENEST_ASSETS");
  EXPECT_TRUE(fs::equivalent(Resources().root(), TN_SOURCE_ASSETS));
  if (old) setenv("TILENEST_ASSETS", saved.c_str(), 1);
}

}  // namespace
}  // namespace tn
