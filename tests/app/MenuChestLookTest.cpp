// The menu's star chest as a player sees it: its count reads on its bar at any fill
// (contrast measured on the screenshot), and a full chest shows no padlock.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "Picture.h"
#include "Program.h"

namespace {

// The chest's bar: logical pixels on the 1080 x 1920 screen, halved in the picture.
constexpr int kBarY = 396;

unsigned Median(const Picture& pic, int x0, int x1, int y0, int y1) {
  std::vector<unsigned> v;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) v.push_back(pic.At(x / 2, y / 2));
  std::sort(v.begin(), v.end(), [](unsigned a, unsigned b) { return Luminance(a) < Luminance(b); });
  return v[v.size() / 2];
}

unsigned Darkest(const Picture& pic, int x0, int x1, int y0, int y1) {
  unsigned best = 0xffffff;
  for (int y = y0; y <= y1; y += 2)
    for (int x = x0; x <= x1; x += 2)
      if (Luminance(pic.At(x / 2, y / 2)) < Luminance(best)) best = pic.At(x / 2, y / 2);
  return best;
}

void Store(const std::string& dir, const char* key, int value) {
  ProgramRun r = RunTilenest({"prefs", "--data-dir", dir, "set", key, "int", std::to_string(value)});
  ASSERT_EQ(r.status, 0) << r.err;
}

TEST(MenuChestLookTest, TheCountReadsOnTheFillAndOnTheTrack) {
  tn::test::TempDir dir;
  Store(dir.path(), "chest_countStar", 8);  // the fill reaches a little past the middle
  ProgramRun r = RunTilenest({"--headless", "--data-dir", dir.path(), "--scene", "Menu", "--seconds", "2",
                              "--screenshot", dir / "menu.png"});
  ASSERT_EQ(r.status, 0) << r.err;
  Picture pic = ReadPng(dir / "menu.png");
  ASSERT_EQ(pic.w, 540);
  // "8/15" stands at x 905..975: its left part on the fill, its right part on the track.
  const unsigned fill = Median(pic, 852, 880, kBarY - 8, kBarY + 8);
  const unsigned track = Median(pic, 1000, 1026, kBarY - 8, kBarY + 8);
  const unsigned onFill = Darkest(pic, 900, 940, kBarY - 14, kBarY + 14);
  const unsigned onTrack = Darkest(pic, 950, 985, kBarY - 14, kBarY + 14);
  EXPECT_GE(Contrast(fill, onFill), 3.0) << std::hex << fill << " " << onFill;
  EXPECT_GE(Contrast(track, onTrack), 3.0) << std::hex << track << " " << onTrack;
}

TEST(MenuChestLookTest, AFullChestShowsNoPadlock) {
  for (int stars : {14, 15}) {
    tn::test::TempDir dir;
    Store(dir.path(), "chest_countStar", stars);
    ProgramRun r = RunTilenest({"--headless", "--data-dir", dir.path(), "--scene", "Menu", "--seconds", "1.5",
                                "--dump", dir / "menu.json"});
    ASSERT_EQ(r.status, 0) << r.err;
    nlohmann::json snap = nlohmann::json::parse(ReadFile(dir / "menu.json"));
    bool lock = false;
    for (const auto& o : snap["objects"])
      if (o["path"] == "Canvas/Menu/StarChestButton/Chest/Lock") lock = o["active"].get<bool>();
    EXPECT_EQ(lock, stars < 15) << stars;
  }
}

}  // namespace
