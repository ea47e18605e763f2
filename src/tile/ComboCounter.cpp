/*
 * Counts matches by the time between them and drives the label that shows the count. OnMatch gets
 * the new count from Next; from two on, ShowLabel styles the label, has PlaceLabel fit it under
 * the board and schedules its hiding. The stored count is not cleared when the window passes: Next
 * and combo() compare times instead, so no update per frame is needed.
 */
#include "tile/ComboCounter.h"

#include <algorithm>
#include <string>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SnapshotRegistry.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWalker.h"
#include "tile/GameLevelManager.h"
#include "tile/ItemTile.h"
#include "tile/TileSprites.h"
#include "shell/kit/Widget.h"

namespace {
double Now() { return tn::Engine::Get().time().time(); }
}  // namespace

void ComboCounter::Awake() {
  instance = this;
  tn::SnapshotRegistry::Set("combo", [](nlohmann::json& game) {
    if (instance) game["combo"] = instance->combo();
  });
}

void ComboCounter::Start() {
  // Leaves the label up if two matches were already counted before Start ran.
  if (count_ < 2) Widget::SetShown(label.get(), false);
}

void ComboCounter::OnDestroy() {
  // A newer counter may have taken over the instance and the snapshot entry; the old one must
  // leave both alone.
  if (instance != this) return;
  instance = nullptr;
  tn::SnapshotRegistry::Remove("combo");
}

int ComboCounter::Next(int count, double last, double now) {
  // A gap of exactly kWindow still continues: count 2 at 10 s becomes 3 at 13 s, but 1 at 13.1 s.
  // A negative last means no match yet.
  if (count <= 0 || last < 0 || now - last > kWindow) return 1;
  return count + 1;
}

int ComboCounter::OnMatch() {
  const double now = Now();
  count_ = Next(count_, last_, now);
  last_ = now;
  if (count_ >= 2) ShowLabel();
  return count_;
}

int ComboCounter::combo() const {
  if (last_ < 0 || Now() - last_ > kWindow) return 0;
  return count_;
}

ComboCounter::Look ComboCounter::LookOf(int combo) {
  // Combo 4 gives step 2, font size 64 and width 420; from combo 6 on the step stays at 4, with 76
  // and 500.
  const int step = std::clamp(combo - 2, 0, kSteps - 1);
  return {step, 52.0f + 6.0f * static_cast<float>(step), 340.0f + 40.0f * static_cast<float>(step)};
}

float ComboCounter::PlaceLabel() {
  tn::GameObject* o = label.get();
  GameLevelManager* board = GameLevelManager::instance;
  tn::Camera* cam = tn::Camera::main();
  tn::UiNodeState ui;
  // With nothing to measure against, the label stays where it is at full size.
  if (!o || !board || !cam || !board->slotBG || !tn::UiWalker::StateOf(*o, ui)) return 1.0f;
  // Screen y grows downwards: the band runs from the lowest tile's bottom edge to the
  // bar's top edge.
  const auto screenY = [cam](tn::Vec3 p) { return cam->WorldToScreenPoint(p).y; };
  // Far above any screen, so the first tile replaces it; if it is still there after the loop,
  // there were no tiles.
  float boardBottom = -1e9f;
  for (ItemTile* t : board->TilesOnBoard()) {
    const tn::Vec3 c = t->transform().position();
    const float half = TileSprites::FACE_SIDE / 2 * t->transform().lossyScale().y;
    boardBottom = std::max(boardBottom, screenY({c.x, c.y - half, 0}));
  }
  const tn::Vec3 bar = board->slotBG->transform().position();
  const float barTop = screenY({bar.x, bar.y + TileSprites::SLOT_BAR_HEIGHT / 2 * board->slotBG->transform().lossyScale().y, 0});
  if (boardBottom < -1e8f) boardBottom = barTop - 200;  // an empty board
  // The label's height on screen at scale 1.
  const tn::Rect r = tn::UiWalker::ScreenBounds(ui, ui.rect);
  // Divides out the current scale; the lower limit avoids a division by zero.
  const float height = r.Height() / std::max(0.01f, o->transform().localScale().y);
  const float room = barTop - boardBottom - 2 * kMargin;
  // A gap of 100 pixels leaves 88 after the margins; a label 100 high then rests at 88 / 110 = 0.8
  // and peaks at 88 pixels, just filling the room.
  const float scale = std::clamp(room / (height * kPopOvershoot), 0.0f, 1.0f);
  Widget::PlaceAt(o, {r.Center().x, (boardBottom + barTop) / 2});
  return scale;
}

void ComboCounter::ShowLabel() {
  tn::GameObject* o = label.get();
  if (!o) return;
  const Look look = LookOf(count_);
  Widget::SetText(o, "Combo x" + std::to_string(count_));
  if (auto* text = o->GetComponent<tn::Text>()) {
    text->fontSize = look.fontSize;
    text->maxSize = look.fontSize;
  }
  if (auto* plate = o->GetComponent<tn::Image>(); plate && !stepSprites.empty())
    plate->sprite = stepSprites[std::min(static_cast<size_t>(look.step), stepSprites.size() - 1)];
  tn::RectLayout& rect = o->transform().rect();
  rect.sizeDelta = {look.width, rect.sizeDelta.y};
  Widget::SetShown(o, true);
  // Ends a pop still running from the last match, which would go on writing the scale against the
  // new one.
  tn::DOKill(o->transform());
  o->transform().SetLocalScale(1.0f);
  const float scale = PlaceLabel();
  // Pops in from smaller, overshooting its resting size by at most kPopOvershoot.
  o->transform().SetLocalScale(scale * 0.6f);
  tn::DOScale(o->transform(), scale, 0.25f).SetEase(tn::Ease::OutBack);
  // Drops the hiding scheduled by the previous match, which would cut this label short.
  CancelInvoke();
  tn::Ref<tn::GameObject> shown(o);
  // Hides after 2.2 s, 0.8 s before the window closes, so a match can still continue a combo whose
  // label is gone.
  Invoke(
      [shown] {
        if (shown) Widget::SetShown(shown.get(), false);
      },
      static_cast<float>(kWindow) - 0.8f);
}
