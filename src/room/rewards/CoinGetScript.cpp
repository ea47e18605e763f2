/*
 * Flies a tapped coin to the balance label while shrinking it to nothing, then passes its amount
 * to CoinCollectionSystem and hides the object. Taps are ignored while the game is paused.
 */
#include "room/rewards/CoinGetScript.h"

#include <vector>

#include "platform/tween/TransformTweens.h"
#include "platform/ui/SpriteRenderer.h"
#include "room/rewards/CoinCollectionSystem.h"
#include "shell/GameManager1.h"

void CoinGetScript::OnMouseDown() {
  // One flight per coin: a second tap while it flies would pay twice.
  if (GameManager1::gamePaused || flying_) return;
  flying_ = true;
  std::vector<tn::SpriteRenderer*> sprites;
  gameObject()->GetComponentsInChildren<tn::SpriteRenderer>(sprites, true);
  for (tn::SpriteRenderer* s : sprites) s->sortingLayerName = "UI_Layer";
  tn::Transform& t = transform();
  const tn::Vec3 home = t.position();
  const tn::GameObject* target = coinObject.get();
  // Without a target the coin shrinks where it lies and still pays.
  const tn::Vec3 to = target ? target->transform().position() : home;
  const float d = GameManager1::gameSpeed;
  tn::Ref<CoinGetScript> self(this);
  tn::DOScale(t, 0.0f, d);
  tn::DOMove(t, to, d).OnComplete([self, home, amount = coinAmount] {
    if (!self) return;
    self->transform().SetPosition(home);
    // The last true marks a single coin, so the fade leaves the pause and button lock alone.
    if (CoinCollectionSystem* coins = CoinCollectionSystem::instance) coins->JustAddOrSubractCoin(amount, true, true);
    self->gameObject()->SetActive(false);
  });
}
