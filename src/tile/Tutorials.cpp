// Tutorials 1 to 4 of the first levels and the pointing hand they share with the idle hint.
#include "platform/GameObject.h"
#include "shell/kit/Widget.h"
#include "tile/GameLevelManager.h"
#include "tile/GamePlayManager.h"
#include "tile/PlayWidgets.h"

namespace {

// What differs between tutorials 2 to 4 when they end: the flag to clear, the sibling index the
// button goes back to and the call that records the finish.
struct TutButton {
  bool* flag;
  int siblingOnHide;
  void (*finish)();
};

// Any number other than 2 or 3 gives tutorial 4, matching the fallback HideTutButton uses for its
// overlay and button.
TutButton TutTable(int n) {
  switch (n) {
    case 2: return {&Config::isShowTut2, 1, &Config::SetTut_2_Finished};
    case 3: return {&Config::isShowTut3, 2, &Config::SetTut_3_Finished};
    default: return {&Config::isShowTut4, 3, &Config::SetTut_4_Finished};
  }
}

}  // namespace

void GamePlayManager::HideTut1() {
  Widget::SetShown(tut1Obj.get(), false);
  Config::SetTut_1_Finished();
}

// The undo button is raised to the front for the tutorial; HideTutButton later puts it back at
// sibling index 1.
void GamePlayManager::ShowTut2() {
  Config::isShowTut2 = true;
  Widget::BringToFront(btnUndo.get());
  Widget::SetShown(tut2Obj.get(), true);
  ShowHandOnButton(btnUndo.get());
}

void GamePlayManager::ShowTut3() {
  Config::isShowTut3 = true;
  Widget::BringToFront(btnSuggest.get());
  Widget::SetShown(tut3Obj.get(), true);
  ShowHandOnButton(btnSuggest.get());
}

void GamePlayManager::ShowTut4() {
  Config::isShowTut4 = true;
  Widget::BringToFront(btnShuffle.get());
  Widget::SetShown(tut4Obj.get(), true);
  ShowHandOnButton(btnShuffle.get());
}

// Reverses what the ShowTut methods set up, then records the tutorial as finished. Clearing the
// flag matters to the booster presses, which test it before calling here, so a later press does
// not end the tutorial again.
void GamePlayManager::HideTutButton(int n) {
  const TutButton t = TutTable(n);
  tn::GameObject* overlay = n == 2 ? tut2Obj.get() : n == 3 ? tut3Obj.get() : tut4Obj.get();
  tn::GameObject* button = n == 2 ? btnUndo.get() : n == 3 ? btnSuggest.get() : btnShuffle.get();
  HideTut_HandGuide();
  Widget::SetShown(overlay, false);
  if (tn::GameObject* o = button) o->SetSiblingIndex(t.siblingOnHide);
  *t.flag = false;
  t.finish();
}

void GamePlayManager::ShowHandOnButton(tn::GameObject* button) {
  tn::GameObject* target = button;
  if (!target) return;
  // One hand serves tutorials and idle hint alike: an existing one is moved to the new button, not
  // doubled.
  if (!handGuild) handGuild = PlayWidgets::CreateHand("HandGuide2", gameObject());
  if (!handGuild) return;
  Widget::PlaceAt(handGuild.get(), Widget::ScreenPoint(target));
}

// Works without a hand too, as when a booster press calls it again right after HideTutButton. The
// idle clock and the once-only flag are reset either way.
void GamePlayManager::HideTut_HandGuide() {
  if (handGuild) tn::GameObject::Destroy(handGuild.get());
  handGuild = nullptr;
  timeAutoSuggest_Shuffle = 0;
  isShowAutoSuggest_Shuffle = false;
}
