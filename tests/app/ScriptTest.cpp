#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Program.h"

namespace {

nlohmann::json ObjectAt(const nlohmann::json& snap, const std::string& path) {
  for (const auto& o : snap["objects"])
    if (o["path"] == path) return o;
  return nullptr;
}

TEST(ScriptTest, MalformedLineFailsWithStatusTwoNamingTheLine) {
  tn::test::TempDir dir;
  const char* bad[] = {"jump 1 2", "tap 10", "tap a b", "wait -1", "frames 1.5", "key space", "dump", "press 1 2 3"};
  for (const char* line : bad) {
    std::string script = dir / "script.txt";
    WriteFile(script, std::string("# a demo\n\n") + line + "\nwait 1\n");
    ProgramRun r = RunTilenest({"--headless", "--data-dir", dir.path(), "--script", script});
    EXPECT_EQ(r.status, 2) << line;
    EXPECT_NE(r.err.find(script + ":3: "), std::string::npos) << line << ": " << r.err;
  }
}

TEST(ScriptTest, TapsReachTheButtonThroughTheInputPath) {
  tn::test::TempDir dir;
  std::string script = dir / "taps.txt";
  WriteFile(script,
            "wait 0.5            # let the scene start\n"
            "tap 540 1660        # the button\n"
            "tap 540 1200        # a tile, not the button\n"
            "press 540 1660\n"
            "move 900 300        # slide off before letting go: no click\n"
            "release 900 300\n"
            "tap 540 1660\n"
            "key escape\n"
            "dump " + dir / "mid point.json" + "\n"
            "frames 3\n");
  ProgramRun r = RunTilenest({"--headless", "--data-dir", dir.path(), "--scene", "Demo", "--script", script, "--dump", dir / "end.json"});
  ASSERT_EQ(r.status, 0) << r.err;
  nlohmann::json mid = nlohmann::json::parse(ReadFile(dir / "mid point.json"));
  EXPECT_EQ(ObjectAt(mid, "Canvas/TapButton/Label")["text"], "Taps: 2");
  nlohmann::json end = nlohmann::json::parse(ReadFile(dir / "end.json"));
  EXPECT_EQ(ObjectAt(end, "Canvas/TapButton")["interactable"], true);
}

TEST(ScriptTest, ASeedRepeatsARunPixelForPixel) {
  tn::test::TempDir dir;
  std::string script = dir / "burst.txt";
  WriteFile(script, "frames 5\ntap 540 1660\nframes 12\n");  // the tap bursts random particles
  auto shot = [&](const std::string& seed, const std::string& name) {
    ProgramRun r = RunTilenest({"--headless", "--data-dir", dir.path(), "--scene", "Demo", "--seed", seed,
                                "--script", script, "--screenshot", dir / name});
    EXPECT_EQ(r.status, 0) << r.err;
    return ReadFile(dir / name);
  };
  std::string a = shot("7", "a.png"), b = shot("7", "b.png"), c = shot("8", "c.png");
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

}  // namespace
