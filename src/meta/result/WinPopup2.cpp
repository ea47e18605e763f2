/*
 * Turns a won level into stars, coins and a way onward. ShowWinPopup does the bookkeeping at once
 * (star record, chest, balance) and hides the parts; ShowSequence then only reveals them step by
 * step. The x-reward runs from the button through the ad to ClaimxReward, whichever way the video
 * ends, and AfterClaim removes the offer and closes its row. Both routines end with OfferDecorate,
 * since either credit may be the one that pays for a room task.
 */
#include "meta/result/WinPopup2.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "ads/MobAdsNetwork.h"
#include "meta/common/CoinFlight.h"
#include "meta/common/Menu_CoinGroup.h"
#include "meta/common/NotificationPopup.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/Config.h"
#include "shell/KwUIButton.h"
#include "shell/KwUIView.h"
#include "shell/SceneTransition.h"
#include "shell/ScreenFader.h"
#include "shell/SoundManager.h"
#include "shell/kit/Widget.h"
#include "tile/GamePlayManager.h"

namespace {

// Gives null for an unset reference as well as for an object without the component, so callers
// need a single check.
KwUIButton* KitButton(const tn::Ref<tn::GameObject>& o) { return o ? o->GetComponent<KwUIButton>() : nullptr; }
tn::GameObject* ObjectOf(const tn::Ref<KwUIView>& v) { return v ? v->gameObject() : nullptr; }

}  // namespace

void WinPopup2::Awake() { instance = this; }

void WinPopup2::Start() {
  if (wired_) return;
  wired_ = true;
  if (popupReward) popupReward->ShowBehavior.onCallback_Completed.Subscribe([this] { PopupReward_ShowView_Finished(); });
}

void WinPopup2::OnDestroy() {
  // A popup created later may already have registered itself, so only the current owner clears the
  // pointer.
  if (instance == this) instance = nullptr;
  StopSlider();
  for (const tn::Ref<KwUIView>& v : {popupReward, popupAction}) {
    if (!v) continue;
    v->ShowBehavior.onCallback_Start.Clear();
    v->ShowBehavior.onCallback_Completed.Clear();
    v->HideBehavior.onCallback_Start.Clear();
    v->HideBehavior.onCallback_Completed.Clear();
  }
  for (const tn::Ref<tn::GameObject>& o : {btnClaim, btnClaimxReward, btnNextLevel, btnHome, btnDecorate}) {
    KwUIButton* b = KitButton(o);
    if (!b) continue;
    b->OnPointerClickCallBack_Start.Clear();
    b->OnPointerClickCallBack_Completed.Clear();
    b->OnPointerDownCallBack.Clear();
    b->OnPointerUpCallBack.Clear();
  }
}

void WinPopup2::ShowWinPopup(int _level, int _countStar, int _coinValue) {
  countStar = _countStar;
  // One to three stars pay 10 coins each, so 2 stars give 20. With another count coinValue stays
  // as it was.
  if (countStar >= 1 && countStar <= 3) coinValue = 10 * countStar;

  // The chest gains what this win adds to the record of the picked level.
  addStar = countStar - Config::LevelStar(Config::currSelectLevel);
  // The old record is read above, before this write. A record of 1 and a win with 3 stars give
  // addStar 2; reading afterwards would find the new record and give 0.
  Config::SetLevelStar(_level, countStar);
  Config::SetChestCountStar(Config::CoinSum(Config::GetChestCountStar(), addStar));

  // Credited in memory only: the controller stores the balance right after.
  if (txtClaimCoin) txtClaimCoin->text = "+" + std::to_string(coinValue);
  Config::currCoin = Config::CoinSum(Config::currCoin, coinValue);

  gameObject()->SetActive(true);
  Block(true);
  for (tn::GameObject* o : {ObjectOf(popupReward), btnClaim.get(), btnClaimxReward.get(), ObjectOf(popupAction),
                            btnNextLevel.get(), btnHome.get(), btnDecorate.get()})
    Widget::SetShown(o, false);
  // Back to "not offered", so that OfferDecorate asks decorateRoom again for this win.
  decorateScene_ = -1;
  for (const tn::Ref<tn::GameObject>& star : listStars) Widget::SetShown(star.get(), false);
  if (sliderReward) sliderReward->SetValue(0);
  StartRoutine(ShowSequence());
}

// The panel comes at 0.1 s and the first star at 0.5 s, with 0.1 s between stars. For three stars
// the x-reward button follows at 0.8 s, next level at 0.9 s and home at 1.0 s. Input opens
// together with the x-reward button.
tn::Routine WinPopup2::ShowSequence() {
  co_await tn::WaitRealtime(0.1f);
  Widget::ShowView(ObjectOf(popupReward));
  co_await tn::WaitRealtime(0.4f);
  for (int i = 0; i < countStar && i < 3; ++i) {
    if (i > 0) co_await tn::WaitRealtime(0.1f);
    if (SoundManager::instance) SoundManager::instance->PlaySound_Win();
    if (i < static_cast<int>(listStars.size())) Widget::ShowView(listStars[static_cast<size_t>(i)].get());
    // Grows with each star shown, even if its object is absent from listStars: 10, 20, then 30,
    // which equals coinValue for the same count.
    xReward = 10 * (i + 1);
  }
  co_await tn::WaitRealtime(0.1f);
  FlyCoins(coinValue);
  Widget::ShowView(btnClaimxReward.get());
  // Loops back and forth without end (-1), so it runs until StopSlider kills it on a claim or in
  // OnDestroy.
  if (sliderReward)
    Widget::SliderValue(*sliderReward, 1, 1).SetEase(tn::Ease::Linear).SetLoops(-1, tn::LoopType::Yoyo);
  Block(false);
  co_await tn::WaitRealtime(0.1f);
  Widget::ShowView(btnNextLevel.get());
  Block(false);
  co_await tn::WaitRealtime(0.1f);
  Widget::ShowView(btnHome.get());
  OfferDecorate();
}

void WinPopup2::FlyCoins(int amount) {
  if (amount <= 0 || !Menu_CoinGroup::instance) return;
  tn::GameObject* counter = Menu_CoinGroup::instance->gameObject();
  tn::GameObject* icon = counter->Find("Coin");
  tn::GameObject* from = ObjectOf(popupReward) ? ObjectOf(popupReward)->Find("Complete_CoinGroup/Coin") : nullptr;
  CoinFlight::Options o;
  // One icon per 5 coins within 4 to 10: 30 coins send 6 icons, while 10 coins would send 2 and
  // are raised to 4.
  o.count = std::clamp(amount / 5, 4, 10);
  CoinFlight::Fly(gameObject(), from, icon ? icon : counter, o);
}

void WinPopup2::OfferDecorate() {
  // An offer already made stands, so the second call after a claim does nothing then. A negative
  // scene number means no offer, and a later call may ask again with a larger balance.
  if (decorateScene_ >= 0 || !btnDecorate || !decorateRoom) return;
  decorateScene_ = decorateRoom(Config::currCoin);
  if (decorateScene_ < 0) return;
  // Home and Decorate share the row under the panel.
  if (btnHome) {
    // Home goes to the mirror position: with Decorate at x = 150 it slides to -150.
    const float x = btnDecorate->transform().rect().anchoredPosition.x;
    tn::DOAnchorPosX(btnHome->transform(), -x, 0.2f).SetEase(tn::Ease::OutQuad);
  }
  Widget::ShowView(btnDecorate.get());
}

void WinPopup2::TouchDecorate() {
  if (decorateScene_ < 0) return;
  Block(true);
  ScreenFader::Ensure();
  StartRoutine(SceneTransition(decorateScene_));
}

void WinPopup2::StopSlider() {
  if (sliderReward) Widget::KillTweens(*sliderReward);
}

void WinPopup2::Block(bool on) { Widget::SetShown(lockGroup.get(), on); }

void WinPopup2::TouchClaimxReward_Start() {
  Block(true);
  StopSlider();
}

void WinPopup2::TouchClaimxReward() {
  Block(true);
  StopSlider();
  MobAdsNetwork* ads = MobAdsNetwork::instance;
  if (ads && ads->IsRewardedAdReady()) {
    // The video may end after the popup is gone, so each callback tests its Ref before calling
    // into the object.
    ads->ShowRewardedAd([this, self = tn::Ref<WinPopup2>(this)] { if (self) Complete(); },
                        [this, self = tn::Ref<WinPopup2>(this)] { if (self) Fail(); });
    return;
  }
  Block(false);
  NotificationPopup::Notify("No Video Available!");
}

void WinPopup2::Complete() {
  isDouble = true;
  ClaimxReward();
}

void WinPopup2::Fail() { ClaimxReward(); }

void WinPopup2::ClaimxReward() {
  // One credit per popup, however the video ends.
  if (claimed_) return;
  claimed_ = true;
  // ShowWinPopup has already raised currCoin by coinValue, so this comes on top of the first
  // credit.
  Config::SetCoin(Config::CoinSum(Config::currCoin, xReward));
  FlyCoins(xReward);
  StartRoutine(AfterClaim());
}

tn::Routine WinPopup2::AfterClaim() {
  co_await tn::WaitRealtime(0.2f);
  Block(false);
  Widget::SetShown(btnClaimxReward.get(), false);
  if (sliderReward) Widget::SetShown(sliderReward->gameObject(), false);
  CloseClaimGap();
  // The doubled coins may pay a room task that the first ones did not.
  OfferDecorate();
}

// The panel keeps its top and gives up the x-reward's row: what stood under the offer
// rises into its place and the panel's bottom follows.
void WinPopup2::CloseClaimGap() {
  tn::GameObject* panel = ObjectOf(popupReward);
  if (!panel || !btnClaimxReward || !btnNextLevel) return;
  const float claimY = btnClaimxReward->transform().rect().anchoredPosition.y;
  // Suppose the offer is at y = -100 and next level at -220, which makes the gap 120. The panel
  // loses 120 in height and moves up 60, which holds its top in place if its pivot is central.
  const float gap = claimY - btnNextLevel->transform().rect().anchoredPosition.y;
  if (gap <= 0) return;
  constexpr float kTime = 0.25f;
  tn::RectLayout& r = panel->transform().rect();
  tn::DOAnchorPosY(panel->transform(), r.anchoredPosition.y + gap / 2, kTime).SetEase(tn::Ease::OutQuad);
  tn::DOSizeDelta(panel->transform(), {r.sizeDelta.x, r.sizeDelta.y - gap}, kTime).SetEase(tn::Ease::OutQuad);
  for (tn::GameObject* c : panel->children()) {
    const float y = c->transform().rect().anchoredPosition.y;
    // Children move against the panel's own shift. With a gap of 120, next level goes from -220 to
    // -160 in the panel, and the panel's rise of 60 brings it to the offer's old height. Those
    // above get -60 and so appear to stand still. The margin of 1 counts objects level with the
    // offer as not below it.
    tn::DOAnchorPosY(c->transform(), y < claimY - 1 ? y + gap / 2 : y - gap / 2, kTime).SetEase(tn::Ease::OutQuad);
  }
}

void WinPopup2::TouchNextLevel() {
  Block(true);
  if (GamePlayManager::instance) GamePlayManager::instance->SetNextGame();
}

void WinPopup2::TouchHome() {
  Block(true);
  // Until the scene exists, the popup stays usable.
  if (!tn::Engine::Get().scenes().LoadScene("Menu")) Block(false);
}
