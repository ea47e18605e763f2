/*
 * One two-second run of the Demo scene is checked from two sides: the pixels of its screenshot and
 * the objects in its JSON dump. Positions are logical pixels of a 1080-wide screen. Colours are
 * compared with a tolerance or by channel limits, so small drawing differences pass.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Picture.h"
#include "Program.h"

namespace {

// Compares two 0xRRGGBB colours channel by channel, blue first. With tol 3, 0xE84A5F matches
// 0xE64A60 (off by 2, 0 and 1) but not 0xE44A5F (off by 4 in red).
bool Near(unsigned a, unsigned b, int tol) {
  for (int s = 0; s < 24; s += 8) {
    int d = static_cast<int>((a >> s) & 255) - static_cast<int>((b >> s) & 255);
    if (d > tol || d < -tol) return false;
  }
  return true;
}

TEST(DemoRunTest, RunsHeadlessForTwoSecondsAndShowsTheScene) {
  tn::test::TempDir dir;
  ProgramRun r = RunTilenest({"--headless", "--data-dir", dir.path(), "--scene", "Demo", "--seconds", "2", "--screenshot",
                              dir / "shot.png", "--dump", dir / "snap.json"});
  ASSERT_EQ(r.status, 0) << r.err;
  Picture pic = ReadPng(dir / "shot.png");
  ASSERT_EQ(pic.w, 540);
  ASSERT_EQ(pic.h, 960);
  // Logical pixels are halved in the 540 × 960 picture.
  auto at = [&](int lx, int ly) { return pic.At(lx / 2, ly / 2); };
  EXPECT_TRUE(Near(at(60, 40), 0xE84A5F, 3)) << std::hex << at(60, 40);  // the header band
  int ink = 0;  // the white title on the band
  // The step is 2 because two neighbouring logical pixels share one picture pixel; this takes 240
  // samples.
  for (int x = 300; x < 780; x += 2) ink += Near(at(x, 100), 0xFFFFFF, 30);
  EXPECT_GT(ink, 10);
  unsigned button = at(330, 1660);
  EXPECT_GT((button >> 8) & 255, 150u) << std::hex << button;  // green
  EXPECT_LT(button >> 16, 160u) << std::hex << button;
  // The apple on the first tile is red; the second tile's banana yellow.
  unsigned apple = at(290, 845);
  EXPECT_GT(apple >> 16, 180u) << std::hex << apple;
  EXPECT_LT((apple >> 8) & 255, 100u) << std::hex << apple;
  // Not blank: the picture holds many colours.
  std::vector<unsigned> seen;
  for (int y = 0; y < pic.h; y += 7)
    for (int x = 0; x < pic.w; x += 7) seen.push_back(pic.At(x, y));
  // unique drops only equal neighbours, so the samples must be sorted before the distinct colours
  // are counted.
  std::sort(seen.begin(), seen.end());
  EXPECT_GT(std::unique(seen.begin(), seen.end()) - seen.begin(), 200);

  nlohmann::json snap = nlohmann::json::parse(ReadFile(dir / "snap.json"));
  EXPECT_EQ(snap["scene"], "Demo");
  EXPECT_EQ(snap["screen"]["width"], 1080);
  EXPECT_EQ(snap["screen"]["orientation"], "portrait");
  EXPECT_TRUE(snap["game"].is_object());
  bool tile = false;
  for (const auto& o : snap["objects"])
    if (o["path"] == "Board/Tile1") {
      tile = true;
      EXPECT_EQ(o["layer"], "Tiles");
      EXPECT_EQ(o["sprite"], "Sprite/tile/bg");
      EXPECT_EQ(o["collider"], true);
      // The same point where the screenshot was probed for the apple, which ties the two outputs
      // together.
      EXPECT_EQ(o["screen"], nlohmann::json::array({290, 845}));
    }
  // Without this flag a dump that lacks the tile would skip the checks in the loop and pass.
  EXPECT_TRUE(tile);
}

}  // namespace
