/*
 * Draws the coin amount at start and again on each change event. Both paths end in ShowCoin, which
 * asks AmountShown for the number, so a subclass can show a different amount.
 */
#include "meta/common/CoinDisplay.h"

#include <cstdio>
#include <string>

#include "platform/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Text.h"
#include "shell/Config.h"

void CoinDisplay::Start() {
  SetInstance(true);
  token_ = Config::OnChangeCoin.Subscribe([this](int v) { OnChangeCoin(v); });
  subscribed_ = true;
  ShowCoin();
}

void CoinDisplay::OnDestroy() {
  // A display destroyed before its first frame has no subscription to give back.
  if (subscribed_) Config::OnChangeCoin.Unsubscribe(token_);
  subscribed_ = false;
  SetInstance(false);
}

int CoinDisplay::AmountShown() const { return Config::currCoin; }

// The value passed in is ignored, so that an override of AmountShown also decides what a change
// shows.
void CoinDisplay::OnChangeCoin(int coinValue) { ShowCoin(); }

void CoinDisplay::ShowCoin() {
  tn::Text* label = txtCoin.get();
  if (!label) return;
  tn::Transform& t = label->transform();
  // A change during the punch starts it again from the resting size.
  tn::DOKill(t);
  label->text = std::to_string(AmountShown());
  t.SetLocalScale(1.0f);
  // Three punches of 0.2 s each, 0.6 s in all.
  tn::DOPunchScale(t, {0.3f, 0.3f, 0.3f}, 0.2f, 10, 2)
      .SetEase(tn::Ease::InOutBack)
      .SetRelative()
      .SetLoops(3, tn::LoopType::Restart);
}

void CoinDisplay::TouchAddCoin() {
  if (openShop) {
    openShop();
    return;
  }
  std::fprintf(stderr, "%s: this scene has no shop to open\n", name().c_str());
}
