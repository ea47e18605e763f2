/*
 * Opens the level select and carries out the player's choice once its panel has hidden.
 * SelectLevel and TouchClose record the reason in typeAction, raise the lock and start the hide.
 * The hide callback reads that reason, loads the play scene if a level was chosen, and switches
 * the object off. Wire subscribes the callback, so it has to run before the panel can hide.
 */
#include "meta/menu/LevelPopup.h"

#include <string>

#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/ui/Text.h"
#include "shell/Config.h"
#include "shell/KwUIView.h"
#include "shell/kit/Widget.h"
#include "tile/GamePlayManager.h"

void LevelPopup::Awake() { instance = this; }

void LevelPopup::OnDestroy() {
  // A newer popup may already have taken the slot, and its pointer must survive this one's end.
  if (instance == this) instance = nullptr;
}

void LevelPopup::Start() { Wire(); }

void LevelPopup::Wire() {
  // Start and ShowLevelPopup both come here; a second subscription would load the scene twice for
  // one choice.
  if (wired_) return;
  wired_ = true;
  if (KwUIView* v = popup ? popup->GetComponent<KwUIView>() : nullptr)
    v->HideBehavior.onCallback_Completed.Subscribe([this] { HidePopup_Finished(); });
}

void LevelPopup::ShowLevelPopup() {
  gameObject()->SetActive(true);
  // Wired now, in case the panel hides before the first frame ends.
  Wire();
  Widget::SetShown(lockGroup.get(), false);
  Widget::SetShown(popup.get(), false);
  Widget::SetShown(btnClose.get(), false);
  // Three stars can be earned per level, so 100 levels give a total of 300.
  if (tn::Text* t = txtCounStar.get())
    t->text = std::to_string(Config::GetCountStars()) + "/" + std::to_string(Config::MAX_LEVEL * 3);
  StartRoutine(ShowSequence());
}

tn::Routine LevelPopup::ShowSequence() {
  co_await tn::WaitSeconds(0.01f);
  Widget::ShowView(popup.get());
  co_await tn::WaitSeconds(0.39f);
  Widget::ShowView(btnClose.get());
}

void LevelPopup::SelectLevel(InfoLevel infoLevel) {
  infoLevelSelect = infoLevel;
  typeAction = LEVELPOPUP_ACTION_TYPE::SelectLevel;
  Widget::SetShown(lockGroup.get(), true);
  Widget::HideView(popup.get());
}

void LevelPopup::TouchClose() {
  typeAction = LEVELPOPUP_ACTION_TYPE::Close;
  Widget::SetShown(lockGroup.get(), true);
  Widget::HideView(popup.get());
  // Opened over a paused game, closing lets it go on.
  if (GamePlayManager* game = GamePlayManager::instance; game && game->isActiveAndEnabled()) game->SetUnPause();
}

void LevelPopup::HidePopup_Finished() {
  if (typeAction == LEVELPOPUP_ACTION_TYPE::SelectLevel) {
    // The choice is in Config before the load is requested, so the new scene cannot start without
    // it.
    Config::isSelectLevel = true;
    Config::currSelectLevel = infoLevelSelect.level;
    tn::Engine::Get().scenes().LoadScene("Play");
  }
  gameObject()->SetActive(false);
}
