#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "room/menu/CameraPropertiesCheck.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneFixture.h"
#include "scenes/kit/Kit.h"
#include "scenes/room/RoomMenusBuilder.h"
#include "shell/GameManager1.h"
#include "shell/LoadingScene.h"
#include "shell/ShellAudio.h"
#include "shell/kit/Widget.h"

namespace {

// The room selection through the real pointer, with a stand-in room that carries the
// same settings panel.
class SelectionSceneTest : public SceneFixture {
 protected:
  SelectionSceneTest() {
    RegisterGameScenes(engine);
    engine.scenes().Register("3.Guest Room", [](tn::Scene& scene) {
      Kit::Orient(tn::Orientation::LandscapeLeft);
      ShellAudio::CreateAudioObjects();
      scene.CreateObject("GameManager1")->AddComponent<GameManager1>();
      Kit::Fader(scene);
      RoomMenus::BuildFittedCamera(scene);
      tn::GameObject* hud = Kit::Canvas(scene, "HUD", tn::Orientation::LandscapeLeft, 10);
      tn::GameObject* setting = Kit::RoundButton("btnSetting", hud, {0, 400}, 150, Kit::kRoundFace, "");
      // The panel is handed the button that opens it, so the button has to be created first.
      RoomMenus::BuildSettingPanel(Kit::Canvas(scene, "PopupCanvas", tn::Orientation::LandscapeLeft, 20), setting,
                                   nullptr);
    });
    // SceneNumber is static and carries over from one test to the next, so each test starts it at
    // 0.
    LoadingScene::SceneNumber = 0;
  }
  // Several tests end with the settings panel still open, which holds the time scale at 0; the
  // clock is set running again before the fixture goes away.
  ~SelectionSceneTest() override { engine.time().SetTimeScale(1); }

  // A failed ASSERT here returns from this helper but not from the calling test, which carries on
  // and reports further failures of its own.
  void Open(const std::string& scene) {
    ASSERT_TRUE(engine.scenes().LoadScene(scene));
    Seconds(1.5);  // the fader uncovers, the buttons pop in
  }
  tn::GameObject* Obj(const std::string& name) { return engine.Find(name); }
  // The active object at that path of names from its root, as snapshots write it.
  tn::GameObject* Path(const std::string& path) {
    // Builds each active object's path by walking up its parents and putting each name in front:
    // Icon becomes Sound/Icon, then Panel/Sound/Icon, up to the root. The first match wins.
    for (tn::GameObject* o : engine.AllObjects()) {
      // Hidden objects are passed over, so a null result means either absent or inactive. The
      // tests rely on this when they expect nullptr for a closed pop-up or a hidden button.
      if (!o->activeInHierarchy()) continue;
      std::string p = o->name();
      for (tn::GameObject* up = o->parent(); up; up = up->parent()) p = up->name() + "/" + p;
      if (p == path) return o;
    }
    return nullptr;
  }
  // Runs until the loading screen is up; false when it did not come within the limit.
  bool ReachesLoading(double limit = 3) {
    // The limit is measured in unscaled time, so the wait ends even if a scene has left the time
    // scale at 0.
    double start = engine.time().unscaledTime();
    while (engine.scenes().activeName() != "LoadingScene" && engine.time().unscaledTime() - start < limit)
      engine.Frame();
    return engine.scenes().activeName() == "LoadingScene";
  }
  // Needs the settings panel to be open: with the panel hidden, Path gives nullptr and the call
  // through it would crash the test.
  std::string Sprite(const std::string& button) {
    return Path("PopupCanvas/SettingPopUp/Panel/" + button + "/Icon")->GetComponent<tn::Image>()->sprite;
  }
  void PressSetting(const std::string& button) { Press(Path("PopupCanvas/SettingPopUp/Panel/" + button)); }
  // The default of -7 is neither of the indices 0 and 1 that the switches store, so a key that was
  // never written can be told from one that was.
  int Stored(const std::string& key, int def = -7) { return engine.prefs().GetInt(key, def); }
};

TEST_F(SelectionSceneTest, FreshSettingsShowEverythingOnAndToggleTheStoredIndices) {
  Open("2.Selection");
  Press(Path("HUD/btnSetting"));
  EXPECT_EQ(Sprite("Sound"), RoomMenus::kSoundOn);
  EXPECT_EQ(Sprite("Music"), RoomMenus::kMusicOn);
  EXPECT_EQ(Sprite("Vibration"), RoomMenus::kVibrationOn);
  EXPECT_FALSE(GameManager1::disableVibration);
  EXPECT_EQ(engine.device().vibrations(), 0) << "a fresh panel does not vibrate";
  EXPECT_EQ(Stored("SoundSpriteIndex"), -7) << "nothing is stored before a switch is touched";

  // From here each switch is pressed once, and each starts in its on state, so all three go off.
  PressSetting("Sound");
  PressSetting("Music");
  PressSetting("Vibration");
  // The indices do not share one meaning: 1 is the off look for Sound and Music, while for
  // Vibration off is 0.
  EXPECT_EQ(Stored("SoundSpriteIndex"), 1);
  EXPECT_EQ(Stored("MusicSpriteIndex"), 1);
  EXPECT_EQ(Stored("VibrationSpriteIndex"), 0);
  EXPECT_FALSE(GameManager1::soundState);
  EXPECT_FALSE(GameManager1::musicState);
  EXPECT_TRUE(GameManager1::disableVibration);
  EXPECT_EQ(engine.Find("BGMusic")->GetComponent<tn::AudioSource>()->volume(), 0);
  EXPECT_EQ(engine.device().vibrations(), 0);

  // A new visit shows what was stored; switching vibration back on buzzes once.
  GameManager1::ResetRunState();
  Open("2.Selection");
  Press(Path("HUD/btnSetting"));
  EXPECT_EQ(Sprite("Sound"), RoomMenus::kSoundOff);
  EXPECT_EQ(Sprite("Music"), RoomMenus::kMusicOff);
  EXPECT_EQ(Sprite("Vibration"), RoomMenus::kVibrationOff);
  EXPECT_EQ(engine.Find("SoundManager")->GetComponent<tn::AudioSource>()->volume(), 0)
      << "sounds stored off stay silent";
  // The stored index goes from 0 back to 1, and the count of vibrations rises from 0 to 1. The
  // earlier press that switched vibration off left the count at 0.
  PressSetting("Vibration");
  EXPECT_EQ(engine.device().vibrations(), 1);
  EXPECT_EQ(Stored("VibrationSpriteIndex"), 1);
}

TEST_F(SelectionSceneTest, OpenSettingsStopTheClockAndHideTheButtonsUntilClosed) {
  Open("2.Selection");
  Press(Path("HUD/btnSetting"));
  // Everything up to the Close press runs at time scale 0, so the panel and its buttons must not
  // depend on game time to respond.
  EXPECT_EQ(engine.time().timeScale(), 0);
  EXPECT_TRUE(GameManager1::gamePaused);
  for (const char* b : {"HUD/btnHome", "HUD/btnSetting", "HUD/Menu_CoinGroup"}) EXPECT_EQ(Path(b), nullptr) << b;
  Press(Path("PopupCanvas/SettingPopUp/Panel/Close"));
  EXPECT_EQ(engine.time().timeScale(), 1);
  EXPECT_FALSE(GameManager1::gamePaused);
  for (const char* b : {"HUD/btnHome", "HUD/btnSetting", "HUD/Menu_CoinGroup"}) EXPECT_NE(Path(b), nullptr) << b;
  EXPECT_EQ(Path("PopupCanvas/SettingPopUp"), nullptr);
}

TEST_F(SelectionSceneTest, SettingsHomeLeadsToTheMenuFromTheSelectionAndToTheSelectionFromARoom) {
  const struct {
    const char* from;
    // The numbers index the loading screen's targets: 0 opens the menu and 1 the room selection.
    int target;
  } cases[] = {{"2.Selection", 0}, {"3.Guest Room", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    Open(c.from);
    Press(Path("HUD/btnSetting"));
    Press(Path("PopupCanvas/SettingPopUp/Panel/Home"));
    // Home has to restore the time scale that the open panel set to 0. With game time still
    // stopped the fade-out would not finish, and the wait would run out after 3 unscaled seconds.
    ASSERT_TRUE(ReachesLoading()) << "the clock runs again, so the fade-out ends";
    EXPECT_EQ(LoadingScene::SceneNumber, c.target);
    EXPECT_FALSE(GameManager1::gamePaused);
  }
}

TEST_F(SelectionSceneTest, BackKeyOpensTheQuitPopUpOnceNoClosesItYesQuits) {
  Open("2.Selection");
  backend.Key(tn::Key::Escape);
  // A key is queued on the backend and takes effect once a frame has run.
  Frames(1);
  ASSERT_NE(Path("PopupCanvas/ExitPopUp/ExitPopBg"), nullptr);
  EXPECT_EQ(Path("HUD/btnHome"), nullptr);
  backend.Key(tn::Key::Escape);
  Frames(2);
  EXPECT_NE(Path("PopupCanvas/ExitPopUp/ExitPopBg"), nullptr) << "a second press changes nothing";
  Press(Path("PopupCanvas/ExitPopUp/ExitPopBg/No"));
  EXPECT_EQ(Path("PopupCanvas/ExitPopUp/ExitPopBg"), nullptr);
  EXPECT_NE(Path("HUD/btnHome"), nullptr);
  EXPECT_FALSE(engine.device().quitRequested());

  // The pop-up must open again after No has closed it, so closing has to clear whatever blocks a
  // second opening.
  backend.Key(tn::Key::Escape);
  Frames(1);
  Press(Path("PopupCanvas/ExitPopUp/ExitPopBg/Yes"));
  EXPECT_TRUE(engine.device().quitRequested());
}

TEST_F(SelectionSceneTest, LockedWashroomWigglesAndOpensNothingUntilTheGuestRoomIsDone) {
  Open("2.Selection");
  tn::GameObject* card = Path("Rooms/Washroom");
  ASSERT_NE(card, nullptr);
  EXPECT_LT(card->GetComponent<tn::Image>()->color.a, 0.6f) << "greyed";
  Tap(Widget::ScreenPoint(card));
  // The wiggle plays on an object that bears the name of the preference key which unlocks the
  // room.
  EXPECT_EQ(Obj("GuestTask11")->GetComponent<tn::Animation>()->playingClip(), "clickAnimation");
  // This wait does two jobs: it shows that no loading starts, and it runs the wiggle for 2.5
  // seconds. With the half second that follows, the clip has had about 3 seconds to end.
  EXPECT_FALSE(ReachesLoading(2.5));
  Seconds(0.5);
  EXPECT_FALSE(Obj("GuestTask11")->GetComponent<tn::Animation>()->IsPlaying()) << "back at rest";

  // Setting the key does not touch the card already on screen; the scene is opened again so that
  // the card is built from the new value.
  engine.prefs().SetInt("GuestTask11", 1);
  Open("2.Selection");
  Tap(Widget::ScreenPoint(Path("Rooms/Washroom")));
  ASSERT_TRUE(ReachesLoading());
  // Number 3 is the washroom's target, as 2 is the guest room's in the next test.
  EXPECT_EQ(LoadingScene::SceneNumber, 3);
}

TEST_F(SelectionSceneTest, CardsShowProgressAndTheKitchenWaitsForTheWashroom) {
  // Four task keys set to 1 should read as 4/11. The kitchen's card shows the name of the room
  // before it instead of a count, because the washroom has no finished tasks.
  for (int c = 1; c <= 4; ++c) engine.prefs().SetInt("GuestTask" + std::to_string(c), 1);
  Open("2.Selection");
  EXPECT_EQ(Path("Rooms/Guest/Progress/Text")->GetComponent<tn::Text>()->text, "4/11");
  EXPECT_EQ(Path("Rooms/Kitchen/Progress/Text")->GetComponent<tn::Text>()->text, "Finish the Washroom");
  Tap(Widget::ScreenPoint(Path("Rooms/Guest")));
  ASSERT_TRUE(ReachesLoading());
  EXPECT_EQ(LoadingScene::SceneNumber, 2);
}

// A card draws what its room shows now: an item paid for without a look picked in its
// first look (a bare wall stays bare), and the ribbon only once every task is done.
TEST_F(SelectionSceneTest, ACardShowsItsRoomAsItStandsAndARibbonOnlyWhenFinished) {
  // False covers both a thumbnail that cannot be found and a piece that is not in it, so a false
  // result alone does not prove that the card exists.
  auto has = [&](const std::string& card, const std::string& piece) {
    tn::GameObject* thumb = Path("Rooms/" + card + "/Thumb");
    return thumb && thumb->Find(piece) != nullptr;
  };
  // Gives a readable text instead of following a null pointer, so a missing piece shows up as a
  // plain mismatch in the test output.
  auto sprite = [&](const std::string& card, const std::string& piece) {
    tn::GameObject* o = Path("Rooms/" + card + "/Thumb/" + piece);
    return o ? o->GetComponent<tn::Image>()->sprite : std::string("(none)");
  };
  // GuestTask11 is left out on purpose: it is the one task still open, the one that later brings
  // the cushions and the ribbon.
  for (int c = 0; c <= 10; ++c) engine.prefs().SetInt("GuestTask" + std::to_string(c), 1);
  engine.prefs().SetInt("Rug", 1);
  engine.prefs().SetInt("RugNo", 2);
  Open("2.Selection");
  // The number stored under RugNo ends the sprite path, so look 2 gives rug/2. The sofa has no
  // stored look and falls back to 0, a fallback that the wall does not get.
  EXPECT_EQ(sprite("Guest", "rug"), "Sprite/room/guest/rug/2");
  EXPECT_EQ(sprite("Guest", "sofa"), "Sprite/room/guest/sofa/0") << "paid, no look picked";
  EXPECT_FALSE(has("Guest", "wall")) << "a wall paid without a look stays bare, as in the room";
  EXPECT_FALSE(has("Guest", "cussions")) << "not paid";
  EXPECT_TRUE(has("Guest", "cleanWall"));
  EXPECT_EQ(Path("Rooms/Guest/Complete"), nullptr) << "one task left";
  EXPECT_FALSE(has("Washroom", "basin"));
  EXPECT_TRUE(has("Washroom", "basinOld")) << "an unpaid item shows its worn old piece";
  EXPECT_FALSE(has("Guest", "sofaOld")) << "a paid one does not";

  engine.prefs().SetInt("GuestTask11", 1);
  Open("2.Selection");
  EXPECT_NE(Path("Rooms/Guest/Complete"), nullptr);
  EXPECT_TRUE(has("Guest", "cussions"));
  EXPECT_EQ(Path("Rooms/Washroom/Complete"), nullptr);
}

TEST_F(SelectionSceneTest, CursorReplacesTheSystemPointerWhileTheSceneLasts) {
  Open("2.Selection");
  EXPECT_FALSE(engine.device().cursorVisible());
  backend.Move({600, 300});
  Frames(1);
  // The drawn cursor sits 40 to the side of the pointer on both axes: a move to (600, 300) puts
  // its point at (640, 340).
  const tn::Vec2 at = Widget::ScreenPoint(Path("CursorCanvas/Cursor"));
  EXPECT_NEAR(at.x, 640, 1);
  EXPECT_NEAR(at.y, 340, 1);
  engine.scenes().LoadScene("Menu");
  Frames(1);
  // Leaving the scene has to bring the system pointer back, since the next scene may draw no
  // cursor of its own.
  EXPECT_TRUE(engine.device().cursorVisible());
}

TEST_F(SelectionSceneTest, MenuAndPlayPutTheSharedVolumesBackThatARoomTurnedDown) {
  Open("2.Selection");
  Press(Path("HUD/btnSetting"));
  PressSetting("Sound");
  PressSetting("Music");
  // Looks the sound objects up afresh at each call, so the result belongs to whatever objects
  // exist after the latest scene load.
  auto volume = [this](const char* name) { return engine.Find(name)->GetComponent<tn::AudioSource>()->volume(); };
  ASSERT_EQ(volume("SoundManager"), 0);
  ASSERT_EQ(volume("BGMusic"), 0);
  for (const char* scene : {"Menu", "Play"}) {
    engine.scenes().LoadScene(scene);
    Frames(1);
    EXPECT_EQ(volume("SoundManager"), 1) << scene;
    EXPECT_EQ(volume("BGMusic"), 1) << scene;
    Open("2.Selection");
    // Fatal, because the next pass of the loop only proves something if the volume is at 0 before
    // the scene is loaded.
    ASSERT_EQ(volume("BGMusic"), 0) << "the room's switch applies again";
  }
}

TEST_F(SelectionSceneTest, StoredCameraSizeIsUsedOnlyWhenItIsAPositiveNumber) {
  // NaN has its own row because it fails every ordered comparison, so a check written as "not
  // below zero" or "not zero" treats it differently from -3 or 0. Infinity is positive and still
  // has to be refused.
  const struct {
    const char* what;
    bool store;
    float value;
    float expected;
  } cases[] = {{"none", false, 0, 5.4f},   {"negative", true, -3, 5.4f}, {"zero", true, 0, 5.4f},
               {"nan", true, NAN, 5.4f},  {"infinite", true, INFINITY, 5.4f}, {"kept", true, 4.5f, 4.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each pass leaves a size in the store, so the key is deleted first; otherwise the "none" row
    // would depend on what ran before it.
    engine.prefs().DeleteKey("CameraSize");
    if (c.store) engine.prefs().SetFloat("CameraSize", c.value);
    Open("2.Selection");
    EXPECT_NEAR(tn::Camera::main()->orthographicSize, c.expected, 1e-4);
    // The default of -1 would reveal a missing key. For a refused value the stored one is
    // replaced, so -3 reads 5.4 after the scene has opened.
    EXPECT_NEAR(engine.prefs().GetFloat("CameraSize", -1), c.expected, 1e-4) << "a computed size is stored";
  }
}

TEST_F(SelectionSceneTest, TitleMenuComesInThenPlayFadesOutToTheSelection) {
  ASSERT_TRUE(engine.scenes().LoadScene("MainMenu"));
  Frames(1);
  tn::GameObject* play = Path("Canvas/playButton");
  // The button is already in the scene but must not react yet, or a quick tap could start the game
  // in the middle of the entrance.
  EXPECT_FALSE(Widget::Interactable(play)) << "not before the entrance ends";
  Seconds(1.5);
  for (const char* b : {"Canvas/playButton", "Canvas/rateUsButton", "Canvas/ppButton", "Canvas/settingButton"})
    EXPECT_TRUE(Widget::Interactable(Path(b))) << b;
  // The button rests at 0.75 of its size, not at 1, so the end of the entrance is checked against
  // that scale.
  EXPECT_NEAR(play->transform().localScale().x, 0.75f, 1e-3);
  EXPECT_EQ(Path("Canvas/settingButton")->GetComponent<tn::Image>()->color.a, 1);

  Press(Path("Canvas/btnGift"));
  EXPECT_NE(Path("PopupCanvas/giftPop"), nullptr);
  Press(Path("PopupCanvas/giftPop/Panel/OK"));
  // The pointer taken before the entrance is still valid, as no other scene has been loaded since.
  // The gift pop-up is closed first so that it does not lie over the button.
  Press(play);
  EXPECT_EQ(Path("Canvas/exit"), nullptr);
  ASSERT_TRUE(ReachesLoading());
  EXPECT_EQ(LoadingScene::SceneNumber, 1);
}

}  // namespace
