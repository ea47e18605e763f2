/*
 * Round-trips a window's remembered size, place and fullscreen flag through an ini file, then
 * checks how damaged files read and how a file is moved from an older path to a new one. Each test
 * works in its own temporary folder, so no stored state carries over.
 */
#include "backend/sdl/WindowState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/TempDir.h"

namespace tn {
namespace {

namespace fs = std::filesystem;

TEST(WindowStateTest, KeepsSizePlaceAndFullscreenAndReadsDamageAsTheDefaults) {
  test::TempDir dir;
  WindowState s;
  s.SetSize(900, 500);
  s.fullscreen = true;
  // A negative coordinate has to come back as a real place, not as a missing one.
  s.x = -40;
  s.y = 30;
  ASSERT_TRUE(s.Save(dir / "window.ini"));
  WindowState back = WindowState::Load(dir / "window.ini");
  EXPECT_EQ(back, s);
  EXPECT_EQ(back.width, 500) << "stored for portrait";

  struct Case {
    const char* text;
    WindowState want;
  };
  WindowState noPlace;
  noPlace.SetSize(400, 700);
  // One unreadable number drops the whole file: beside "height=seven", the good width and the
  // fullscreen flag are lost too.
  const Case cases[] = {
      {"width=400\nheight=700\n", noPlace},
      // Half a place is none.
      {"width=400\nheight=700\nx=12\n", noPlace},
      {"width=400\nheight=seven\nfullscreen=1\n", WindowState{}},
      {"garbage\n", WindowState{}},
  };
  for (const Case& c : cases) {
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(dir / "case.ini") << c.text;
    EXPECT_EQ(WindowState::Load(dir / "case.ini"), c.want) << c.text;
  }
}

TEST(WindowStateTest, ReadsTheOlderPlaceOnceAndMovesItToAPrivateFolder) {
  test::TempDir dir;
  const std::string older = dir / "data/window.ini", file = dir / "state/tilenest/window.ini";
  fs::create_directories(dir / "data");
  std::ofstream(older) << "width=400\nheight=700\nfullscreen=1\n";
  WindowState s = WindowState::LoadOrMove(file, older);
  EXPECT_EQ(s.width, 400);
  EXPECT_TRUE(s.fullscreen);
  EXPECT_FALSE(fs::exists(older));
  EXPECT_EQ(WindowState::Load(file), s);
  EXPECT_EQ(fs::status(dir / "state").permissions(), fs::perms(0700));
  // The new place wins from then on; an older file that turns up again is left alone.
  std::ofstream(older) << "width=300\nheight=500\n";
  EXPECT_EQ(WindowState::LoadOrMove(file, older).width, 400);
  EXPECT_TRUE(fs::exists(older));
}

}  // namespace
}  // namespace tn
