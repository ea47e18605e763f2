/*
 * Runs the shell from start to first playable scene, then its loading screen and its fades, with
 * empty scenes standing in for the game itself. Booting goes from kFirstScene to LoadScene, which
 * waits and then opens Menu or Play depending on the stored level. LoadingScene::LoadScene takes a
 * target number, turns the screen, fills a bar and then opens the scene listed under that number.
 * TransitionTest adds a small scene with a fader and the mini-game button, which covers the screen
 * before it calls the loading screen. Scene numbers, orientation and logging are shared state, so
 * the fixture puts them back around each test.
 */
#include <gtest/gtest.h>

#include "platform/Debug.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/shell/ShellScenes.h"
#include "shell/GameManager1.h"
#include "shell/LoadSceneManager.h"
#include "shell/LoadingScene.h"
#include "shell/MiniGameHandler.h"
#include "shell/MusicManager.h"
#include "shell/ScreenFader.h"
#include "shell/ShellFixture.h"
#include "shell/SoundManager.h"

namespace {

// The shell's scenes, with empty stand-ins for the tile game and the rooms.
class ShellScenesTest : public ShellFixture {
 protected:
  ShellScenesTest() {
    RegisterShellScenes(engine);
    for (const char* name : {"Menu", "Play", "2.Selection", "3.Guest Room"})
      engine.scenes().Register(name, [](tn::Scene&) {});
    // The rooms add their own targets when they register.
    LoadingScene::AddTarget(2, "3.Guest Room", tn::Orientation::LandscapeLeft);
    // This target names a scene that is not registered here. The loading screen therefore fills up
    // and stays, which lets the percentage test read its final state.
    LoadingScene::AddTarget(3, "4.Washroom", tn::Orientation::LandscapeLeft);
    LoadingScene::SceneNumber = 0;
    // Loading leaves this flag true even after the target has opened, so it has to be cleared for
    // each test.
    LoadingScene::isLoading = false;
  }
  ~ShellScenesTest() override {
    // The boot loader switches logging off for the whole process, and loading a room turns the
    // device to landscape; both would leak into later tests.
    tn::Debug::SetLogEnabled(true);
    engine.device().SetOrientation(tn::Orientation::Portrait);
  }

  std::string Active() { return engine.scenes().activeName(); }
  tn::Orientation Orientation() { return engine.device().orientation(); }
  // Runs frames until the active scene is `name`; returns the game seconds it took.
  double RunUntil(const std::string& name, double limit = 10) {
    // The limit counts game time, so call this only while the clock runs: at time scale 0 a scene
    // that does not come would keep the loop going for ever. On a timeout it returns roughly the
    // limit, which is why callers also check Active() or bound the result.
    double start = engine.time().time();
    while (Active() != name && engine.time().time() - start < limit) engine.Frame();
    return engine.time().time() - start;
  }
  void Boot() {
    engine.scenes().LoadScene(kFirstScene);
    Frames(1);
  }
};

TEST_F(ShellScenesTest, FreshInstallBootsIntoPlayTwoSecondsAfterTheBootLoader) {
  // Set to a value other than 60 so that the 60 read later must have come from the boot.
  engine.time().SetTargetFrameRate(30);
  Boot();
  ASSERT_EQ(Active(), kFirstScene);
  ASSERT_NE(SoundManager::instance, nullptr) << "audio exists before the boot loader runs";
  ASSERT_NE(MusicManager::instance, nullptr);
  RunUntil("LoadScene");
  EXPECT_FALSE(tn::Debug::logEnabled());
  EXPECT_EQ(engine.time().targetFrameRate(), 60);
  ASSERT_NE(LoadSceneManager::instance, nullptr);

  // Counting starts on the frame where LoadScene became active, so the time spent in the first
  // scene is not part of the two seconds.
  double waited = RunUntil("Play");
  EXPECT_EQ(Active(), "Play");
  EXPECT_GE(waited, 2.0);
  EXPECT_LT(waited, 2.1);
  EXPECT_EQ(Config::currCoin, 100);
  EXPECT_EQ(Orientation(), tn::Orientation::Portrait);
  // The music started at boot and kept playing into the tile game.
  ASSERT_EQ(audio().voices.size(), 1u);
  // rfind with position 0 can match at the very start only, so a result of 0 means that the clip's
  // name begins with "Music/".
  EXPECT_EQ(audio().voices[0].clip.rfind("Music/", 0), 0u);
  EXPECT_TRUE(audio().voices[0].loop);
  EXPECT_FALSE(audio().voices[0].stopped);
  // Looking up by name and through the static instance must give the same object; a second copy
  // made by a later scene would break this.
  EXPECT_EQ(engine.Find("BGMusic"), MusicManager::instance->gameObject());
  EXPECT_EQ(engine.Find("SoundManager"), SoundManager::instance->gameObject());
}

TEST_F(ShellScenesTest, BootLoadsStoredStateAndPicksTheScene) {
  struct Case {
    int level;
    bool music;
    const char* scene;
  };
  // Level 1 goes straight into Play, while 2 and 57 open the menu. The music flag varies along
  // with them so that both of its values are seen.
  for (Case c : {Case{2, true, "Menu"}, Case{57, false, "Menu"}, Case{1, false, "Play"}}) {
    SCOPED_TRACE(c.level);
    store->SetInt("CURR_LEVEL", c.level);
    store->SetInt("music", c.music ? 1 : 0);
    store->SetInt("sound", 0);
    store->SetInt("coin", 345);
    store->SetString("levelStar", R"(["1_3","2_2"])");
    // The engine is reused for all three boots, so voices from the previous one are dropped and
    // the count afterwards belongs to this boot.
    audio().voices.clear();
    Boot();
    // A scene that is not reached returns about 10 seconds, so this one comparison covers both the
    // arrival and its timing.
    EXPECT_EQ(RunUntil(c.scene) < 2.1, true);
    EXPECT_EQ(Active(), c.scene);
    EXPECT_EQ(Config::currLevel, c.level);
    EXPECT_EQ(Config::currCoin, 345);
    EXPECT_FALSE(Config::isSound);
    EXPECT_EQ(Config::isMusic, c.music);
    // The stored list holds three stars for level 1 and two for level 2, together 5.
    EXPECT_EQ(Config::GetCountStars(), 5);
    EXPECT_EQ(audio().voices.size(), c.music ? 1u : 0u) << "music plays only when on";
  }
}

TEST_F(ShellScenesTest, BootLoaderCanStayPut) {
  engine.scenes().LoadScene("LoadScene");
  Frames(1);
  ASSERT_NE(LoadSceneManager::instance, nullptr);
  // Set after the first frame, when the instance exists, and well before the two-second wait is
  // over. The 3 seconds that follow would otherwise be enough to leave the scene.
  LoadSceneManager::instance->isLoadMenu = true;
  Seconds(3);
  EXPECT_EQ(Active(), "LoadScene");
}

TEST_F(ShellScenesTest, LoadingScreenTurnsTheScreenForEachTarget) {
  // From the portrait tile game to the room selection: landscape before the screen shows.
  engine.scenes().LoadScene("Menu");
  Frames(1);
  LoadingScene::LoadScene(1);
  // Checked before any frame has run: the turn happens inside the call, not when the loading
  // screen starts.
  EXPECT_EQ(Orientation(), tn::Orientation::LandscapeLeft);
  Frames(1);
  EXPECT_EQ(Active(), "LoadingScene");
  double took = RunUntil("2.Selection");
  EXPECT_EQ(Active(), "2.Selection");
  // The bar needs 1 / 0.3 = 3.33 seconds to fill; the rest is the frame or so until the target is
  // open.
  EXPECT_NEAR(took, 3.35, 0.05);
  EXPECT_EQ(Orientation(), tn::Orientation::LandscapeLeft);
  EXPECT_TRUE(LoadingScene::isLoading);

  // Back to the menu: landscape while loading, portrait just before "Menu" opens.
  LoadingScene::LoadScene(0);
  Frames(1);
  ASSERT_EQ(Active(), "LoadingScene");
  while (Active() == "LoadingScene") {
    // Asserted on every frame of the wait, so a turn to portrait that came early, with the loading
    // screen still showing, would fail.
    EXPECT_EQ(Orientation(), tn::Orientation::LandscapeLeft);
    engine.Frame();
  }
  EXPECT_EQ(Active(), "Menu");
  EXPECT_EQ(Orientation(), tn::Orientation::Portrait);
  EXPECT_EQ(engine.device().width(), 1080);
}

TEST_F(ShellScenesTest, UnknownSceneNumberLeavesTheLoadingScreenStanding) {
  // One number below the targets and one beyond them: neither may open a scene or read outside the
  // list.
  for (int number : {-1, 6}) {
    LoadingScene::LoadScene(number);
    // Longer than the 3.33 seconds the bar takes, so the screen has had its chance to open
    // something.
    Seconds(5);
    EXPECT_EQ(Active(), "LoadingScene");
    auto* screen = engine.FindObjectOfType<LoadingScene>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->barFilled);
    EXPECT_EQ(Orientation(), tn::Orientation::LandscapeLeft);
  }
}

TEST_F(ShellScenesTest, GamePausedIsClearedByTheLoadingScreen) {
  GameManager1::gamePaused = true;
  LoadingScene::LoadScene(2);
  // A room left through its pause panel may still have the flag set; the next scene must not start
  // out paused.
  Frames(2);
  EXPECT_FALSE(GameManager1::gamePaused);
}

TEST_F(ShellScenesTest, PercentageRunsToHundredInAboutThreeSecondsAtAnyFrameRate) {
  for (double fps : {30.0, 144.0}) {
    SCOPED_TRACE(fps);
    // A fixed frame time makes the run repeatable. The bar must advance by elapsed time: it takes
    // about 100 frames at 30 fps and about 480 at 144 fps.
    backend.SetStep(1.0 / fps);
    LoadingScene::LoadScene(3);
    Frames(1);
    ASSERT_EQ(Active(), "LoadingScene");
    auto* screen = engine.FindObjectOfType<LoadingScene>();
    ASSERT_TRUE(screen->percentageText);
    EXPECT_TRUE(screen->loadingTextObject->activeSelf());
    EXPECT_FALSE(screen->adsTextObject->activeSelf());
    double start = engine.time().time();
    int last = -1;
    // Negative until the bar is first full, so that later frames at 100% do not overwrite the
    // moment.
    double full = -1;
    while (Active() == "LoadingScene" && engine.time().time() - start < 5) {
      engine.Frame();
      // If the target did open, the screen object would be gone, so the loop must leave before
      // reading through the pointer.
      if (Active() != "LoadingScene") break;
      const std::string& shown = screen->percentageText->text;
      ASSERT_EQ(shown.back(), '%');
      // std::stoi stops at the first character that is not a digit, so "37%" gives 37.
      int percent = std::stoi(shown);
      EXPECT_GE(percent, last);
      last = percent;
      // The bar is drawn as filled as it is.
      int drawn = 0;
      for (const tn::DrawItem& it : engine.drawList().items) {
        // An item may have no source object, so that is tested before its name is read.
        if (!it.source || it.source->name() != "LoadingBar") continue;
        ++drawn;
        EXPECT_EQ(it.fill, tn::FillMethod::Horizontal);
        EXPECT_EQ(it.fillAmount, screen->LoadingBar->fillAmount());
      }
      ASSERT_EQ(drawn, 1);
      // An exact comparison with 1 works only because the fill is held at 1 instead of running
      // past it.
      if (screen->LoadingBar->fillAmount() == 1.0f && full < 0) {
        full = engine.time().time() - start;
        EXPECT_EQ(shown, "100%");
      }
    }
    EXPECT_EQ(last, 100);
    // The tolerance is one and a half frames: 0.05 seconds at 30 fps, about 0.01 at 144 fps.
    EXPECT_NEAR(full, 1 / 0.3, 1.5 / fps);
    EXPECT_EQ(Active(), "LoadingScene") << "4.Washroom is not built here";
    EXPECT_TRUE(screen->barFilled);
    EXPECT_EQ(screen->LoadingBar->fillAmount(), 1.0f);
  }
}

TEST_F(ShellScenesTest, CanvasScalerFollowsTheScreenShape) {
  struct Case {
    tn::Vec2 screen;
    float match;
  };
  // Width over height is 0.5625, 0.75 and 0.45 in turn. The squarer tablet shape matches by height
  // (1), the two tall phones by width (0).
  for (Case c : {Case{{1080, 1920}, 0.0f}, Case{{1536, 2048}, 1.0f}, Case{{720, 1600}, 0.0f}}) {
    engine.device().SetScreenSize(c.screen);
    engine.scenes().LoadScene("LoadScene");
    Frames(2);
    auto* scaler = engine.FindObjectOfType<tn::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->matchWidthOrHeight, c.match) << c.screen.x << " x " << c.screen.y;
    // Keeps this loader from opening its next scene while the loop goes on to the following screen
    // size.
    LoadSceneManager::instance->isLoadMenu = true;
  }
}

// A scene with a fader and the mini-game button.
class TransitionTest : public ShellScenesTest {
 protected:
  // The base constructor has already registered the shell's scenes, so the button's way to the
  // loading screen works from this scene.
  TransitionTest() {
    engine.scenes().Register("Tile", [](tn::Scene& s) {
      s.CreateObject("ScreenFader")->AddComponent<ScreenFader>();
      s.CreateObject("MiniGame")->AddComponent<MiniGameHandler>();
    });
    engine.scenes().LoadScene("Tile");
    Frames(1);
  }
};

// The button waits twice for about 0.8 seconds. The first wait counts game time and ends by
// starting the cover; the second counts real time and ends by loading. Setting the time scale to 0
// during each in turn tells them apart.
TEST_F(TransitionTest, FirstWaitStallsOnAPausedClockAndTheSecondRunsOnRealTime) {
  auto* handler = engine.FindObjectOfType<MiniGameHandler>();
  engine.time().SetTimeScale(0);
  handler->MiniGameButtonPressed();
  Seconds(3);
  EXPECT_EQ(ScreenFader::instance->FadingDirection, -1) << "game time stands still";
  engine.time().SetTimeScale(1);
  Seconds(0.8);
  EXPECT_EQ(ScreenFader::instance->FadingDirection, 1) << "covering starts after 0.8 s";
  engine.time().SetTimeScale(0);
  // 0.75 seconds is just short of the second wait and the extra 0.1 takes it past, all with the
  // time scale at 0.
  Seconds(0.75);
  EXPECT_EQ(Active(), "Tile");
  Seconds(0.1);
  EXPECT_EQ(Active(), "LoadingScene") << "real time, whatever the time scale";
  EXPECT_EQ(LoadingScene::SceneNumber, 1);
  EXPECT_EQ(Orientation(), tn::Orientation::LandscapeLeft);
  engine.time().SetTimeScale(1);
}

// Opacity of the fader's full-screen texture in the last frame; 0 when none was drawn.
float FaderOpacity(const tn::Engine& engine) {
  for (const tn::DrawItem& it : engine.drawList().items)
    if (it.kind == tn::DrawItem::Kind::ScreenTexture) return it.color.a;
  return 0;
}

TEST_F(TransitionTest, EachSceneStartsCoveredAndIsClearAfterOneAndAQuarterSeconds) {
  // The constructor has already run a frame of this scene, so it is loaded again to begin with a
  // fresh cover.
  engine.scenes().LoadScene("Tile");
  Frames(1);
  EXPECT_GT(FaderOpacity(engine), 0.97f);
  const tn::DrawItem& cover = engine.drawList().items.back();
  EXPECT_EQ(cover.kind, tn::DrawItem::Kind::ScreenTexture) << "drawn over everything";
  EXPECT_EQ(cover.size, (tn::Vec2{1080, 1920}));
  Seconds(0.6);
  // Opacity falls by 0.8 per second. After 0.6 seconds and the one frame before it, that is 1 -
  // 0.8 * 0.6167, or about 0.51.
  EXPECT_NEAR(FaderOpacity(engine), 1 - 0.8 * (0.6 + 1.0 / 60), 0.02);
  Seconds(0.65);
  // A total of 1.25 seconds at 0.8 per second takes off the whole 1.0. The exact zero shows that
  // the value is held there and does not go negative.
  EXPECT_EQ(ScreenFader::instance->a, 0.0f);
  EXPECT_EQ(FaderOpacity(engine), 0.0f);
  // Direction 1 covers and -1 uncovers, both at the same speed, so another 1.25 seconds reach full
  // opacity.
  ScreenFader::instance->FadingDirection = 1;
  Seconds(1.25);
  EXPECT_EQ(FaderOpacity(engine), 1.0f);
}

TEST_F(TransitionTest, TheButtonCallsItsOperationByName) {
  auto* handler = engine.FindObjectOfType<MiniGameHandler>();
  // The operation is found by its text, so renaming the method without its registered name would
  // break this call while still compiling.
  EXPECT_TRUE(handler->Call("MiniGameButtonPressed"));
  // Two waits of about 0.8 seconds make 1.6, with a few frames to spare.
  EXPECT_LT(RunUntil("LoadingScene"), 1.7);
  EXPECT_EQ(Active(), "LoadingScene");
}

}  // namespace
