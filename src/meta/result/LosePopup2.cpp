/*
 * Leads the player from a lost game to a revive, a restart or the menu. ShowLosePopup starts with
 * the continue panel, or goes straight to the restart panel when _isRevive is true. Paying with a
 * video or with coins ends in Revive, while declining just hides the continue panel. The hide
 * callback then reads rewardAction to choose between showing the restart panel and switching the
 * object off. Block raises and lowers one lock shared by both panels.
 */
#include "meta/result/LosePopup2.h"

#include "ads/MobAdsNetwork.h"
#include "meta/common/NotificationPopup.h"
#include "platform/Engine.h"
#include "shell/Config.h"
#include "shell/KwUIView.h"
#include "shell/SoundManager.h"
#include "shell/kit/Widget.h"
#include "tile/GameLevelManager.h"
#include "tile/GamePlayManager.h"

namespace {

// Turns an unset view into a null object, so that panels can stand in the same lists and calls as
// the plain button objects.
tn::GameObject* ObjectOf(const tn::Ref<KwUIView>& v) { return v ? v->gameObject() : nullptr; }

}  // namespace

void LosePopup2::Awake() { instance = this; }

void LosePopup2::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void LosePopup2::Start() {
  if (wired_) return;
  wired_ = true;
  if (popupReward) popupReward->HideBehavior.onCallback_Completed.Subscribe([this] { PopupReward_HideView_Finished(); });
}

void LosePopup2::Block(bool on) { Widget::SetShown(lockGroup.get(), on); }

void LosePopup2::ShowLosePopup(int _level, bool _isRevive) {
  if (SoundManager::instance) SoundManager::instance->PlaySound_GameOver();
  isRevive = _isRevive;
  // CLOSE is the starting value, so a panel that hides without a revive leads on to the restart
  // panel, even after an earlier showing ended in REVIVE.
  rewardAction = REWARD_ACTION::CLOSE;
  gameObject()->SetActive(true);
  // The lock stays up until the chosen sequence has shown its first buttons and lowers it.
  Block(true);
  for (tn::GameObject* o : {ObjectOf(popupReward), btnContinue_Video.get(), btnContinue_Coin.get(), btnNoThanks.get(),
                            ObjectOf(popupAction), btnRestart.get(), btnHome.get()})
    Widget::SetShown(o, false);
  StartRoutine(isRevive ? ActionSequence() : ContinueSequence());
}

tn::Routine LosePopup2::ContinueSequence() {
  co_await tn::WaitRealtime(0.1f);
  Widget::ShowView(ObjectOf(popupReward));
  co_await tn::WaitRealtime(0.1f);
  // The video offer depends on the daily free revive, which Complete records after a video has
  // been watched.
  if (Config::CheckDaily_FreeRevive()) Widget::ShowView(btnContinue_Video.get());
  co_await tn::WaitRealtime(0.1f);
  Widget::ShowView(btnContinue_Coin.get());
  // The offers can be used from about 0.3 seconds on. The decline button follows 2.5 seconds
  // later, at about 2.8.
  Block(false);
  co_await tn::WaitRealtime(2.5f);
  Widget::ShowView(btnNoThanks.get());
}

tn::Routine LosePopup2::ActionSequence() {
  Block(true);
  Widget::ShowView(ObjectOf(popupAction));
  co_await tn::WaitRealtime(0.1f);
  Widget::ShowView(btnRestart.get());
  Block(false);
  co_await tn::WaitRealtime(0.1f);
  Widget::ShowView(btnHome.get());
}

void LosePopup2::TouchContinue_Video() {
  Block(true);
  MobAdsNetwork* ads = MobAdsNetwork::instance;
  if (ads && ads->IsRewardedAdReady()) {
    // The ad may finish after this popup has been destroyed, so the callbacks hold a Ref and test
    // it instead of using a bare this pointer. The lock stays up meanwhile: Fail lowers it, and
    // Complete leaves it up while the panel hides.
    tn::Ref<LosePopup2> self(this);
    ads->ShowRewardedAd([self] { if (self) self->Complete(); }, [self] { if (self) self->Fail(); });
    return;
  }
  Block(false);
  NotificationPopup::Notify("No Video Available!");
}

void LosePopup2::Complete() {
  Revive();
  Config::SetDaily_FreeRevive();
}

void LosePopup2::Fail() {
  Block(false);
  NotificationPopup::Notify("Revive Fail!");
}

void LosePopup2::TouchContinue_Coin() {
  // Holding exactly the price is enough and leaves 0 coins. With less, the shop opens and this
  // panel stays unlocked behind it, so the player can come back and pay.
  if (Config::currCoin < Config::PRICE_COIN_REVIVE) {
    if (GamePlayManager::instance) GamePlayManager::instance->OpenShopPopup();
    return;
  }
  // The panel is on its way out: a second tap must not pay twice.
  if (popupReward && popupReward->IsHiding()) return;
  Config::SetCoin(Config::currCoin - Config::PRICE_COIN_REVIVE);
  Block(true);
  Revive();
}

void LosePopup2::Revive() {
  // Set before the hide starts, because the hide callback reads it; with CLOSE still in place, the
  // restart panel would appear after a successful revive.
  rewardAction = REWARD_ACTION::REVIVE;
  Widget::HideView(ObjectOf(popupReward));
  if (GameLevelManager::instance) GameLevelManager::instance->Revive();
  if (GamePlayManager::instance) GamePlayManager::instance->SetRevive_Success();
}

void LosePopup2::TouchNoThank() {
  Block(true);
  rewardAction = REWARD_ACTION::CLOSE;
  Widget::HideView(ObjectOf(popupReward));
}

void LosePopup2::PopupReward_HideView_Finished() {
  if (rewardAction == REWARD_ACTION::CLOSE) {
    // The object stays active on this path, since it still has to run the routine and show the
    // restart panel.
    StartRoutine(ActionSequence());
    return;
  }
  gameObject()->SetActive(false);
}

void LosePopup2::TouchRestart() {
  // Nothing lowers the lock again on this path, so one press starts one replay.
  Block(true);
  if (GamePlayManager::instance) GamePlayManager::instance->SetReplayGame();
}

void LosePopup2::TouchHome() {
  Block(true);
  // Until the scene exists, the popup stays usable.
  if (!tn::Engine::Get().scenes().LoadScene("Menu")) Block(false);
}
