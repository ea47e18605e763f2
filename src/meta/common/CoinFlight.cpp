/*
 * Creates coin images around a start point and tweens each to the end point, one starting after
 * another. The coins share a counter, and the one that brings it to zero runs the callback.
 */
#include "meta/common/CoinFlight.h"

#include <cmath>
#include <memory>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "shell/kit/Widget.h"

namespace CoinFlight {

void Fly(tn::GameObject* host, tn::GameObject* from, tn::GameObject* to, const Options& o, std::function<void()> landed) {
  if (!host || !from || !to || o.count <= 0) return;
  const tn::Vec2 start = Widget::ScreenPoint(from), end = Widget::ScreenPoint(to);
  // The counter and the callback are shared because the tweens finish long after Fly has returned.
  auto left = std::make_shared<int>(o.count);
  auto done = std::make_shared<std::function<void()>>(std::move(landed));
  for (int i = 0; i < o.count; ++i) {
    tn::GameObject* coin = tn::GameObject::Create("FlyingCoin", host);
    coin->transform().rect().sizeDelta = {o.size, o.size};
    auto* img = coin->AddComponent<tn::Image>();
    img->sprite = o.sprite;
    img->raycastTarget = false;
    // The coin is put on the target first only to read that point as an anchored position, which
    // the tween needs; it moves to its start before Fly returns.
    Widget::PlaceAt(coin, end);
    const tn::Vec2 to2 = coin->transform().rect().anchoredPosition;
    // A fixed ring of spread, so every flight looks the same and tests see no chance.
    const float a = static_cast<float>(i) * 2.4f;
    Widget::PlaceAt(coin, {start.x + std::cos(a) * o.scatter * 0.5f, start.y + std::sin(a) * o.scatter * 0.5f});
    coin->transform().SetLocalScale(0.6f);
    // With the default options the eighth coin waits 7 * 0.06 = 0.42 s and lands at 0.92 s.
    const float delay = o.stagger * static_cast<float>(i);
    tn::DOScale(coin->transform(), 1.0f, 0.15f).SetDelay(delay);
    tn::DOAnchorPos(coin->transform(), to2, o.duration).SetDelay(delay).SetEase(tn::Ease::InQuad).OnComplete(
        [coin, left, done] {
          tn::GameObject::Destroy(coin);
          if (--*left == 0 && *done) (*done)();
        });
  }
}

}  // namespace CoinFlight
