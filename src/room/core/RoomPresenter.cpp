/*
 * Watches the room each frame and turns changes in its state into visual effects, without being
 * told about payments or placements. Start takes baselines of progress, coins, item scales and
 * dirt; Update compares the current values with those of the last frame, and each difference sets
 * off its effect once. The open or closed state of grids, the pop-up and the pause, gathered in
 * AnythingOpen, both hides the badges and holds back the celebration. Progress comes from the
 * preference store through RoomDef and RoomProgress, and nothing here writes to that store.
 */
#include "room/core/RoomPresenter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "meta/common/CoinFlight.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/tween/DOTo.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEmitter.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "room/core/RoomController.h"
#include "room/core/RoomProgress.h"
#include "room/core/UnlockController.h"
#include "shell/Config.h"
#include "shell/GameManager1.h"

namespace {

constexpr float kPulsePeriod = 1.1f;
constexpr float kBadgeFaint = 0.4f;
constexpr float kSweepSeconds = 1.0f;

// An index outside the list gives null, so callers can pass -1 for no task without checking first.
template <class T>
T* At(const std::vector<tn::Ref<T>>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}

}  // namespace

void RoomPresenter::Awake() { instance = this; }

void RoomPresenter::OnDestroy() {
  // Cleared only while it still points here, so a presenter that registered in the meantime keeps
  // its place.
  if (instance == this) instance = nullptr;
}

RoomController* RoomPresenter::Room() const { return RoomController::active; }

void RoomPresenter::Start() {
  RoomController* room = Room();
  if (!room) return;
  // A room that is already complete at this point gets no celebration in this visit.
  startDone_ = RoomProgress::Done(room->def);
  // Without this baseline the first Update would compare the balance with 0 instead of the coins
  // held on entry.
  coins_ = Config::currCoin;
  // A placed item's old piece went long ago.
  for (int c = 1; c <= room->def.N(); ++c)
    if (tn::GameObject* old = At(oldPieces, c - 1))
      if (tn::Engine::Get().prefs().GetInt(room->def.doneKeys[static_cast<size_t>(c)], 0) == 1) old->SetActive(false);
  // Starting from 0, an item already at full size goes from 0 to 1 in the first frame. That is no
  // landing, which needs a previous scale between 0.05 and 0.999, so it does not squash.
  scales_.assign(room->objects.size(), 0);
  squashed_.assign(room->objects.size(), false);
  hovered_.assign(room->afterButton.size(), false);
  if (tn::Image* s = sweep.get()) s->gameObject()->SetActive(false);
  // A room entered clean has nothing to sweep.
  dirty_ = room->dirtyWall && room->dirtyWall->activeSelf();
}

void RoomPresenter::Update() {
  // The helpers below use Room() without checking it, so this test guards them all.
  if (!Room()) return;
  UpdateTaskBar();
  UpdatePulse();
  UpdatePieces();
  UpdateBadges();
  UpdateCoins();
  UpdateSweep();
  UpdateCelebration();
  UpdateNeed();
  UpdateGrids();
}

// A grid shows the look the item wears now framed. On a paid drop the bare wall or
// floor wears its first look at once, as a preview: nothing is stored until a look is
// tapped.
void RoomPresenter::UpdateGrids() {
  RoomController* room = Room();
  const RoomDef& def = room->def;
  for (int second = 0; second < 2; ++second) {
    const auto& list = second ? room->gridsSecond : room->grids;
    for (size_t g = 0; g < list.size(); ++g) {
      tn::GameObject* grid = list[g].get();
      // A grid counts as raised once it is more than 20 above its hidden height: with the default
      // -209 that is above -189. Re-edit grids are measured against the same height.
      if (!grid || grid->transform().rect().anchoredPosition.y <= def.gridHiddenY + 20) continue;
      const int c = static_cast<int>(g) + 1;
      tn::GameObject* item = room->ItemObject(c);
      auto* sr = item ? item->GetComponent<tn::SpriteRenderer>() : nullptr;
      if (!sr || static_cast<size_t>(c - 1) >= room->itemSprites.size()) continue;
      const auto& looks = room->itemSprites[static_cast<size_t>(c - 1)];
      auto it = std::find(looks.begin(), looks.end(), sr->sprite);
      // Stays -1 when the item wears none of its looks; then no frame is lit, unless the preview
      // below applies.
      int shown = it == looks.end() ? -1 : static_cast<int>(it - looks.begin());
      // Only the first grid dresses a bare item; the re-edit grid just reports what is worn.
      if (shown < 0 && !second && !looks.empty()) {
        sr->sprite = looks.front();
        shown = 0;
      }
      for (int k = 0; k < static_cast<int>(looks.size()); ++k)
        if (tn::GameObject* f = grid->Find("Variant" + std::to_string(k) + "/Frame")) f->SetActive(k == shown);
    }
  }
}

void RoomPresenter::UpdateNeed() {
  RoomController* room = Room();
  tn::GameObject* pop = room->miniGamePop.get();
  tn::Text* t = needText.get();
  if (!t || !pop || !pop->activeSelf()) return;
  // The task on its card if it is not paid, else the next one.
  const RoomDef& def = room->def;
  // The selection can be out of range or already paid; both cases fall through to the next task.
  int c = room->btnSelectedNo;
  if (c < 0 || c >= RoomProgress::Tasks(def) ||
      tn::Engine::Get().prefs().GetInt(def.doneKeys[static_cast<size_t>(c)], 0) == 1)
    c = RoomProgress::NextTask(def);
  // A price of 50 with 30 coins gives "You need 20 more coins". With no task left, or enough
  // coins, lack is 0 or less and the general question is shown.
  const int lack = c >= 0 ? def.Price(c) - Config::currCoin : 0;
  t->text = lack > 0 ? "You need " + std::to_string(lack) + " more coin" + (lack == 1 ? "" : "s") : "Need more coins?";
}

std::string RoomPresenter::TaskBarText() const {
  RoomController* room = Room();
  if (!room) return "";
  // Items placed of the room's items, as its card on the selection counts them.
  return std::to_string(room->def.ItemsDone()) + "/" + std::to_string(room->def.N());
}

void RoomPresenter::UpdateTaskBar() {
  const RoomDef& def = Room()->def;
  const int done = RoomProgress::Done(def);
  // done_ starts at -1, so the first frame fills the bar; after that the text and fill are touched
  // only when the count changes.
  if (done == done_) return;
  done_ = done;
  if (tn::Text* t = taskText.get()) t->text = TaskBarText();
  if (tn::Image* f = taskFill.get())
    f->SetFillAmount(static_cast<float>(def.ItemsDone()) / static_cast<float>(std::max(1, def.N())));
}

void RoomPresenter::UpdatePulse() {
  RoomController* room = Room();
  const int next = RoomProgress::NextTask(room->def);
  tn::GameObject* front = At(room->frontBtns, next);
  const bool live = front && front->activeInHierarchy() && !room->test;
  // The bubble of the former task may be at any point of its swing, so it is put back to full size
  // before the next one takes over.
  if (pulsing_ >= 0 && pulsing_ != next)
    if (tn::GameObject* old = At(room->frontBtns, pulsing_)) old->transform().SetLocalScale(1);
  pulsing_ = live ? next : -1;
  if (!live) return;
  const float t = static_cast<float>(tn::Engine::Get().time().time());
  // Swings between 0.91 and 1.09, one full cycle every 1.1 seconds.
  front->transform().SetLocalScale(1.0f + 0.09f * std::sin(t * 6.2831853f / kPulsePeriod));
}

void RoomPresenter::UpdatePieces() {
  RoomController* room = Room();
  // Bounded by the lists sized in Start as well, so objects added later are skipped instead of
  // read past the end.
  for (size_t i = 0; i < room->objects.size() && i < scales_.size() && i < squashed_.size(); ++i) {
    tn::GameObject* item = room->objects[i].get();
    if (!item) continue;
    const float s = item->transform().localScale().x;
    // Last frame's scale is what makes the tests below fire on a crossing and not on a state.
    const float before = scales_[i];
    scales_[i] = s;
    // The new piece arrives: the old one gives way.
    tn::GameObject* old = At(oldPieces, static_cast<int>(i));
    // True only in the frame where the scale passes 0.05 on its way up: 0 to 0.1 starts the fade,
    // 0.1 to 0.3 does not start it again.
    if (old && old->activeSelf() && s > 0.05f && before <= 0.05f) {
      if (auto* sr = old->GetComponent<tn::SpriteRenderer>()) {
        tn::SpriteRenderer* p = sr;
        tn::DOTo([p] { return p->color.a; }, [p](float a) { p->color.a = a; }, 0.0f, 0.3f)
            .SetTarget(p)
            .OnComplete([ref = tn::Ref<tn::GameObject>(old)] {
              if (tn::GameObject* o = ref.get()) o->SetActive(false);
            });
      }
      tn::DOScale(old->transform(), tn::Vec3{1.1f, 0.6f, 1}, 0.3f);
    }
    // It has landed from its pop: a squash and a sprinkle of sparkles.
    // Its picture squashes, not its object, whose scale stays the pop's.
    if (before > 0.05f && before < 0.999f && s >= 0.999f && !squashed_[i] && room->startTaskCount() < room->TaskCount()) {
      // Set at the first landing, so a later pop of the same item in this visit brings no second
      // squash.
      squashed_[i] = true;
      tn::Transform& t = item->transform();
      if (auto* sr = item->GetComponent<tn::SpriteRenderer>()) {
        tn::SpriteRenderer* pic = sr;
        // Taken before the tween changes it, so the second tween returns to the exact size: 2 by 1
        // goes to 2.16 by 0.9 and back.
        const tn::Vec2 rest = sr->size;
        auto size = [pic] { return pic->size; };
        auto set = [pic](tn::Vec2 v) { pic->size = v; };
        tn::DOTo(size, set, tn::Vec2{rest.x * 1.08f, rest.y * 0.9f}, 0.09f)
            .SetTarget(pic)
            .SetEase(tn::Ease::OutQuad)
            .OnComplete([pic, rest, size, set] { tn::DOTo(size, set, rest, 0.2f).SetTarget(pic).SetEase(tn::Ease::OutBack); });
      }
      if (tn::ParticleEmitter* ps = At(room->hitPS, 1)) {
        ps->transform().SetPosition(t.position());
        ps->Play();
      }
    }
  }
}

bool RoomPresenter::AnythingOpen() const {
  RoomController* room = Room();
  if (room->test || GameManager1::gamePaused) return true;
  if (tn::GameObject* pop = room->miniGamePop.get(); pop && pop->activeSelf()) return true;
  // Uses the same height limit as UpdateGrids, so a grid still sliding down counts as open until
  // it is nearly at its hidden place.
  for (const auto* list : {&room->grids, &room->gridsSecond})
    for (const auto& g : *list)
      if (g && g->transform().rect().anchoredPosition.y > room->def.gridHiddenY + 20) return true;
  return false;
}

void RoomPresenter::SetHovered(int g, bool on) {
  // hovered_ gets its size in Start, so a call before that, or with an unknown index, is ignored.
  if (g >= 0 && g < static_cast<int>(hovered_.size())) hovered_[static_cast<size_t>(g)] = on;
}

void RoomPresenter::UpdateBadges() {
  badgesShown_ = !AnythingOpen();
  for (size_t g = 0; g < badges.size(); ++g) {
    tn::SpriteRenderer* b = badges[g].get();
    if (!b) continue;
    const bool hover = g < hovered_.size() && hovered_[g];
    // Only the alpha changes; the badge's object stays active while it is hidden.
    b->color.a = badgesShown_ ? (hover ? 1.0f : kBadgeFaint) : 0.0f;
  }
}

void RoomPresenter::UpdateCoins() {
  const int now = Config::currCoin;
  const int before = coins_;
  coins_ = now;
  // An unchanged or higher balance only moves the baseline above; a drop is taken as a payment for
  // the selected category.
  if (now >= before) return;
  // A payment: the coins leave the counter for the task's spot.
  RoomController* room = Room();
  const int c = room->btnSelectedNo;
  tn::GameObject* to = room->ItemObject(c);
  // Where the category has no item object, the coins fly to its bubble instead.
  if (!to) to = At(room->frontBtns, c);
  CoinFlight::Options o;
  // One coin for every ten spent, between 4 and 10: 20 spent sends 4, 85 sends 8 and 500 sends 10.
  o.count = std::clamp((before - now) / 10, 4, 10);
  o.duration = 0.55f;
  CoinFlight::Fly(flightHost.get(), coinFrom.get(), to, o);
}

void RoomPresenter::UpdateSweep() {
  RoomController* room = Room();
  tn::GameObject* dirty = room->dirtyWall.get();
  tn::Image* s = sweep.get();
  if (!s || !dirty) return;
  // The dirt was there last frame and the cleaning took it: wipe it away.
  if (!dirty->activeSelf() && dirty_ && sweepT_ < 0) {
    sweepT_ = 0;
    s->gameObject()->SetActive(true);
    if (tn::GameObject* e = sweepEdge.get()) e->SetActive(true);
  }
  // Updated after the test above, so the change from dirty to clean is seen in one frame only.
  dirty_ = dirty->activeSelf();
  if (sweepT_ < 0) return;
  sweepT_ += tn::Engine::Get().time().deltaTime();
  const float f = std::min(1.0f, sweepT_ / kSweepSeconds);
  // The fill shrinks while the edge moves from left to right: after a quarter of the time the fill
  // is 0.75, and on a picture 800 wide the edge stands at -200.
  s->SetFillAmount(1 - f);
  if (tn::GameObject* e = sweepEdge.get()) {
    tn::RectLayout& r = e->transform().rect();
    const float w = s->gameObject()->transform().rect().sizeDelta.x;
    r.anchoredPosition.x = -w / 2 + w * f;
  }
  if (f < 1) return;
  s->gameObject()->SetActive(false);
  if (tn::GameObject* e = sweepEdge.get()) e->SetActive(false);
  sweepT_ = -2;
}

void RoomPresenter::UpdateCelebration() {
  if (celebrated_) return;
  RoomController* room = Room();
  const int tasks = RoomProgress::Tasks(room->def);
  // Once the last tick has closed its grid and the camera is back at rest.
  tn::Camera* cam = tn::Camera::main();
  const bool rest = !cam || std::fabs(cam->gameObject()->transform().position().y) < 1e-3f;
  // Counts unbroken quiet time: an open grid or pop-up, a pause or a moved camera sets it back to
  // 0, so a short gap between two steps does not set off the celebration.
  quiet_ = AnythingOpen() || !rest ? 0 : quiet_ + tn::Engine::Get().time().deltaTime();
  // The room must have been unfinished at Start, be finished now and have been quiet for 0.3
  // seconds.
  if (startDone_ >= tasks || RoomProgress::Done(room->def) < tasks || quiet_ < 0.3f) return;
  // Set before the callback runs, so the celebration cannot start twice, and also when no callback
  // is given.
  celebrated_ = true;
  if (celebrate) celebrate();
}
