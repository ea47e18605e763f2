/*
 * Runs the prize wheel from opening to payout. OpenSpinPopup shuffles the prizes onto the slots
 * and reveals the panel step by step; a coin payment or a finished video then leads to Spin, which
 * picks the slot and saves the result before the wheel moves. The tween only acts out that
 * decision, and SpinEnd hands the prize on. While isSpin is set, opening and both spin buttons do
 * nothing, because indexResult and listSpinDatas must stay matched until the wheel stops.
 */
#include "meta/spin/SpinPopup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ads/MobAdsNetwork.h"
#include "meta/common/NotificationPopup.h"
#include "meta/common/RewardPopup.h"
#include "meta/spin/RandomExtension.h"
#include "meta/spin/SpinItem.h"
#include "platform/Engine.h"
#include "platform/PrefabRegistry.h"
#include "platform/Random.h"
#include "platform/tween/DOTo.h"
#include "shell/Config.h"
#include "shell/KwUIView.h"
#include "shell/SoundManager.h"
#include "shell/kit/Widget.h"
#include "tile/GamePlayManager.h"

namespace {

constexpr float kSlotDegrees = 45;
constexpr float kTurnDegrees = 1800;  // five full turns before the slot
constexpr float kSpinSeconds = 5;

// Brings an angle into one turn, from 0 up to 360. fmod keeps the sign, so negative results need
// the extra turn: -1755 gives -315, then 45.
float Normalized(float deg) {
  float a = std::fmod(deg, 360.0f);
  return a < 0 ? a + 360.0f : a;
}

SoundManager* Sound() { return SoundManager::instance; }

}  // namespace

void SpinPopup::Awake() { instance = this; }

void SpinPopup::OnDestroy() {
  turn_.Kill();
  Config::OnChangeSpin_LastTime.Unsubscribe(spinTimeToken_);
  if (instance == this) instance = nullptr;
}

void SpinPopup::Start() { Wire(); }

void SpinPopup::Wire() {
  // Start and OpenSpinPopup both call this, and only the first call subscribes.
  if (wired_) return;
  wired_ = true;
  // Any spin (a coin spin too) restarts the day's wait: the open wheel's free spin
  // must follow at once, or a second spin would be free.
  spinTimeToken_ = Config::OnChangeSpin_LastTime.Subscribe([this] {
    // A closed wheel can be skipped, since OpenSpinPopup sets the button again.
    if (gameObject()->activeSelf()) Widget::SetInteractable(btnWatchAds.get(), FreeSpinReady());
  });
  if (KwUIView* v = popup ? popup->GetComponent<KwUIView>() : nullptr)
    v->HideBehavior.onCallback_Completed.Subscribe([this] { HidePopup_Finished(); });
}

int64_t SpinPopup::NextFreeSpinTime() {
  int64_t now = Config::GetTimeStamp();
  if (Config::GetSpinLastTime() > now) {
    std::fprintf(stderr, "tilenest: the last spin is stored as later than now; the free-spin wait starts again\n");
    Config::SetSpin_LastTime();
  }
  // Read again here because the branch above may have replaced the stored time.
  return Config::GetSpinLastTime() + Config::TIME_SPIN;
}

bool SpinPopup::FreeSpinReady() { return NextFreeSpinTime() < Config::GetTimeStamp(); }

void SpinPopup::OpenSpinPopup() {
  // Reshuffling under a turning wheel would hand out another slot's prize.
  if (isSpin) return;
  gameObject()->SetActive(true);
  // The wheel may be opened before its Start has run, and the hide callback must be in place by
  // the time it closes.
  Wire();
  if (Sound()) Sound()->PlaySound_Popup();
  Widget::SetShown(lockGroup.get(), false);
  for (tn::GameObject* o : {popup.get(), btnWatchAds.get(), btnCoin.get(), btnClose.get()})
    Widget::SetShown(o, false);
  for (auto& anchor : listItemsPos) Widget::SetShown(anchor.get(), false);
  Widget::SetInteractable(btnWatchAds.get(), FreeSpinReady());
  LayOutPrizes();
  // Stops a reveal left from an earlier opening, which would otherwise show parts out of step with
  // the new one.
  StopAllRoutines();
  StartRoutine(ShowSequence());
}

const std::string& SpinPopup::TemplateOf(Config::SHOPITEM type) const {
  switch (type) {
    case Config::SHOPITEM::UNDO: return itemUndo;
    case Config::SHOPITEM::SUGGEST: return itemSuggest;
    case Config::SHOPITEM::SHUFFLE: return itemShuffle;
    // Any type without a label of its own uses the coin label.
    default: return itemCoin;
  }
}

void SpinPopup::LayOutPrizes() {
  for (auto& anchor : listItemsPos) {
    if (!anchor) continue;
    for (tn::GameObject* label : anchor->children()) tn::GameObject::Destroy(label);
  }
  // Draws from a copy, so the pool in listDatas stays whole for the next opening. Each drawn entry
  // is removed: with 8 entries the first index is 0 to 7, the next 0 to 6, and no entry lands on
  // two slots.
  std::vector<ConfigItemShopData> rest = listDatas;
  listSpinDatas.clear();
  tn::Random& random = tn::Engine::Get().random();
  while (!rest.empty()) {
    int j = random.Range(0, static_cast<int>(rest.size()));
    listSpinDatas.push_back(rest[static_cast<size_t>(j)]);
    rest.erase(rest.begin() + j);
  }
  // A pool smaller than the slots leaves the last slots empty rather than failing.
  size_t slots = std::min(listItemsPos.size(), listSpinDatas.size());
  for (size_t k = 0; k < slots; ++k) {
    tn::GameObject* label = tn::PrefabRegistry::Instantiate(TemplateOf(listSpinDatas[k].shopItemType),
                                                            listItemsPos[k].get());
    if (auto* item = label ? label->GetComponent<SpinItem>() : nullptr) item->InitSpinItem(listSpinDatas[k]);
  }
}

tn::Routine SpinPopup::ShowSequence() {
  co_await tn::WaitRealtime(0.1f);
  Widget::ShowView(popup.get());
  co_await tn::WaitRealtime(0.4f);
  // Steps run from 0.5 s to 1.3 s. A missing anchor shows nothing but still takes its 0.1 s, so
  // the buttons after the loop keep their times of 1.5, 1.7 and 2.0 s.
  for (size_t k = 0; k <= 8; ++k) {
    if (k > 0) co_await tn::WaitRealtime(0.1f);
    if (k >= listItemsPos.size() || !listItemsPos[k]) continue;
    if (Sound()) Sound()->PlaySound_WinStarPop();
    Widget::ShowView(listItemsPos[k].get());
  }
  // The last slot step ran at 1.3 s.
  co_await tn::WaitRealtime(0.2f);
  Widget::ShowView(btnWatchAds.get());
  co_await tn::WaitRealtime(0.2f);
  Widget::ShowView(btnCoin.get());
  co_await tn::WaitRealtime(0.3f);
  Widget::ShowView(btnClose.get());
}

void SpinPopup::TouchSpinCoin() {
  if (isSpin) return;
  // A balance equal to the price is enough. The isSpin test comes earlier, so a tap during a turn
  // costs nothing.
  if (Config::currCoin < Config::SPIN_PRICE) {
    NotificationPopup::Notify("Not enough Coin!");
    if (openShopCoin)
      openShopCoin();
    else if (GamePlayManager::instance)
      GamePlayManager::instance->OpenShopPopup();
    return;
  }
  Config::SetCoin(Config::currCoin - Config::SPIN_PRICE);
  Spin();
}

void SpinPopup::TouchWatchAds() {
  if (isSpin) return;
  Widget::SetInteractable(btnWatchAds.get(), false);
  // Keeps input off the wheel until Complete or Fail lifts the lock.
  Widget::SetShown(lockGroup.get(), true);
  tn::Ref<SpinPopup> self(this);
  if (!MobAdsNetwork::instance) {
    Fail();
    return;
  }
  MobAdsNetwork::instance->ShowRewardedAd([self] { if (self) self->Complete(); },
                                          [self] { if (self) self->Fail(); });
}

void SpinPopup::Complete() {
  Widget::SetShown(lockGroup.get(), false);
  Spin();
}

void SpinPopup::Fail() { Widget::SetShown(lockGroup.get(), false); }

void SpinPopup::Spin() {
  if (isSpin || !spinObj) return;
  // Picks are 1-based and used directly as slot numbers. With weights starting 10, 20, a draw of
  // 25 falls between 10 and 30, so the pick is 2 and the wheel stops on slot 2.
  indexResult = SlotOfPick(RandomExtension::RandomPercentage(listPercents));
  // The price, the spin's time and its prize are saved in this one frame: a run that
  // stops while the wheel turns loses nothing it paid for, nor spins twice for free.
  Config::SetSpin_LastTime();
  // A slot that got no prize from a short pool has nothing to keep.
  if (indexResult >= 0 && static_cast<size_t>(indexResult) < listSpinDatas.size())
    Config::KeepSpinPrize(listSpinDatas[static_cast<size_t>(indexResult)]);
  Widget::SetShown(lockGroup.get(), true);
  isSpin = true;
  tn::Transform& t = spinObj->transform();
  // Start from the wheel's angle within one turn, so every spin makes the full turns.
  t.SetLocalRotation(Normalized(t.localRotation()));
  // Starts from the slot now under the pointer, so Update stays silent until the first border is
  // crossed.
  rotateSoundIndex = static_cast<int>(t.localRotation() / kSlotDegrees);
  // The five turns taken off do not change where the wheel rests: slot 3 gives 135 - 1800 = -1665,
  // which is 135 within one turn. From a start at 90 the wheel travels 1755 degrees.
  float end = kSlotDegrees * static_cast<float>(indexResult) - kTurnDegrees;
  tn::Ref<SpinPopup> self(this);
  turn_ = tn::DOTo([&t] { return t.localRotation(); }, [&t](float z) { t.SetLocalRotation(z); }, end, kSpinSeconds)
              .SetEase(tn::Ease::InOutExpo)
              .SetTarget(&t, std::weak_ptr<tn::Life>(spinObj->Life()))
              .OnComplete([self] { if (self) self->SpinEnd(); });
}

void SpinPopup::Update() {
  if (!isSpin || !spinObj) return;
  int s = static_cast<int>(std::floor(Normalized(spinObj->transform().localRotation()) / kSlotDegrees));
  // One sound per change of slot: going from 100 to 89 degrees moves the index from 2 to 1.
  // Several borders crossed within one frame still give a single sound.
  if (s == rotateSoundIndex) return;
  rotateSoundIndex = s;
  if (Sound()) Sound()->PlaySound_Spin();
}

void SpinPopup::SpinEnd() {
  // Cleared before the prize is handed on, so whatever receives it can open the wheel again.
  isSpin = false;
  Widget::SetShown(lockGroup.get(), false);
  // Stays empty when the slot holds no prize; the receiver is called all the same.
  std::vector<ConfigItemShopData> won;
  if (indexResult >= 0 && static_cast<size_t>(indexResult) < listSpinDatas.size())
    won.push_back(listSpinDatas[static_cast<size_t>(indexResult)]);
  if (openRewardPopup)
    openRewardPopup(won, true);
  else if (GamePlayManager::instance)
    GamePlayManager::instance->OpenRewardPopup(won, true);
  else if (RewardPopup::instance)
    RewardPopup::instance->OpenRewardPopup(won, true);
  else
    std::fprintf(stderr, "tilenest: the spin wheel has no reward popup to hand its prize to\n");
}

void SpinPopup::TouchClose() {
  // The lock stays up after the panel has hidden; the next OpenSpinPopup takes it down.
  Widget::SetShown(lockGroup.get(), true);
  Widget::HideView(popup.get());
}

void SpinPopup::HidePopup_Finished() {
  if (closeShopSucces)
    closeShopSucces();
  else if (GamePlayManager::instance)
    GamePlayManager::instance->CloseShopSucces();
  else
    Config::gameState = Config::GAME_STATE::PLAYING;
  // Deactivated only after the close has been reported.
  gameObject()->SetActive(false);
}
