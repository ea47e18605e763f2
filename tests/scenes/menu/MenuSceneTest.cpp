// The "Menu" scene through the real pointer path: boot reaches it, its buttons come in
// on their timeline, play and the level select start "Play" on the right level, and
// the level grid draws stars and locks from the player's progress.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "meta/chest/ChestPopup.h"
#include "meta/common/Menu_CoinGroup.h"
#include "meta/common/RewardPopup.h"
#include "meta/menu/BasicGridAdapter.h"
#include "meta/menu/ItemLevel.h"
#include "meta/menu/LevelPopup.h"
#include "meta/menu/MenuManager.h"
#include "meta/menu/RatePopup.h"
#include "meta/menu/SettingPopup.h"
#include "meta/result/PausePopup2.h"
#include "meta/result/WinPopup2.h"
#include "meta/shop/ShopPopup2.h"
#include "meta/spin/SpinButtonManager.h"
#include "meta/spin/SpinPopup.h"
#include "platform/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/RecyclingGrid.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRaycaster.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneFixture.h"
#include "scenes/shell/ShellScenes.h"
#include "shell/KwUIButton.h"
#include "shell/ShellFixture.h"
#include "shell/kit/Widget.h"
#include "tile/GamePlayManager.h"
#include "tile/StarGroup.h"

namespace {

using State = Config::GAME_STATE;

// A test normally calls Progress, then OpenMenu, then OpenLevels, and PlayStarted after the press
// that starts a level. Menu, Grid and Cell look their objects up on each call, so they still work
// after a scene change, while a pointer kept from before it belongs to the old scene.
class MenuSceneTest : public SceneFixture {
 protected:
  MenuSceneTest() {
    RegisterGameScenes(engine);
    // A fixed seed makes each run draw the same random numbers, so board and wheel results do not
    // vary between runs.
    engine.random().Seed(3);
    // No tutorial in the way of a game started from the menu.
    for (const char* k : {Config::TUT_1, Config::TUT_3, Config::TUT_4}) store->SetInt(k, 1);
  }

  // Progress as boot would have loaded it.
  void Progress(int level, const std::string& stars = "[]") {
    // A star record is a "level_stars" string in a JSON array: "3_1" is one star on level 3. The
    // values go into the store first because Reload is what brings them into Config.
    store->SetInt(Config::CURR_LEVEL, level);
    store->SetString(Config::LEVEL_STAR, stars);
    Reload();
  }
  // Loads the menu and waits until its show sequence is over.
  void OpenMenu() {
    engine.scenes().LoadScene("Menu");
    Frames(1);
    ASSERT_NE(Menu(), nullptr);
    // The last button is in by 0.85 s (see the timeline test), so 1.3 s leaves a margin before the
    // first tap.
    Seconds(1.3);
  }
  MenuManager* Menu() { return MenuManager::instance; }
  std::string Active() { return engine.scenes().activeName(); }
  // Steps whole frames of engine time. The limit keeps a scene that does not come from hanging the
  // run; the caller has to check Active() afterwards, as nothing is reported here.
  void RunUntil(const std::string& scene, double limit = 6) {
    double start = engine.time().time();
    while (Active() != scene && engine.time().time() - start < limit) engine.Frame();
  }
  // A null object counts as not shown, and so does an active object under an inactive parent.
  bool Shown(tn::GameObject* o) { return o && o->activeInHierarchy(); }
  // Opens the level select from the menu's button and waits for the list.
  void OpenLevels() {
    Press(Menu()->btnLevel.get());
    // The list is filled some time after the press, not by it, so the wait has to come before
    // filled() is checked.
    Seconds(0.8);
    ASSERT_TRUE(Shown(LevelPopup::instance->popup.get()));
    ASSERT_TRUE(Adapter()->filled());
  }
  tn::RecyclingGrid* Grid() {
    return LevelPopup::instance->gameObject()->Find("popup/LevelList")->GetComponent<tn::RecyclingGrid>();
  }
  BasicGridAdapter* Adapter() { return Grid()->gameObject()->GetComponent<BasicGridAdapter>(); }
  ItemLevel* Cell(int level) {
    // Levels count from 1 and grid items from 0: level 1 is item 0. An item that has no cell at
    // the moment gives null, so check the result before using a level that may be out of view.
    tn::GameObject* cell = Grid()->CellFor(level - 1);
    return cell ? cell->Find("itemLevelView")->GetComponent<ItemLevel>() : nullptr;
  }
  // A star is lit when it is shown and carries the lit sprite. An open level without a record
  // shows three stars and lights none: ShownStars gives 3, LitStars 0.
  int LitStars(ItemLevel* item) {
    int n = 0;
    for (auto& s : item->listStars) n += Shown(s->gameObject()) && s->sprite == item->spriteStar_On;
    return n;
  }
  int ShownStars(ItemLevel* item) {
    int n = 0;
    for (auto& s : item->listStars) n += Shown(s->gameObject());
    return n;
  }
  // Runs until the game of the "Play" scene has started.
  GamePlayManager* PlayStarted() {
    // Waits in two steps, first for the scene and then up to 600 frames for its game to start.
    RunUntil("Play");
    for (int i = 0; i < 600 && Config::gameState != State::PLAYING; ++i) Frames(1);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so compiles only in a
    // void function. The caller checks the pointer for null.
    EXPECT_EQ(Active(), "Play");
    return GamePlayManager::instance;
  }
};

TEST_F(MenuSceneTest, AReturningPlayerBootsIntoTheMenuAndTheLoopCloses) {
  // No Reload here: the test goes through the first scene, and boot itself has to load the level
  // from the store.
  store->SetInt(Config::CURR_LEVEL, 6);
  engine.scenes().LoadScene(kFirstScene);
  RunUntil("Menu");
  ASSERT_EQ(Active(), "Menu") << "boot of a player past level 1 opens the menu";
  Seconds(1.3);
  EXPECT_EQ(Menu()->txtLevel->text, "Level: 6");

  // Menu -> Play on the stored level -> win -> home -> Menu showing the next level.
  Press(Menu()->btnPlay.get());
  GamePlayManager* game = PlayStarted();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->level, 6);
  // The stars are set by hand because no tiles are played; the win then moves the stored progress
  // from 6 to 7, which the menu label shows.
  game->starGroup->currStar = 3;
  game->SetGameWin();
  // Gives the win popup time to bring in its home button before the press.
  Seconds(1.5);
  Press(WinPopup2::instance->btnHome.get());
  RunUntil("Menu");
  ASSERT_EQ(Active(), "Menu");
  Seconds(1.3);
  EXPECT_EQ(Menu()->txtLevel->text, "Level: 7");

  // And from a paused game too.
  Press(Menu()->btnPlay.get());
  game = PlayStarted();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->level, 7);
  Seconds(0.5);
  Press(game->btnPause.get());
  Seconds(0.5);
  Press(engine.FindObjectOfType<PausePopup2>()->btnHome.get());
  RunUntil("Menu");
  EXPECT_EQ(Active(), "Menu");
}

TEST_F(MenuSceneTest, ButtonsComeInOnTheirTimelineAndTheLogoFloats) {
  Progress(3);
  engine.scenes().LoadScene("Menu");
  Frames(1);
  MenuManager* m = Menu();
  ASSERT_NE(m, nullptr);
  // Lambdas, so that the object is fetched anew at each check.
  auto coins = [&] { return m->coinGroup->gameObject(); };
  auto logo = [&] { return m->logo->gameObject(); };
  struct Step {
    double at;
    bool setting, coin, shop, chest, spin, logo, level, play;
  };
  // Each row gives a time since the menu's first frame and what is shown by then. Between 0.2 s
  // and 0.4 s, for example, the shop, chest and spin buttons come in together, and the play button
  // is last.
  const Step steps[] = {{0.05, 0, 0, 0, 0, 0, 0, 0, 0}, {0.2, 1, 1, 0, 0, 0, 0, 0, 0},
                        {0.4, 1, 1, 1, 1, 1, 0, 0, 0},  {0.47, 1, 1, 1, 1, 1, 1, 0, 0},
                        {0.6, 1, 1, 1, 1, 1, 1, 1, 0},  {0.85, 1, 1, 1, 1, 1, 1, 1, 1}};
  double now = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.at);
    // The times are absolute, so each round waits just the difference: from the 0.2 row to the 0.4
    // row it runs 0.2 s.
    Seconds(s.at - now);
    now = s.at;
    EXPECT_EQ(Shown(m->btnSetting.get()), s.setting);
    EXPECT_EQ(Shown(coins()), s.coin);
    EXPECT_EQ(Shown(m->btnShop.get()), s.shop);
    EXPECT_EQ(Shown(m->btnChest.get()), s.chest);
    EXPECT_EQ(Shown(m->btnSpin.get()), s.spin);
    EXPECT_EQ(Shown(logo()), s.logo);
    EXPECT_EQ(Shown(m->btnLevel.get()), s.level);
    EXPECT_EQ(Shown(m->btnPlay.get()), s.play);
  }
  EXPECT_FALSE(Shown(m->lockGroup.get()));
  // From 1 s on the logo floats 30 units down and back, a second each way.
  const float rest = logo()->transform().rect().anchoredPosition.y;
  // The clock carries on from 0.85 s, so the first sample waits 0.65 s. At 1.5 s the logo is
  // halfway down (-15), at 2.0 s at the bottom (-30), and at 3.0 s back at rest. The tolerance of
  // 1.5 units absorbs sampling between frames.
  for (auto [at, y] : {std::pair{1.5, -15.0f}, {2.0, -30.0f}, {2.5, -15.0f}, {3.0, 0.0f}}) {
    Seconds(at - now);
    now = at;
    EXPECT_NEAR(logo()->transform().rect().anchoredPosition.y, rest + y, 1.5) << at;
  }
}

// Under a popup the menu's own motion holds still (nothing moving under the dimmer, so
// the screen below it is drawn once), and goes on where it stood once the popup is gone.
TEST_F(MenuSceneTest, TheMenuHoldsStillUnderAPopup) {
  Progress(3);
  OpenMenu();
  Seconds(0.5);
  MenuManager* m = Menu();
  auto y = [&] { return m->logo->transform().rect().anchoredPosition.y; };
  SpinButtonManager* spin = m->btnSpin->GetComponent<SpinButtonManager>();
  m->OpenPopupLevel();
  Frames(1);
  const float held = y();
  Seconds(0.6);
  EXPECT_EQ(y(), held);
  EXPECT_FALSE(spin->sequence_SpinButton.IsPlaying());
  m->levelPopup->TouchClose();
  Seconds(1);
  ASSERT_FALSE(m->levelPopup->gameObject()->activeInHierarchy());
  const float after = y();
  Seconds(0.3);
  EXPECT_GT(std::abs(y() - after), 3.0f) << "floats again";
  EXPECT_TRUE(!spin->sequence_SpinButton.IsActive() || spin->sequence_SpinButton.IsPlaying());
}

TEST_F(MenuSceneTest, EveryButtonTakesTheTapsOnItsFace) {
  Progress(3);
  OpenMenu();
  MenuManager* m = Menu();
  tn::GameObject* add = m->coinGroup->btnAddCoin.get();
  for (tn::GameObject* b : {m->btnSetting.get(), m->btnShop.get(), m->btnSpin.get(), m->btnPlay.get(),
                            m->btnParty.get(), m->btnLevel.get(), m->btnChest.get(), add}) {
    SCOPED_TRACE(b->name());
    // The ray may hit a child of the button, such as its picture, so the loop climbs the parents
    // until it meets the button. Ending on null means that another object lies on top.
    tn::GameObject* hit = tn::UiRaycast(engine, Widget::ScreenPoint(b));
    while (hit && hit != b) hit = hit->parent();
    EXPECT_EQ(hit, b) << "covered";
  }
  // The spin wheel's button opens the wheel, not the hidden counter beside it.
  Press(m->btnSpin.get());
  EXPECT_EQ(m->countHack, 0);
}

TEST_F(MenuSceneTest, PlayLeavesOnceAndBlocksTheMenu) {
  Progress(4);
  OpenMenu();
  MenuManager* menu = Menu();
  tn::GameObject* blocker = menu->lockGroup.get();
  // Taken before the tap so that the same point can be probed once the blocker is up.
  const tn::Vec2 level = Widget::ScreenPoint(menu->btnLevel.get());
  Tap(Widget::ScreenPoint(menu->btnPlay.get()));
  // Goes frame by frame, at most 60, to stop in the short time when the click is done but "Play"
  // has not yet replaced the menu.
  for (int i = 0; i < 60 && !Shown(blocker); ++i) Frames(1);
  // The click has finished: the menu is leaving and takes no more taps.
  ASSERT_TRUE(Shown(blocker));
  EXPECT_EQ(Active(), "Menu") << "Play loads in the background";
  EXPECT_EQ(tn::UiRaycast(engine, level), blocker) << "the blocker covers the other buttons";
  menu->TouchPlay();  // a second request changes nothing
  GamePlayManager* game = PlayStarted();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->level, 4);
  // The play button starts the stored level and leaves no picked level behind.
  EXPECT_FALSE(Config::isSelectLevel);
}

TEST_F(MenuSceneTest, AFreshPlayerSeesLevelOneOpenAndTheRestLocked) {
  Progress(1);
  OpenMenu();
  OpenLevels();
  // The total counts three stars for each of the 1000 levels.
  EXPECT_EQ(LevelPopup::instance->txtCounStar->text, "0/3000");
  EXPECT_EQ(Grid()->itemCount(), 1000);
  ItemLevel* first = Cell(1);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(Widget::Interactable(first->btnLevel.get()));
  EXPECT_FALSE(Shown(first->iconLock->gameObject()));
  EXPECT_EQ(first->txtLevel->text, "1");
  EXPECT_EQ(ShownStars(first), 3);
  EXPECT_EQ(LitStars(first), 0);
  for (int level = 2; level <= 12; ++level) {
    SCOPED_TRACE(level);
    ItemLevel* cell = Cell(level);
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(Widget::Interactable(cell->btnLevel.get()));
    EXPECT_TRUE(Shown(cell->iconLock->gameObject()));
    EXPECT_FALSE(Shown(cell->txtLevel->gameObject()));
    // A locked cell still gets its number as text; the text object is merely hidden.
    EXPECT_EQ(cell->txtLevel->text, std::to_string(level));
    EXPECT_EQ(ShownStars(cell), 0);
  }
  // A locked level does not start.
  Press(Cell(2)->btnLevel.get());
  // A start that wrongly went through would need time to show, so a second passes before checking
  // that the menu is still active.
  Seconds(1);
  EXPECT_EQ(Active(), "Menu");
  EXPECT_TRUE(Shown(LevelPopup::instance->popup.get()));
  EXPECT_FALSE(Config::isSelectLevel);
  // The action still reads Close, so the press on the locked cell recorded no choice.
  EXPECT_EQ(LevelPopup::instance->typeAction, LEVELPOPUP_ACTION_TYPE::Close);
  // The open one does.
  Press(Cell(1)->btnLevel.get());
  GamePlayManager* game = PlayStarted();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->level, 1);
}

TEST_F(MenuSceneTest, CellsLightTheirRecordedStarsButNotOnTheCurrentLevel) {
  // The valid records add up to 3 + 1 + 2 = 6. Level 6 is the current level: its two stars count
  // in the total, yet its cell lights none.
  Progress(6, R"(["1_3","2_5","3_1","6_2"])");
  OpenMenu();
  OpenLevels();
  // "2_5" is no result the game can give: it is skipped as it is read.
  EXPECT_EQ(LevelPopup::instance->txtCounStar->text, "6/3000");
  struct Case {
    int level;
    int lit;
  };
  // Level 2 lost its invalid record and level 4 has none, so both are open with no star lit.
  for (Case c : {Case{1, 3}, Case{2, 0}, Case{3, 1}, Case{4, 0}, Case{6, 0}}) {
    SCOPED_TRACE(c.level);
    ItemLevel* cell = Cell(c.level);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(Widget::Interactable(cell->btnLevel.get()));
    EXPECT_EQ(ShownStars(cell), 3);
    EXPECT_EQ(LitStars(cell), c.lit);
  }
  EXPECT_EQ(Cell(2)->infoLevel.star, 0);
  EXPECT_FALSE(Widget::Interactable(Cell(7)->btnLevel.get()));

  // A passed level replays that level; the progress stays.
  Press(Cell(3)->btnLevel.get());
  GamePlayManager* game = PlayStarted();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->level, 3);
  // The flag has to be cleared once the game has read it, or the next start would take the picked
  // level again instead of the stored one.
  EXPECT_FALSE(Config::isSelectLevel) << "the game took the choice";
  EXPECT_EQ(Config::currLevel, 6);
}

TEST_F(MenuSceneTest, TheListOpensOnTheCurrentLevel) {
  // Level 300 lies far down a list of 1000, so it can be in sight only if opening the list
  // scrolled to it.
  Progress(300);
  OpenMenu();
  OpenLevels();
  ItemLevel* current = Cell(300);
  ASSERT_NE(current, nullptr) << "in sight without scrolling";
  EXPECT_TRUE(Widget::Interactable(current->btnLevel.get()));
  EXPECT_NE(Cell(296), nullptr) << "with the row before it";
  EXPECT_FALSE(Widget::Interactable(Cell(301)->btnLevel.get()));
}

TEST_F(MenuSceneTest, ClosingTheLevelSelectOnlyHidesIt) {
  Progress(5);
  OpenMenu();
  OpenLevels();
  // More waiting than OpenLevels does, as the close button comes in after the list.
  Seconds(0.3);
  Press(LevelPopup::instance->btnClose.get());
  // The popup object goes inactive once its hide has played, so the check has to wait for that.
  Seconds(0.6);
  EXPECT_FALSE(LevelPopup::instance->gameObject()->activeSelf());
  EXPECT_EQ(Active(), "Menu");
  EXPECT_EQ(Config::currLevel, 5);
  EXPECT_FALSE(Config::isSelectLevel);
  // Closing leaves the picked level at 1, so a later press on play is not sent to another level.
  EXPECT_EQ(Config::currSelectLevel, 1);
  // It opens again with its list.
  OpenLevels();
  EXPECT_TRUE(Widget::Interactable(Cell(5)->btnLevel.get()));
}

TEST_F(MenuSceneTest, ClosedBeforeItsListFilledTheLevelSelectFillsOnReopening) {
  Progress(5);
  OpenMenu();
  Press(Menu()->btnLevel.get());
  // Closed by code before its close button is even on screen.
  LevelPopup::instance->TouchClose();
  Seconds(0.6);
  ASSERT_FALSE(LevelPopup::instance->gameObject()->activeSelf());
  // Proves that the fill had not happened yet when the popup closed; otherwise the reopening below
  // would test nothing.
  EXPECT_FALSE(Adapter()->filled());
  OpenLevels();
  EXPECT_EQ(Grid()->itemCount(), 1000);
  ASSERT_NE(Cell(5), nullptr);
  // The cell carries the data of its own level, so the late fill built a usable list and not just
  // its item count.
  EXPECT_EQ(Cell(5)->infoLevel.level, 5);
}

TEST_F(MenuSceneTest, DraggingTheListScrollsItInsteadOfChoosingALevel) {
  Progress(40);
  OpenMenu();
  OpenLevels();
  tn::Ref<tn::GameObject> content = Grid()->gameObject()->GetComponent<tn::ScrollRect>()->content;
  // The starting offset of the list, against which the scroll is measured at the end.
  const float top = content->transform().rect().anchoredPosition.y;
  // The list follows the finger, so the pressed cell stays under it to the release.
  ASSERT_NE(Cell(37), nullptr);
  tn::Vec2 from = Widget::ScreenPoint(Cell(37)->btnLevel.get());
  backend.Move(from);
  backend.Press(from);
  Frames(1);
  // Six moves of 25 with a frame after each make a drag of 150 that the scroll view can follow; a
  // single jump would not be the same gesture. The pointer's y shrinks while the content's y
  // grows, so the two axes point opposite ways.
  for (int i = 1; i <= 6; ++i) {
    backend.Move({from.x, from.y - 25.0f * i});
    Frames(1);
  }
  backend.Release({from.x, from.y - 150});
  Frames(1);
  // Time for a wrongly taken choice to load "Play" before the scene is checked.
  Seconds(1);
  ASSERT_EQ(Active(), "Menu") << "no level was chosen";
  EXPECT_GT(content->transform().rect().anchoredPosition.y, top + 100) << "the list scrolled";
  EXPECT_EQ(LevelPopup::instance->typeAction, LEVELPOPUP_ACTION_TYPE::Close);
  EXPECT_TRUE(Shown(LevelPopup::instance->popup.get())) << "no level was chosen";
}

TEST_F(MenuSceneTest, TheHiddenCounterSwitchesHackModeOnForTheProcess) {
  // Level 20 is past the current level 5, so its cell opens only with hack mode on, and its record
  // then shows as two lit stars.
  Progress(5, R"(["20_2"])");
  OpenMenu();
  tn::GameObject* party = Menu()->btnParty.get();
  ASSERT_TRUE(Shown(party)) << "its tap target is on screen in the shown menu";
  // Starts at 1 and so presses one time fewer than the threshold; the next press is the one that
  // switches the mode.
  for (int i = 1; i < MenuManager::HACK_TAP_COUNT; ++i) Press(party);
  EXPECT_EQ(Menu()->countHack, MenuManager::HACK_TAP_COUNT - 1);
  EXPECT_FALSE(Config::isHackMode);
  Press(party);
  EXPECT_TRUE(Config::isHackMode);
  Press(party);
  // Counting goes on past the threshold, and a further tap does not switch the mode off again.
  EXPECT_EQ(Menu()->countHack, MenuManager::HACK_TAP_COUNT + 1);
  EXPECT_TRUE(Config::isHackMode);

  // A new menu counts from 0; hack mode stays on and opens every level.
  Menu()->TouchResetScene();
  // The same wait as in OpenMenu, for the new menu. The party pointer above belongs to the old one
  // and must not be used from here on.
  Frames(1);
  Seconds(1.3);
  EXPECT_EQ(Menu()->countHack, 0);
  EXPECT_TRUE(Config::isHackMode);
  OpenLevels();
  // Item 16 is level 17, which brings level 20 (item 19) into view; the frame after it lets the
  // grid set up its cells.
  Grid()->ScrollToItem(16);
  Frames(1);
  ItemLevel* cell = Cell(20);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(Widget::Interactable(cell->btnLevel.get()));
  EXPECT_FALSE(Shown(cell->iconLock->gameObject()));
  EXPECT_EQ(LitStars(cell), 2);
  Press(cell->btnLevel.get());
  GamePlayManager* game = PlayStarted();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->level, 20);
}

TEST_F(MenuSceneTest, TheWheelPaysOutThroughTheMenusRewardPopupAndAFullChestOpens) {
  Progress(3);
  // Exactly one spin's price, so the balance must read 0 after paying.
  Config::SetCoin(Config::SPIN_PRICE);
  Config::SetChestCountStar(Config::CHEST_STAR_MAX);
  OpenMenu();
  MenuManager* m = Menu();
  // With OpenMenu's 1.3 s this is 1.45 s into the menu, when the pulse has grown the chest visibly
  // beyond its normal scale.
  Seconds(0.15);
  EXPECT_GT(m->btnChest->transform().localScale().x, 1.01f) << "a full chest pulses from the end of the entrance";

  Press(m->btnSpin.get());
  Seconds(2.3);
  SpinPopup* spin = SpinPopup::instance;
  ASSERT_TRUE(spin->gameObject()->activeSelf());
  Press(spin->btnCoin.get());
  EXPECT_EQ(Config::currCoin, 0) << "paid for the spin";
  // Lets the wheel turn and stop; the reward popup opens after that.
  Seconds(6.4);
  RewardPopup* reward = RewardPopup::instance;
  ASSERT_TRUE(reward->gameObject()->activeSelf()) << "the prize goes to the menu's reward popup";
  EXPECT_EQ(Config::gameState, State::WIN);
  ASSERT_EQ(reward->listDatas.size(), 1u);
  Press(reward->btnClose.get());
  Press(reward->btnClose.get());
  Seconds(0.6);
  EXPECT_FALSE(reward->gameObject()->activeSelf());
  Press(spin->btnClose.get());
  Seconds(0.6);
  EXPECT_FALSE(spin->gameObject()->activeSelf());
  // The state leaves WIN once the wheel has gone, not when the reward popup closes.
  EXPECT_EQ(Config::gameState, State::PLAYING) << "the wheel has hidden";

  Press(m->btnChest.get());
  EXPECT_TRUE(ChestPopup::instance->gameObject()->activeSelf());
  EXPECT_EQ(Config::GetChestCountStar(), 0) << "opening empties the chest";
  EXPECT_EQ(Active(), "Menu");
}

TEST_F(MenuSceneTest, SettingsRateOpensTheRatingPromptAndTheShopOpensFromTwoButtons) {
  Progress(3);
  OpenMenu();
  // The shop opens from its button and from the balance's add-coins button.
  for (tn::GameObject* b : {Menu()->btnShop.get(), Menu()->coinGroup->btnAddCoin.get()}) {
    SCOPED_TRACE(b->name());
    Press(b);
    Seconds(0.5);
    ASSERT_TRUE(ShopPopup2::instance->IsShown());
    Press(ShopPopup2::instance->btnClose.get());
    Seconds(0.6);
    EXPECT_FALSE(ShopPopup2::instance->IsShown());
  }

  Press(Menu()->btnSetting.get());
  Seconds(0.5);
  ASSERT_TRUE(Shown(SettingPopup::instance->popup.get()));
  Press(SettingPopup::instance->btnRate.get());
  // The settings hide first and the rating prompt follows, so one wait covers both checks.
  Seconds(0.6);
  EXPECT_FALSE(SettingPopup::instance->gameObject()->activeSelf());
  EXPECT_TRUE(RatePopup::instance->gameObject()->activeSelf()) << "through the menu controller";

  EXPECT_EQ(Active(), "Menu");
}

}  // namespace

// The list shows each chapter's block of rows under its band, "Hard" on the unlocked
// levels the pack marks hard, and a tap on a locked level shakes it and starts nothing.
TEST_F(MenuSceneTest, TheListShowsChaptersHardLevelsAndShakesALockedTap) {
  Progress(55);
  OpenMenu();
  OpenLevels();
  // Opened on the current level: the row before it ends chapter 1, then chapter 2's band.
  tn::GameObject* band = Grid()->HeaderFor(1);
  ASSERT_NE(band, nullptr);
  EXPECT_EQ(Widget::GetText(band->Find("Name")), "Chapter 2: Candy Pier");
  EXPECT_EQ(band->Find("Icon")->GetComponent<tn::Image>()->sprite, "Sprite/sweets/1");
  ASSERT_NE(Cell(50), nullptr);
  EXPECT_LT(Widget::ScreenPoint(Cell(50)->gameObject()).y, Widget::ScreenPoint(band).y);
  EXPECT_GT(Widget::ScreenPoint(Cell(51)->gameObject()).y, Widget::ScreenPoint(band).y);
  // Level 50 is hard and passed; 54 is not hard; 60 is hard but locked, so it hides that too.
  EXPECT_TRUE(Shown(Cell(50)->hardMark.get()));
  EXPECT_FALSE(Shown(Cell(54)->hardMark.get()));
  ASSERT_NE(Cell(60), nullptr);
  EXPECT_FALSE(Shown(Cell(60)->hardMark.get()));
  EXPECT_FALSE(Shown(Cell(60)->txtLevel->gameObject()));
  // A tap on a locked level: a short shake, then it rests again; the menu stays.
  tn::GameObject* locked = Cell(58)->gameObject();
  Tap(Widget::ScreenPoint(locked));
  Seconds(ItemLevel::kShakeSeconds / 3);
  EXPECT_GT(std::abs(locked->transform().localRotation()), 0.5f);
  Seconds(ItemLevel::kShakeSeconds);
  EXPECT_NEAR(locked->transform().localRotation(), 0, 0.01f);
  Seconds(1);
  EXPECT_EQ(Active(), "Menu");
  EXPECT_FALSE(Config::isSelectLevel);
  // An open one does not shake.
  tn::GameObject* open = Cell(53)->gameObject();
  Tap(Widget::ScreenPoint(open));
  Seconds(ItemLevel::kShakeSeconds / 3);
  EXPECT_NEAR(open->transform().localRotation(), 0, 0.01f);
}
