// How the chapters look as a player sees them: headless screenshots of the program.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "Picture.h"
#include "Scenario.h"

namespace {

using namespace scenario;

ProgramRun Prefs(const std::string& dir, const std::vector<std::string>& args) {
  std::vector<std::string> all{"prefs", "--data-dir", dir};
  all.insert(all.end(), args.begin(), args.end());
  return RunTilenest(all);
}

struct Rgb {
  double r = 0, g = 0, b = 0;
};

// The mean colour of a rectangle of the picture.
Rgb Mean(const Picture& p, int x0, int y0, int w, int h) {
  Rgb m;
  int n = 0;
  for (int y = y0; y < y0 + h && y < p.h; ++y)
    for (int x = x0; x < x0 + w && x < p.w; ++x) {
      const unsigned c = p.At(x, y);
      m.r += (c >> 16) & 255;
      m.g += (c >> 8) & 255;
      m.b += c & 255;
      ++n;
    }
  if (n) m = {m.r / n, m.g / n, m.b / n};
  return m;
}

double Distance(const Rgb& a, const Rgb& b) { return std::hypot(a.r - b.r, std::hypot(a.g - b.g, a.b - b.b)); }

// A level played from a fresh store with the tutorials done, pictured when its board
// has landed; the snapshot says which pictures its tiles show.
struct Shot {
  Picture picture;
  json snapshot;
};

Shot ShootLevel(int level) {
  tn::test::TempDir dir;
  const std::string data = dir / "data";
  for (const char* k : {"tut_1", "tut_2", "tut_3", "tut_4"}) EXPECT_EQ(Prefs(data, {"set", k, "int", "1"}).status, 0);
  EXPECT_EQ(Prefs(data, {"set", "CURR_LEVEL", "int", std::to_string(level)}).status, 0);
  ProgramRun r = RunTilenest({"--headless", "--data-dir", data, "--seed", "3", "--scene", "Play", "--seconds", "3",
                              "--screenshot", dir / "shot.png", "--dump", dir / "snap.json"});
  EXPECT_EQ(r.status, 0) << r.err;
  ExpectClean(r);
  return {ReadPng(dir / "shot.png"), Snapshot(dir / "snap.json")};
}

// Levels 1, 60 and 300 lie in three chapters: each shows its own background beside the
// board and its own tile pictures.
TEST(ChapterLookTest, LevelsOfThreeChaptersDifferInBackgroundAndPictures) {
  const int levels[] = {1, 60, 300};
  std::vector<Shot> shots;
  for (int level : levels) shots.push_back(ShootLevel(level));
  for (size_t i = 0; i < shots.size(); ++i) {
    ASSERT_GT(shots[i].picture.w, 0) << levels[i];
    ASSERT_FALSE(shots[i].snapshot["game"]["tiles"].empty()) << levels[i];
  }
  // The background: a strip down the left edge, between the header and the bar, where
  // no level puts a tile (540 x 960 picture).
  auto background = [](const Picture& p) { return Mean(p, 0, p.h * 30 / 100, p.w * 2 / 100, p.h * 30 / 100); };
  // The pictures: the middle of every tile's face, averaged.
  auto pictures = [](const Shot& s) {
    Rgb sum;
    int n = 0;
    const double toPixel = static_cast<double>(s.picture.w) / 1080;
    for (const auto& t : s.snapshot["game"]["tiles"]) {
      const int x = static_cast<int>(t["screen"][0].get<double>() * toPixel), y = static_cast<int>(t["screen"][1].get<double>() * toPixel);
      const Rgb m = Mean(s.picture, x - 8, y - 8, 16, 16);
      sum = {sum.r + m.r, sum.g + m.g, sum.b + m.b};
      ++n;
    }
    return n ? Rgb{sum.r / n, sum.g / n, sum.b / n} : sum;
  };
  for (size_t i = 0; i < shots.size(); ++i)
    for (size_t j = i + 1; j < shots.size(); ++j) {
      SCOPED_TRACE(std::to_string(levels[i]) + " and " + std::to_string(levels[j]));
      EXPECT_GT(Distance(background(shots[i].picture), background(shots[j].picture)), 40);
      EXPECT_GT(Distance(pictures(shots[i]), pictures(shots[j])), 12);
      EXPECT_NE(shots[i].snapshot["game"]["currTheme"], shots[j].snapshot["game"]["currTheme"]);
      EXPECT_NE(ObjectNamed(shots[i].snapshot, "Background/Image")["sprite"],
                ObjectNamed(shots[j].snapshot, "Background/Image")["sprite"]);
    }
}

// The splash's title stands on open sky: no cloud behind it.
TEST(ChapterLookTest, NoCloudStandsBehindTheSplashTitle) {
  tn::test::TempDir dir;
  ProgramRun r = RunTilenest({"--headless", "--data-dir", dir / "data", "--scene", "LoadScene", "--seconds", "1",
                              "--screenshot", dir / "splash.png", "--dump", dir / "splash.json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const Picture p = ReadPng(dir / "splash.png");
  ASSERT_GT(p.w, 0);
  const json title = ObjectNamed(Snapshot(dir / "splash.json"), "Canvas/Title");
  ASSERT_FALSE(title.is_null());
  // The title's box: 900 x 200 logical pixels around its screen point.
  const double k = static_cast<double>(p.w) / 1080;
  const int cx = static_cast<int>(title["screen"][0].get<double>() * k), cy = static_cast<int>(title["screen"][1].get<double>() * k);
  int cloud = 0;
  for (int y = cy - static_cast<int>(100 * k); y < cy + static_cast<int>(100 * k); ++y)
    for (int x = cx - static_cast<int>(450 * k); x < cx + static_cast<int>(450 * k); ++x) {
      const unsigned c = p.At(x, y);
      // A cloud is near white; the sky there is a warm cream with far less blue.
      cloud += ((c >> 16) & 255) > 240 && ((c >> 8) & 255) > 240 && (c & 255) > 232;
    }
  EXPECT_EQ(cloud, 0);
}

}  // namespace
