/*
 * Introduces a booster on the level that unlocks it: OpenForLevel picks the booster, and
 * OpenNewBoosterPopup fills the panel and opens it. Closing takes two steps: TouchClose blocks
 * input and starts the hiding, then the view's hide callback lets play go on and deactivates the
 * object.
 */
#include "meta/shop/NewBoosterPopup.h"

#include "platform/ui/Text.h"
#include "shell/KwUIView.h"
#include "tile/GamePlayManager.h"

void NewBoosterPopup::Awake() { instance = this; }

void NewBoosterPopup::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void NewBoosterPopup::Start() {
  // Subscribing twice would run HidePopup_Finished twice per close.
  if (wired_) return;
  wired_ = true;
  if (auto* view = popup ? popup->GetComponent<KwUIView>() : nullptr)
    view->HideBehavior.onCallback_Completed.Subscribe([this] { HidePopup_Finished(); });
}

const char* NewBoosterPopup::Name(Config::ITEMHELP_TYPE type) {
  switch (type) {
    case Config::ITEMHELP_TYPE::UNDO: return "Undo";
    case Config::ITEMHELP_TYPE::SUGGEST: return "Hint";
    case Config::ITEMHELP_TYPE::SHUFFLE: return "Shuffle";
  }
  return "Shuffle";
}

bool NewBoosterPopup::OpenForLevel(int level) {
  for (Config::ITEMHELP_TYPE t : {Config::ITEMHELP_TYPE::UNDO, Config::ITEMHELP_TYPE::SUGGEST, Config::ITEMHELP_TYPE::SHUFFLE}) {
    // The first match in the listed order wins; a second booster unlocked by the same level waits
    // for another call with that level.
    if (GamePlayManager::UnlockLevel(t) != level || Config::GetNewBooster_Shown(t)) continue;
    OpenNewBoosterPopup(t);
    return true;
  }
  return false;
}

void NewBoosterPopup::OpenNewBoosterPopup(Config::ITEMHELP_TYPE type) {
  Config::gameState = Config::GAME_STATE::SHOP;
  // Stored before the panel opens, so a run that stops while it is open does not show it again.
  Config::SetNewBooster_Shown(type);
  configItemShop = {Config::ConvertItemHelpTypeToShopItem(type), 1, 0};
  ShowIcon(configItemShop.shopItemType);
  if (txtName) txtName->text = Name(type);
  if (txtDes) txtDes->text = Description(configItemShop.shopItemType);
  if (txtCount) txtCount->text = "";
  OpenStaged();
}

void NewBoosterPopup::TouchClose() {
  Block(true);
  HidePanel();
}

void NewBoosterPopup::HidePopup_Finished() {
  if (GamePlayManager::instance) GamePlayManager::instance->SetUnPause();
  gameObject()->SetActive(false);
}
