// The reward half of the room's coin service: the coin flight, the rising amount text
// and its fade-outs.
#include <cstdio>
#include <string>

#include "meta/common/CoinGroup.h"
#include "platform/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/tween/DOVirtual.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "room/rewards/CoinCollectionSystem.h"
#include "room/rewards/RewardedVideoScript.h"
#include "room/core/RoomMath.h"
#include "shell/GameManager1.h"
#include "shell/SoundManager.h"
#include "shell/kit/Widget.h"

namespace {

constexpr tn::Color kGain{0.13333334f, 0.6901961f, 0.07450981f, 1};
constexpr tn::Color kLoss{0.5686275f, 0.007843138f, 0.007843138f, 1};
// The reward flight always moves this many coins, whatever the amount.
constexpr size_t kFlightCoins = 8;

// Pairs with PutAt: both use the anchored position for a UI object and the local position
// otherwise, so a place read here can be written back there.
tn::Vec3 Rest(const tn::Transform& t) {
  if (const tn::RectLayout* r = t.rectOrNull()) return {r->anchoredPosition.x, r->anchoredPosition.y, 0};
  return t.localPosition();
}

void PutAt(tn::Transform& t, tn::Vec3 p) {
  if (t.IsRect()) t.rect().anchoredPosition = {p.x, p.y};
  else t.SetLocalPosition(p);
}

}  // namespace

void CoinCollectionSystem::TakeRestPlaces() {
  if (tn::GameObject* text = amountAddOrSubractText.get()) previousPosition = Rest(text->transform());
  coinPositions.clear();
  // An empty slot still gets an entry, so coinPositions[i] keeps matching rewardCoins[i].
  for (auto& c : rewardCoins) coinPositions.push_back(c ? Rest(c->transform()) : tn::Vec3{});
}

void CoinCollectionSystem::ShowOnDisplay(int amount, bool isAdded) {
  isAdding = isAdded;
  if (!isAdded) {
    JustAddOrSubractCoin(amount, false, false);
    return;
  }
  tn::GameObject* panel = rewardedCoinParent.get();
  if (!panel || rewardCoins.size() < kFlightCoins) {
    // Without its coins the flight cannot play; the reward itself still counts.
    std::fprintf(stderr, "tilenest: the room reward flight needs %zu coins; showing the amount only\n", kFlightCoins);
    JustAddOrSubractCoin(amount, isAdding, false);
    return;
  }
  const float d = GameManager1::gameSpeed;
  panel->SetActive(true);
  tn::Ref<CoinCollectionSystem> self(this);
  tn::Ref<tn::GameObject> keep(panel);
  // Two steps of d seconds each, to 0.7 and then 0.6, come before the first coin flies. The
  // callbacks test their Refs because the scene may go in between.
  tn::DOScale(panel->transform(), 0.7f, d).OnComplete([self, keep, d, amount] {
    if (!self || !keep) return;
    tn::DOScale(keep->transform(), 0.6f, d).OnComplete([self, amount] {
      if (self) self->FlyCoin(0, amount);
    });
  });
}

// Flies one coin and starts the next from its completion callback, so they go one at a time. At k
// = 7, 7 + 1 is no longer below 8, so the panel and coins are reset and the amount is passed on.
// At the default 0.15 s a coin, the eight take 1.2 s.
void CoinCollectionSystem::FlyCoin(size_t k, int amount) {
  tn::GameObject* coin = k < rewardCoins.size() ? rewardCoins[k].get() : nullptr;
  tn::GameObject* label = coinTextObject.get();
  tn::Ref<CoinCollectionSystem> self(this);
  auto next = [self, k, amount] {
    if (!self) return;
    if (k + 1 < kFlightCoins) self->FlyCoin(k + 1, amount);
    else {
      if (tn::GameObject* p = self->rewardedCoinParent.get()) p->transform().SetLocalScale(0);
      for (size_t i = 0; i < self->rewardCoins.size(); ++i) {
        tn::GameObject* c = self->rewardCoins[i].get();
        if (!c) continue;
        if (i < self->coinPositions.size()) PutAt(c->transform(), self->coinPositions[i]);
        c->transform().SetLocalScale(1);
      }
      self->JustAddOrSubractCoin(amount, self->isAdding, false);
    }
  };
  const float s = coinAnimationSpeed;
  if (!coin || !label) {
    // A missing coin still takes its turn, so the reward arrives.
    tn::DOVirtual::DelayedCall(s, next).SetTarget(this);
    return;
  }
  tn::DOScale(coin->transform(), 0.0f, s);
  // To where the label stands on screen: the coin and the label live in different
  // canvases, whose own coordinates do not meet.
  const tn::Vec2 home = coin->transform().rect().anchoredPosition;
  // Moves the coin onto the label just to read that spot in the coin's own anchored coordinates,
  // then puts it back so the tween starts from home.
  Widget::PlaceAt(coin, Widget::ScreenPoint(label));
  const tn::Vec2 to = coin->transform().rect().anchoredPosition;
  coin->transform().rect().anchoredPosition = home;
  tn::DOAnchorPos(coin->transform(), to, s).OnComplete(next);
}

// Queues the amount first and pays it only when the text has risen. If a second call cuts the
// first text short, the first amount is still in pending_: +5 followed by +10 leaves two entries,
// and the second text's settle pays 15.
void CoinCollectionSystem::JustAddOrSubractCoin(int amount, bool choice, bool singleCoin) {
  const float d = GameManager1::gameSpeed;
  if (SoundManager* s = SoundManager::instance) s->PlaySound_Win();
  tn::Ref<CoinCollectionSystem> self(this);
  pending_.push_back({amount, choice});
  // Pays, then leaves the text readable for 0.25 s before fading it. A single coin passes false to
  // FadeText, as its tap never took the lock.
  auto settle = [self, singleCoin] {
    if (!self) return;
    self->SettlePending();
    tn::DOVirtual::DelayedCall(0.25f, [self, singleCoin] {
      if (self) self->FadeText(!singleCoin);
    }).SetTarget(self.get());
  };
  tn::GameObject* o = amountAddOrSubractText.get();
  tn::Text* text = o ? o->GetComponent<tn::Text>() : nullptr;
  if (!text) {
    // With no label to animate, a timer of the same length still leads to the payment and the fade
    // step.
    tn::DOVirtual::DelayedCall(d, settle).SetTarget(this);
    return;
  }
  tn::Transform& t = o->transform();
  tn::DOKill(t);
  tn::DOKill(*text);
  // A text stopped midway would otherwise start its next rise from there.
  PutAt(t, previousPosition);
  text->text = (choice ? "+ " : "- ") + std::to_string(amount);
  tn::Color c = choice ? kGain : kLoss;
  c.a = 0;
  text->color = c;
  o->SetActive(true);
  tn::DOFade(*text, 1, d);
  if (t.IsRect()) tn::DOAnchorPos(t, {previousPosition.x, previousPosition.y + 50}, d).OnComplete(settle);
  else tn::DOLocalMove(t, {previousPosition.x, previousPosition.y + 50, 0}, d).OnComplete(settle);
}

// Pays the queue in order, then stores and redraws once: 50 with +20 and -5 queued becomes 65.
// Clearing the queue means a second call, such as the one from OnDestroy, pays nothing twice.
void CoinCollectionSystem::SettlePending() {
  if (pending_.empty()) return;
  for (const Pending& p : pending_) {
    if (p.add) AddCoins(p.amount);
    else SubtractCoins(p.amount);
  }
  pending_.clear();
  tn::Engine::Get().prefs().SetInt("CurrentCoinAmount", currentCoin);
  if (CoinGroup* g = CoinGroup::instance) g->ShowCoin();
  ShowRoomBalance();
}

void CoinCollectionSystem::FadeOutText() { FadeText(true); }

void CoinCollectionSystem::NewFadeOutText() { FadeText(false); }

// Puts the text back at its rest place once it is invisible. With releaseLock it also frees the
// controls and the pause taken by the video button, which makes it the last step of that reward.
void CoinCollectionSystem::FadeText(bool releaseLock) {
  tn::Ref<CoinCollectionSystem> self(this);
  auto done = [self, releaseLock] {
    if (!self) return;
    if (tn::GameObject* o = self->amountAddOrSubractText.get()) PutAt(o->transform(), self->previousPosition);
    if (!releaseLock) return;
    if (RewardedVideoScript* r = self->rewardScript.get()) r->ReleaseLock();
    GameManager1::gamePaused = false;
  };
  tn::GameObject* o = amountAddOrSubractText.get();
  tn::Text* text = o ? o->GetComponent<tn::Text>() : nullptr;
  if (!text) {
    tn::DOVirtual::DelayedCall(GameManager1::gameSpeed, done).SetTarget(this);
    return;
  }
  tn::DOFade(*text, 0, GameManager1::gameSpeed).OnComplete(done);
}
