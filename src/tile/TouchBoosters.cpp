// The booster buttons of the game screen and the idle hint that points at them.
#include "platform/Engine.h"
#include "shell/kit/Widget.h"
#include "tile/GameLevelManager.h"
#include "tile/GamePlayManager.h"

using HelpType = Config::ITEMHELP_TYPE;

// The count drops only when the board has a move to take back: a press with 3 in stock leaves 2.
// With stock in hand but nothing to undo, neither branch runs, so the press costs nothing. The buy
// popup needs a count of exactly 0.
void GamePlayManager::TouchUndo() {
  GameLevelManager* board = GameLevelManager::instance;
  const int count = Config::GetCount_ItemHelp(HelpType::UNDO);
  if (board && board->CheckUndoAvaiable() && count >= 1) {
    board->SetUndo();
    Config::SetCount_ItemHelp(HelpType::UNDO, count - 1);
    SetUpdate_CountItem();
    Widget::SetShown(objUndoBG.get(), true);
    if (Config::CheckTutorial_2() && Config::isShowTut2) HideTutButton(2);
  } else if (count == 0) {
    OpenBuyItemPopup(HelpType::UNDO);
  }
  // Reached on each path: besides removing the hand, this zeroes the idle clock, so the hint
  // starts its wait anew after a press.
  HideTut_HandGuide();
}

// The press starts the suggestion but leaves the count alone; the charge is kept apart in
// SetSuggestSuccess.
void GamePlayManager::TouchSuggest() {
  GameLevelManager* board = GameLevelManager::instance;
  if (Config::GetCount_ItemHelp(HelpType::SUGGEST) >= 1) {
    if (board) board->SetSuggest();
    // The tutorial ends with the press, whether or not the search found anything.
    if (Config::CheckTutorial_3() && Config::isShowTut3) HideTutButton(3);
  } else {
    OpenBuyItemPopup(HelpType::SUGGEST);
  }
  HideTut_HandGuide();
}

void GamePlayManager::TouchShuffle() {
  GameLevelManager* board = GameLevelManager::instance;
  const int count = Config::GetCount_ItemHelp(HelpType::SHUFFLE);
  if (count >= 1) {
    if (board) board->SetShuffle();
    Config::SetCount_ItemHelp(HelpType::SHUFFLE, count - 1);
    SetUpdate_CountItem();
    Widget::SetShown(objShuffleBG.get(), true);
    if (Config::CheckTutorial_4() && Config::isShowTut4) HideTutButton(4);
  } else {
    OpenBuyItemPopup(HelpType::SHUFFLE);
  }
  HideTut_HandGuide();
}

// Takes one suggestion off without testing the stock, which TouchSuggest has done before it asks
// the board. Call it once per suggestion, as each call charges again.
void GamePlayManager::SetSuggestSuccess() {
  Config::SetCount_ItemHelp(HelpType::SUGGEST, Config::GetCount_ItemHelp(HelpType::SUGGEST) - 1);
  SetUpdate_CountItem();
  Widget::SetShown(objSuggestBG.get(), true);
}

void GamePlayManager::Update() { UpdateIdleHint(); }

// Adds up frame time while a level from 5 on is being played. The flag lets the hint fire once per
// idle stretch; HideTut_HandGuide clears flag and clock, which arms it again.
void GamePlayManager::UpdateIdleHint() {
  if (Config::gameState != Config::GAME_STATE::PLAYING || level < 5 || isShowAutoSuggest_Shuffle) return;
  timeAutoSuggest_Shuffle += tn::Engine::Get().time().deltaTime();
  if (timeAutoSuggest_Shuffle < Config::AUTO_TIME_TO_SUGGEST_SHUFFLE) return;
  timeAutoSuggest_Shuffle = 0;
  isShowAutoSuggest_Shuffle = true;
  // A shop-like popup is on screen: the hint waits for the next reset.
  if (popups.IsBlockingPopupShown && popups.IsBlockingPopupShown()) return;
  GameLevelManager* board = GameLevelManager::instance;
  const bool canSuggest = board && board->CheckSuggestAvaiable();
  // Suggest wins when the board can use it and one is in stock. With 0 suggestions and 2 shuffles
  // the hand goes to shuffle; with no shuffles either it falls back to suggest, where a press then
  // opens the buy popup.
  if (canSuggest && Config::GetCount_ItemHelp(HelpType::SUGGEST) >= 1)
    ShowHandOnButton(btnSuggest.get());
  else if (Config::GetCount_ItemHelp(HelpType::SHUFFLE) >= 1)
    ShowHandOnButton(btnShuffle.get());
  else
    ShowHandOnButton(btnSuggest.get());
}
