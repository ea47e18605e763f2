/*
 * Runs one game on the play screen: it picks the level, builds the board, brings in the buttons,
 * then turns board events and button presses into changes of Config::gameState and popup calls.
 * Start works through LoadLevel and InitViews behind a blocker that stays up until
 * SetStartPlayingGame. gameState is the shared switch: pausing and the spin popup need PLAYING,
 * and a win or loss already recorded is not handled twice. Popups are reached through optional
 * hooks; an empty one is only reported on stderr.
 */
#include "tile/GamePlayManager.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/SnapshotRegistry.h"
#include "platform/prefs/PreferenceStore.h"
#include "shell/ConfigItemShopData.h"
#include "shell/SoundManager.h"
#include "shell/kit/Widget.h"
#include "tile/GameLevelManager.h"
#include "tile/LevelParser.h"
#include "tile/PlayWidgets.h"
#include "tile/StarGroup.h"

void GamePlayManager::Awake() {
  instance = this;
  // The tutorial checks read the level of the running game.
  Config::runningGameLevel = [] { return instance ? instance->level : 0; };
  // The writer captures nothing and looks up instance on each call, because it stays registered
  // after this object is gone; without a running game it adds nothing.
  tn::SnapshotRegistry::Set("play", [](nlohmann::json& game) {
    if (!instance) return;
    game["play"] = {{"level", instance->level},
                    {"isRevive", instance->isRevive},
                    {"hand", static_cast<bool>(instance->handGuild)}};
  });
}

// If a newer manager has already taken over instance in its Awake, the old one leaves here without
// clearing the newcomer's level hook.
void GamePlayManager::OnDestroy() {
  if (instance != this) return;
  instance = nullptr;
  Config::runningGameLevel = nullptr;
}

// A test run takes testLevel, otherwise a level picked by the player comes before stored progress.
// The result is clamped: an empty store reads 0 and plays level 1, and a stored MAX_LEVEL + 1
// plays MAX_LEVEL.
int GamePlayManager::ChooseLevel(bool isTest, int testLevel) {
  int n = testLevel;
  if (!isTest) {
    if (Config::isSelectLevel) {
      // The pick counts for one start only; the next load falls back to stored progress unless the
      // flag is set again.
      Config::isSelectLevel = false;
      n = Config::currSelectLevel;
    } else {
      n = tn::Engine::Get().prefs().GetInt(Config::CURR_LEVEL, 0);
    }
  }
  // A damaged store may hold anything; play a level that exists.
  if (n > Config::MAX_LEVEL) n = Config::MAX_LEVEL;
  if (n < 1) n = 1;
  return n;
}

// The level must be settled before LoadLevel and InitViews, which both read it: one for the board,
// the other for the booster locks.
void GamePlayManager::Start() {
  Widget::SetShown(lockGroup.get(), true);
  isRevive = false;
  // No tutorial pointer is on screen yet; a flag left by the last game must not hold the tiles.
  Config::isShowTut2 = Config::isShowTut3 = Config::isShowTut4 = false;
  level = ChooseLevel(isTest, level);
  if (onLevelChosen) onLevelChosen(level);
  Widget::SetText(txtLevel.get(), "Level: " + std::to_string(level));
  Config::gameState = Config::GAME_STATE::START;
  LoadLevel();
  InitViews();
}

// Level data set on this object takes precedence over the level's resource file. The controller
// and isPlayTest must reach the board before its own Start, which applies the tall-board fit and
// later hands over to the controller.
void GamePlayManager::LoadLevel() {
  tn::GameObject* parent = levelParent ? levelParent.get() : nullptr;
  GameLevelManager* board =
      levelData ? GameLevelManager::CreateLevel(*levelData, level, parent) : GameLevelManager::CreateLevel(level, parent);
  if (!board) return;  // reported by the loader; the blocker stays up
  levelGame = board->gameObject();
  board->controller = this;
  board->isPlayTest = isPlayTest;
  if (slotBGTranform) board->InitSlotPosition(slotBGTranform->transform().position());
  if (starGroup) starGroup->InitStarGroup(board->configLevelGame);
  // The layout may settle in the first frames; place the bar again.
  Invoke(
      [this] {
        // The board is looked up again instead of capturing the pointer, since it may have been
        // replaced or removed during the delay.
        if (GameLevelManager::instance && slotBGTranform)
          GameLevelManager::instance->InitSlotPosition(slotBGTranform->transform().position());
      },
      0.02f);
}

void GamePlayManager::InitViews() {
  for (tn::GameObject* o : {btnPause.get(), btnUndo.get(),
                            btnSuggest.get(), btnShuffle.get(),
                            starGroup ? starGroup->gameObject() : nullptr, txtLevel.get(), bgFooter.get()})
    Widget::SetShown(o, false);
  for (tn::GameObject* o : {objUndoBG.get(), objSuggestBG.get(), objShuffleBG.get()}) Widget::SetShown(o, true);

  for (const BoosterView& b : BoosterViews()) {
    // With an unlock level of 5, level 4 is locked and level 5 is open. The lock look is set here
    // for all three boosters because SetUpdate_CountItem leaves it alone when the count is 0.
    const bool locked = level < UnlockLevel(b.type);
    Widget::SetInteractable(b.button, !locked);
    PlayWidgets::ShowLock(b.button, locked);
  }
  SetUpdate_CountItem();
  StartRoutine(EntranceRoutine());
}

// Counted from the start, the views appear at 0.2, 0.5 and 0.7 s. This neither lifts the blocker
// nor changes gameState, so play does not depend on it having finished.
tn::Routine GamePlayManager::EntranceRoutine() {
  co_await tn::WaitSeconds(0.2f);
  if (SoundManager::instance) SoundManager::instance->PlaySound_ShowView();
  Widget::ShowView(bgFooter.get());
  Widget::ShowView(btnUndo.get());
  co_await tn::WaitSeconds(0.3f);
  Widget::ShowView(txtLevel.get());
  Widget::ShowView(starGroup ? starGroup->gameObject() : nullptr);
  Widget::ShowView(btnSuggest.get());
  co_await tn::WaitSeconds(0.2f);
  Widget::ShowView(btnPause.get());
  Widget::ShowView(btnShuffle.get());
}

// Built anew from the references on each call, so use the raw pointers at once and don't keep them
// across a wait. The values must follow BoosterView's field order.
std::array<GamePlayManager::BoosterView, 3> GamePlayManager::BoosterViews() const {
  return {{{Config::ITEMHELP_TYPE::UNDO, btnUndo.get(), txtUndoCount.get(), txtUndoAdd.get(), objUndoBG.get()},
           {Config::ITEMHELP_TYPE::SUGGEST, btnSuggest.get(), txtSuggestCount.get(), txtSuggestAdd.get(), objSuggestBG.get()},
           {Config::ITEMHELP_TYPE::SHUFFLE, btnShuffle.get(), txtShuffleCount.get(), txtShuffleAdd.get(), objShuffleBG.get()}}};
}

// Each booster is first reset to its number, then switched to the add mark if the count is 0, so a
// refill from 0 to 3 shows "3" again without extra cleanup.
void GamePlayManager::SetUpdate_CountItem() {
  for (const BoosterView& b : BoosterViews()) {
    const int count = Config::GetCount_ItemHelp(b.type);
    // A locked booster shows the level that unlocks it instead of a count badge
    // (its lock look carries that mark), so the badge never reads as a notification.
    Widget::SetShown(b.badge, level >= UnlockLevel(b.type));
    Widget::SetText(b.count, std::to_string(count));
    Widget::SetShown(b.count, true);
    Widget::SetShown(b.add, false);
    if (count != 0) {
      PlayWidgets::ShowLock(b.button, level < UnlockLevel(b.type));
      continue;
    }
    // None left: the add mark replaces the number; the lock look stays as it is.
    Widget::SetShown(b.add, true);
    Widget::SetShown(b.count, false);
    Widget::SetText(b.count, "+");
  }
}

// Sets PLAYING, puts up the tutorial pointers and only then lifts the blocker; onPlayStarted comes
// last, when the screen is ready for input.
void GamePlayManager::SetStartPlayingGame() {
  Config::gameState = Config::GAME_STATE::PLAYING;
  if (Config::CheckTutorial_1()) {
    Widget::SetShown(tut1Obj.get(), true);
    if (GameLevelManager::instance) GameLevelManager::instance->ShowTut1_HandGuild();
  }
  if (Config::CheckTutorial_2()) ShowTut2();
  if (Config::CheckTutorial_3()) ShowTut3();
  if (Config::CheckTutorial_4()) ShowTut4();
  Widget::SetShown(lockGroup.get(), false);
  if (onPlayStarted) onPlayStarted(level);
}

void GamePlayManager::TouchPause() {
  if (Config::gameState != Config::GAME_STATE::PLAYING) return;
  Config::gameState = Config::GAME_STATE::PAUSE;
  if (popups.OpenPausePopup)
    popups.OpenPausePopup(level);
  else
    MissingPopup("OpenPausePopup");
  HideTut_HandGuide();
}

// Only losing focus acts. Coming back leaves the game paused until SetUnPause.
void GamePlayManager::OnApplicationPause(bool paused) {
  if (!paused || Config::gameState != Config::GAME_STATE::PLAYING) return;
  TouchPause();
  // Read back from the state rather than assumed, as the popup hook runs inside TouchPause and may
  // have changed it.
  pausedByFocus_ = Config::gameState == Config::GAME_STATE::PAUSE;
}

// Reading clears the flag, so one focus pause is reported at most once.
bool GamePlayManager::TakeFocusPause() { return std::exchange(pausedByFocus_, false); }

void GamePlayManager::SetButtonsInteractable(bool on) {
  for (tn::GameObject* b : {btnPause.get(), btnUndo.get(), btnSuggest.get(), btnShuffle.get()})
    Widget::SetInteractable(b, on);
}

void GamePlayManager::SetFinishedGame() { SetButtonsInteractable(false); }

void GamePlayManager::SetGameWin() {
  if (Config::gameState == Config::GAME_STATE::WIN) return;
  SetFinishedGame();
  Config::gameState = Config::GAME_STATE::WIN;
  const int stars = starGroup ? std::clamp(starGroup->currStar, 0, 3) : 0;
  int coins = 0;
  if (GameLevelManager::instance) {
    // The star count is the index: with values {5, 10, 20, 40}, two stars pay 20. A list too short
    // for the index pays 0.
    const auto& values = GameLevelManager::instance->configLevelGame.listRewards_CoinValue;
    if (stars < static_cast<int>(values.size())) coins = values[static_cast<size_t>(stars)];
  }
  if (popups.ShowWinPopup)
    popups.ShowWinPopup(level, stars, coins);
  else
    MissingPopup("ShowWinPopup");
  // Must precede the next line, which copies Config::currLevel as the new selection.
  Config::SetCurrLevel(level + 1);
  Config::currSelectLevel = Config::currLevel;
  // The win popup has credited the level's coins in memory; store them.
  Config::SetCoin(Config::currCoin);
  if (popups.ShowCoin) popups.ShowCoin();
  // Asks after levels 15, 20, 25 and so on, until GetRate reports true.
  if (level >= 15 && level % 5 == 0 && !Config::GetRate()) OpenRatePopup();
}

// isRevive tells the popup whether this game was already continued once. A second loss passes the
// guard because SetRevive_Success put the state back to PLAYING.
void GamePlayManager::SetGameLose() {
  if (Config::gameState == Config::GAME_STATE::LOSE) return;
  SetFinishedGame();
  Config::gameState = Config::GAME_STATE::LOSE;
  if (popups.ShowLosePopup)
    popups.ShowLosePopup(level, isRevive);
  else
    MissingPopup("ShowLosePopup");
}

// Restores only this screen's side of a continue; the tiles are taken back and shuffled by
// GameLevelManager::Revive.
void GamePlayManager::SetRevive_Success() {
  isRevive = true;
  if (starGroup) starGroup->Revive_InitStarGroup();
  Config::gameState = Config::GAME_STATE::PLAYING;
  SetButtonsInteractable(true);
}

// Next and replay load the same scene; which level follows is decided by ChooseLevel, and
// SetGameWin has moved the progress on by then.
void GamePlayManager::SetNextGame() { tn::Engine::Get().scenes().LoadScene("Play"); }
void GamePlayManager::SetReplayGame() { tn::Engine::Get().scenes().LoadScene("Play"); }
void GamePlayManager::SetUnPause() {
  // Otherwise a later TakeFocusPause would still report a pause that is over.
  pausedByFocus_ = false;
  Config::gameState = Config::GAME_STATE::PLAYING;
}
void GamePlayManager::SetFreeItem_Success() { SetUpdate_CountItem(); }
void GamePlayManager::SetRewardPpopup_Finished() { Config::gameState = Config::GAME_STATE::PLAYING; }
void GamePlayManager::CloseShopSucces() { Config::gameState = Config::GAME_STATE::PLAYING; }
void GamePlayManager::CloseChestPopup() {}

// Leaves gameState as it is, unlike the buy, free item and spin popups, which set SHOP.
void GamePlayManager::OpenShopPopup() {
  if (popups.OpenShopPopup)
    popups.OpenShopPopup();
  else
    MissingPopup("OpenShopPopup");
}

void GamePlayManager::OpenRatePopup() {
  Invoke(
      [this] {
        // The hook is checked when the delay ends, so one set in the meantime is used.
        if (popups.OpenRatePopup)
          popups.OpenRatePopup();
        else
          MissingPopup("OpenRatePopup");
      },
      0.5f);
}

void GamePlayManager::OpenRewardPopup(const std::vector<ConfigItemShopData>& _listDatas, bool _isShowCollectx2) {
  // Holds play while the rewards show: under WIN, TouchPause does nothing and SetGameWin returns
  // at once. SetRewardPpopup_Finished goes back to PLAYING.
  Config::gameState = Config::GAME_STATE::WIN;
  if (popups.OpenRewardPopup)
    popups.OpenRewardPopup(_listDatas, _isShowCollectx2);
  else
    MissingPopup("OpenRewardPopup");
}

void GamePlayManager::OpenChestPopup(bool isFullStar) {
  if (popups.OpenChestPopup)
    popups.OpenChestPopup(isFullStar);
  else
    MissingPopup("OpenChestPopup");
}

void GamePlayManager::OpenBuyItemPopup(Config::ITEMHELP_TYPE itemHelpType) {
  // Set before the hook runs, so a hook that changes the state itself has the last word.
  Config::gameState = Config::GAME_STATE::SHOP;
  if (popups.OpenBuyItemPopup)
    popups.OpenBuyItemPopup(itemHelpType);
  else
    MissingPopup("OpenBuyItemPopup");
}

void GamePlayManager::OpenFreeItemPopup(Config::ITEMHELP_TYPE itemHelpType) {
  Config::gameState = Config::GAME_STATE::SHOP;
  if (popups.OpenFreeItemPopup)
    popups.OpenFreeItemPopup(itemHelpType);
  else
    MissingPopup("OpenFreeItemPopup");
}

void GamePlayManager::OpenSpinPopup() {
  Config::gameState = Config::GAME_STATE::SHOP;
  if (popups.OpenSpinPopup)
    popups.OpenSpinPopup();
  else
    MissingPopup("OpenSpinPopup");
}

// The spin popup opens only during play, but the tutorial hand is hidden in every state.
void GamePlayManager::TouchWatchVideo() {
  if (Config::gameState == Config::GAME_STATE::PLAYING) OpenSpinPopup();
  HideTut_HandGuide();
}

void GamePlayManager::MissingPopup(const char* call) {
  std::fprintf(stderr, "Play: %s: that popup is not in this build yet\n", call);
}
