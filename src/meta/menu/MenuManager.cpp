/*
 * Runs the home screen: a staged entrance, the opening of popups, a pause of all motion under
 * them, and the way out to the play scene. Start hides the pieces and a routine brings them back
 * step by step, ending with the logo's floating. Update watches whether a popup covers the menu
 * and pauses or resumes the tweens to match. TouchPlay and SelectLevel both leave through
 * HideView, where one flag lets a single load start. The opening methods forward to the popup's
 * reference, or report on stderr when it is unset.
 */
#include "meta/menu/MenuManager.h"

#include <cstdio>
#include <string>

#include "meta/chest/ChestPopup.h"
#include "meta/chest/StarChestButton.h"
#include "meta/common/Menu_CoinGroup.h"
#include "meta/common/RewardPopup.h"
#include "meta/menu/LevelPopup.h"
#include "meta/menu/RatePopup.h"
#include "meta/menu/SettingPopup.h"
#include "meta/shop/ShopPopup2.h"
#include "meta/spin/SpinButtonManager.h"
#include "meta/spin/SpinPopup.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/Config.h"
#include "shell/ConfigItemShopData.h"
#include "shell/SoundManager.h"
#include "shell/kit/Widget.h"

namespace {

// Takes a pointer to a SoundManager method, so a caller just names the effect and the check for a
// missing sound manager stays in one place.
void PlaySound(void (SoundManager::*effect)()) {
  if (SoundManager::instance) (SoundManager::instance->*effect)();
}

}  // namespace

void MenuManager::Awake() { instance = this; }

void MenuManager::OnDestroy() {
  // Cleared only while it still points here, so a controller that has already replaced this one
  // keeps its place.
  if (instance == this) instance = nullptr;
}

void MenuManager::Start() {
  if (tn::Text* t = txtLevel.get()) t->text = "Level: " + std::to_string(Config::currLevel);
  BuildViews();
}

void MenuManager::BuildViews() {
  // Everything the entrance brings in is hidden before the routine starts, so nothing is visible
  // ahead of its turn.
  Widget::SetShown(lockGroup.get(), false);
  for (tn::GameObject* o : {btnSetting.get(), btnShop.get(), btnPlay.get(), btnParty.get(), btnLevel.get(),
                            btnChest.get(), btnSpin.get(), btnMiniGame.get()})
    Widget::SetShown(o, false);
  if (coinGroup) Widget::SetShown(coinGroup->gameObject(), false);
  if (logo) Widget::SetShown(logo->gameObject(), false);
  StartRoutine(ShowSequence());
}

// Counted from the start, the settings button and coins come at 0.1 seconds, the shop, chest, room
// and spin buttons at 0.3, the logo at 0.45, the level button at 0.5 and the play button at 0.75.
// The chest's animation and the logo's floating begin at 1.0. Changing one wait moves all later
// steps.
tn::Routine MenuManager::ShowSequence() {
  // Each wait is the gap to the next step of the timeline.
  co_await tn::WaitSeconds(0.1f);
  PlaySound(&SoundManager::PlaySound_ShowView);
  Widget::ShowView(btnSetting.get());
  if (coinGroup) Widget::ShowView(coinGroup->gameObject());
  co_await tn::WaitSeconds(0.2f);
  Widget::ShowView(btnShop.get());
  Widget::ShowView(btnChest.get());
  Widget::ShowView(btnMiniGame.get());
  Widget::ShowView(btnSpin.get());
  co_await tn::WaitSeconds(0.15f);
  if (logo) Widget::ShowView(logo->gameObject());
  co_await tn::WaitSeconds(0.05f);
  Widget::ShowView(btnLevel.get());
  co_await tn::WaitSeconds(0.25f);
  Widget::ShowView(btnPlay.get());
  co_await tn::WaitSeconds(0.25f);
  if (StarChestButton* chest = btnChest ? btnChest->GetComponent<StarChestButton>() : nullptr) chest->SetAnimation();
  if (logo) {
    tn::Transform& t = logo->transform();
    // The move is relative, so -30 is an offset from the logo's present position, not a height.
    // The yoyo loops run without end, one second each way, and the tween is kept in float_ so that
    // Update can pause it.
    float_ = tn::DOAnchorPosY(t, -30, 1).SetRelative().SetEase(tn::Ease::Linear).SetLoops(-1, tn::LoopType::Yoyo);
  }
}

bool MenuManager::Covered() const {
  // A popup counts as open as long as its object is active, so the menu stays held while a panel
  // is still hiding, until the popup switches its object off.
  auto open = [](const auto& popup) { return popup && popup->gameObject()->activeInHierarchy(); };
  return open(levelPopup) || open(settingPopup) || open(shopPopup) || open(spinPopup) || open(ratePopup) ||
         open(rewardPopup) || open(chestPopup);
}

void MenuManager::Update() {
  // Under a popup's dimmer the menu's own motion is hardly seen, and anything moving
  // under the popup makes every frame draw the whole screen again: it holds still.
  bool covered = Covered();
  // Idle frames stop here. On the first frame after a popup has gone, held_ is still true, so the
  // code below runs once more and resumes the motion.
  if (!covered && !held_) return;
  held_ = covered;
  SpinButtonManager* spin = btnSpin ? btnSpin->GetComponent<SpinButtonManager>() : nullptr;
  // While covered this runs every frame: a pulse that starts meanwhile holds too.
  if (covered) {
    float_.Pause();
    if (spin) spin->sequence_SpinButton.Pause();
  } else {
    float_.Play();
    if (spin) spin->sequence_SpinButton.Play();
  }
  // Called on every covered frame with true and once with false on release, so the receiver has to
  // cope with repeated calls.
  if (holdOthers) holdOthers(covered);
}

void MenuManager::TouchPlay() { HideView(); }

void MenuManager::HideView() {
  // One way out: a second request would start a second load.
  if (leaving_) return;
  // The flag is not cleared in this class, so a tap on play followed by a level choice still
  // starts one load.
  leaving_ = true;
  PlaySound(&SoundManager::PlaySound_HideView);
  Widget::SetShown(lockGroup.get(), true);
  tn::Engine::Get().scenes().LoadSceneAsync("Play");
}

void MenuManager::SelectLevel(int _levelSelect) {
  // The choice is written before HideView, so it is in place when the load begins.
  Config::isSelectLevel = true;
  Config::currSelectLevel = _levelSelect;
  HideView();
}

void MenuManager::TouchLevel() { OpenPopupLevel(); }

void MenuManager::OpenPopupLevel() {
  // MissingPopup returns nothing, so this one statement both reports the unset popup and leaves
  // the method. The other opening methods use the same form.
  if (!levelPopup) return MissingPopup("level select");
  levelPopup->ShowLevelPopup();
}

void MenuManager::TouchSetting() { OpenSettingPopup(); }

void MenuManager::OpenSettingPopup() {
  if (!settingPopup) return MissingPopup("settings");
  settingPopup->OpenSettingPopup();
}

void MenuManager::TouchShop() { OpenShopCoin(); }

void MenuManager::OpenShopCoin() {
  if (!shopPopup) return MissingPopup("booster shop");
  shopPopup->OpenPopup();
}

void MenuManager::TouchSpin() {
  if (!spinPopup) return MissingPopup("spin wheel");
  spinPopup->OpenSpinPopup();
}

void MenuManager::OpenRatePopup() {
  if (!ratePopup) return MissingPopup("rating prompt");
  ratePopup->OpenRatePopup();
}

void MenuManager::OpenChestPopup(bool isFullStar) {
  if (!chestPopup) return MissingPopup("star chest");
  chestPopup->OpenChestPopup(isFullStar);
}

void MenuManager::CloseChestPopup() {}

void MenuManager::OpenRewardPopup(const std::vector<ConfigItemShopData>& _listDatas, bool _isShowCollectx2) {
  // The state stays WIN until something sets it again; in this class CloseShopSucces does,
  // returning it to PLAYING.
  Config::gameState = Config::GAME_STATE::WIN;
  if (!rewardPopup) return MissingPopup("reward list");
  rewardPopup->OpenRewardPopup(_listDatas, _isShowCollectx2);
}

void MenuManager::SetRewardPpopup_Finished() {}

void MenuManager::CloseShopSucces() { Config::gameState = Config::GAME_STATE::PLAYING; }

void MenuManager::TouchParty() {
  ++countHack;
  // Exactly the seventh tap sets the flag; later taps only raise the count. Nothing in this class
  // switches hack mode off again.
  if (countHack == HACK_TAP_COUNT) Config::isHackMode = true;
}

void MenuManager::TouchResetScene() {
  tn::SceneManager& scenes = tn::Engine::Get().scenes();
  // The active scene's own name is passed back, so this reloads whichever scene is running.
  scenes.LoadScene(scenes.activeName());
}

void MenuManager::MissingPopup(const char* what) {
  std::fprintf(stderr, "Menu: the %s is not in this build yet\n", what);
}
