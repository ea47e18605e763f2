/*
 * Stores tweens in slots, advances the top-level ones once per frame and retires them. Update lets
 * TweenPlayer render each tween and gathers those that reached their end; their completion
 * callbacks run afterwards in time order, and Sweep frees the slots last. Killing only sets flags,
 * so references and indexes stay usable while callbacks create or kill tweens.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/TweenPlayer.h"

namespace tn {

TweenManager::TweenManager() : id_(nextId_++) {}

TweenManager::~TweenManager() {
  if (current_ == this) current_ = nullptr;
}

TweenData* TweenManager::Resolve(uint32_t manager, uint32_t slot, uint32_t gen) {
  TweenManager* m = current_;
  // Ids are handed out from 1, so a default handle, with manager 0, does not resolve. The slot
  // test must precede At, which does no bounds check.
  if (!m || m->id_ != manager || slot >= m->used_) return nullptr;
  TweenData& d = m->At(slot);
  if (d.gen != gen || !d.alive || d.killed) return nullptr;
  return &d;
}

uint32_t TweenManager::Allocate() {
  if (!free_.empty()) {
    uint32_t s = free_.back();
    free_.pop_back();
    return s;
  }
  // Slots 0 to 255 fill the first chunk and slot 256 opens the second. Growth does not move
  // existing chunks, so a TweenData reference held across a callback survives new tweens.
  if (used_ % kChunk == 0) chunks_.push_back(std::make_unique<TweenData[]>(kChunk));
  return used_++;
}

void TweenManager::Free(uint32_t slot) {
  TweenData& d = At(slot);
  for (const SequenceItem& it : d.items)
    if (it.child != kNoTween) Free(it.child);
  // The generation outlives the reset, one higher, so handles to the old tween stay dead when the
  // slot is reused.
  const uint32_t gen = d.gen + 1;
  d = TweenData{};
  d.gen = gen;
  free_.push_back(slot);
}

Tween TweenManager::CreateValue(ValueTweenSpec spec) {
  const uint32_t s = Allocate();
  TweenData& d = At(s);
  d.alive = true;
  d.kind = spec.kind;
  d.dims = spec.dims;
  d.get = std::move(spec.get);
  d.set = std::move(spec.set);
  d.end = spec.end;
  d.duration = std::max(0.0f, spec.duration);
  d.hasStart = spec.hasStart;
  d.start = spec.start;
  d.vibrato = spec.vibrato;
  d.elasticity = spec.elasticity;
  d.shortestAngle = spec.shortestAngle;
  d.startClock = clock_[0];
  active_.push_back(s);
  return Tween(id_, s, d.gen);
}

Sequence TweenManager::CreateSequence() {
  const uint32_t s = Allocate();
  TweenData& d = At(s);
  d.alive = true;
  d.kind = TweenKind::Sequence;
  d.ease = Ease::Linear;
  d.startClock = clock_[0];
  active_.push_back(s);
  return Sequence(id_, s, d.gen);
}

void TweenManager::Update(float dt, float unscaledDt) {
  delta_[0] = dt;
  delta_[1] = unscaledDt;
  clock_[0] += dt;
  clock_[1] += unscaledDt;
  updating_ = true;
  const size_t n = active_.size();  // tweens made during the update start next frame
  for (size_t i = 0; i < n; ++i) {
    // Reading by index stays valid when a callback creates a tween and active_ reallocates.
    const uint32_t slot = active_[i];
    TweenData& d = At(slot);
    if (!d.alive || d.killed || d.completed || d.paused || d.parent != kNoTween) continue;
    if ((d.hasLife || d.kind == TweenKind::Sequence) && TweenPlayer::TargetGone(*this, d)) {
      MarkKilled(d);  // quietly: the callbacks may refer to the dead object
      continue;
    }
    const double pos = Clock(d) - d.startClock - d.delay;
    if (pos < 0) continue;
    if (!TweenPlayer::Play(*this, d, pos) || d.killed) continue;
    d.completed = true;
    const int c = d.unscaled ? 1 : 0;
    const double endClock = d.startClock + d.delay + TweenPlayer::Total(d);
    // Shares make endings on the two clocks comparable. With a 0.1 s frame ending at clock 1.0, a
    // tween due at 0.95 gets 0.5. A frame without time gives 0.
    const double share = delta_[c] > 0 ? (endClock - (clock_[c] - delta_[c])) / delta_[c] : 0;
    finishing_.push_back({share, slot});
  }
  FireCompletions();
  updating_ = false;
  Sweep();
}

void TweenManager::FireCompletions() {
  std::stable_sort(finishing_.begin(), finishing_.end(),
                   [](const Ending& a, const Ending& b) { return a.at < b.at; });
  for (size_t i = 0; i < finishing_.size(); ++i) Finish(At(finishing_[i].slot));
  finishing_.clear();
}

void TweenManager::Finish(TweenData& d) {
  if (d.killed) return;
  if (!d.completeFired) {
    // Set before the call, so a callback that completes its own tween does not fire it again. The
    // test after the call then keeps onKill from running twice.
    d.completeFired = true;
    if (d.onComplete) d.onComplete();
    if (d.killed) return;
  }
  // Marked first, so inside onKill the handle already reads as inactive and a further kill does
  // nothing.
  MarkKilled(d);
  if (d.onKill) {
    auto fn = std::move(d.onKill);
    d.onKill = nullptr;
    fn();
  }
}

void TweenManager::MarkKilled(TweenData& d) {
  d.killed = true;
  sweepDue_ = true;
  for (const SequenceItem& it : d.items)
    if (it.child != kNoTween) MarkKilled(At(it.child));
}

void TweenManager::Kill(uint32_t slot, bool complete) {
  TweenData& d = At(slot);
  // A kill aimed at a nested tween is ignored; MarkKilled reaches it through its sequence.
  if (!d.alive || d.killed || d.parent != kNoTween) return;
  if (!complete) {
    d.completeFired = true;  // a plain kill never completes
    Finish(d);
    return;
  }
  // A tween already waiting in finishing_ has rendered its end, so only its callbacks remain.
  if (!d.completed) {
    if (!d.started) TweenPlayer::Start(d);  // a speed-based duration is known only now
    double end = TweenPlayer::Total(d);
    if (std::isinf(end)) {
      // Forever looping: finish the cycle under way.
      const double dur = d.duration;
      end = dur > 0 ? (std::floor(std::max(0.0, d.position) / dur) + 1) * dur : 0;
    }
    TweenPlayer::Play(*this, d, end);
    if (d.killed) return;
    d.completed = true;
  }
  Finish(d);
}

bool TweenManager::Animates(const TweenData& d, const void* target) const {
  if (d.target == target) return true;
  for (const SequenceItem& it : d.items)
    if (it.child != kNoTween && Animates(At(it.child), target)) return true;
  return false;
}

int TweenManager::KillTarget(const void* target, bool complete) {
  // Tweens without a key hold a null target, so a null search would match them.
  if (!target) return 0;
  int count = 0;
  // Tweens created by the callbacks land past n and survive this call.
  const size_t n = active_.size();
  for (size_t i = 0; i < n; ++i) {
    const uint32_t slot = active_[i];
    const TweenData& d = At(slot);
    if (!d.alive || d.killed || d.parent != kNoTween || !Animates(d, target)) continue;
    ++count;
    Kill(slot, complete);
  }
  return count;
}

int TweenManager::KillId(const std::string& id, bool complete) {
  int count = 0;
  const size_t n = active_.size();
  for (size_t i = 0; i < n; ++i) {
    const uint32_t slot = active_[i];
    const TweenData& d = At(slot);
    if (!d.alive || d.killed || d.parent != kNoTween || d.id != id) continue;
    ++count;
    Kill(slot, complete);
  }
  return count;
}

void TweenManager::KillAll(bool complete) {
  const size_t n = active_.size();
  // Kill itself skips killed and nested slots, so no test is needed here.
  for (size_t i = 0; i < n; ++i) Kill(active_[i], complete);
}

int TweenManager::ActiveCount() const {
  int count = 0;
  for (uint32_t slot : active_) {
    const TweenData& d = At(slot);
    if (d.alive && !d.killed && d.parent == kNoTween) ++count;
  }
  return count;
}

void TweenManager::Sweep() {
  if (!sweepDue_) return;
  sweepDue_ = false;
  size_t w = 0;
  // Compacts in place: w never passes r, and the kept slots stay in creation order.
  for (size_t r = 0; r < active_.size(); ++r) {
    const uint32_t slot = active_[r];
    TweenData& d = At(slot);
    // Nested tweens are played by their sequence; freed ones went with theirs.
    if (!d.alive || d.parent != kNoTween) continue;
    if (d.killed) {
      Free(slot);
      continue;
    }
    active_[w++] = slot;
  }
  active_.resize(w);
}

}  // namespace tn
