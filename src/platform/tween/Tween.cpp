/*
 * Passes each call on a handle through to the tween's stored state. Data() looks the tween up
 * afresh by manager, slot and generation, so no method keeps a pointer between calls, and once the
 * tween is gone the setters change nothing. Time played is derived as clock minus startClock, so
 * resuming and changing clocks work by shifting startClock.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenPlayer.h"

namespace tn {

TweenData* Tween::Data() const { return TweenManager::Resolve(manager_, slot_, gen_); }

Tween& Tween::SetDelay(float seconds) {
  if (TweenData* d = Data()) d->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenData* d = Data()) d->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  TweenData* d = Data();
  if (!d) return *this;
  // Zero counts as one play, and every negative count becomes -1.
  d->loops = loops < 0 ? -1 : std::max(1, loops);
  if (d->parent != kNoTween && d->loops < 0) d->loops = 1;  // a sequence needs an end
  d->loopType = type;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (TweenData* d = Data(); d && !d->started) d->relative = relative;
  return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
  TweenData* d = Data();
  if (!d || d->unscaled == unscaled) return *this;
  TweenManager* m = TweenManager::Current();
  // Keep the time already played when moving to the other clock.
  const double elapsed = m->Clock(*d) - d->startClock;
  d->unscaled = unscaled;
  // With 2 s played at game clock 10 and the real clock at 25, startClock becomes 23.
  d->startClock = m->Clock(*d) - elapsed;
  return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
  TweenData* d = Data();
  if (!d || d->started || d->kind != TweenKind::Value || d->speedBased == speedBased) return *this;
  d->speedBased = speedBased;
  // The number given as duration is the speed; Start later overwrites duration with distance over
  // speed. Turning the flag off puts the number back.
  if (speedBased) d->speed = d->duration;
  else d->duration = d->speed;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (TweenData* d = Data()) d->onComplete = std::move(fn);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (TweenData* d = Data()) d->onUpdate = std::move(fn);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> fn) {
  if (TweenData* d = Data()) d->onKill = std::move(fn);
  return *this;
}

Tween& Tween::SetTarget(const void* key, std::weak_ptr<Life> life) {
  TweenData* d = Data();
  if (!d) return *this;
  d->target = key;
  // An empty weak pointer means no life to watch; an expired one is a dead target.
  const std::weak_ptr<Life> none;
  // Ownership order tells the two apart: an expired pointer still has its control block and so
  // differs from none. This must run before life is moved from.
  d->hasLife = life.owner_before(none) || none.owner_before(life);
  d->life = std::move(life);
  return *this;
}

Tween& Tween::SetId(std::string id) {
  if (TweenData* d = Data()) d->id = std::move(id);
  return *this;
}

void Tween::Kill(bool complete) {
  if (Data()) TweenManager::Current()->Kill(slot_, complete);
}

void Tween::Complete() { Kill(true); }

void Tween::Pause() {
  TweenData* d = Data();
  // A nested tween is not driven by a clock; its sequence's playhead sets its time.
  if (!d || d->paused || d->parent != kNoTween) return;
  d->paused = true;
  d->pausedElapsed = TweenManager::Current()->Clock(*d) - d->startClock;
}

void Tween::Play() {
  TweenData* d = Data();
  if (!d || !d->paused) return;
  d->paused = false;
  // Paused at clock 12 with startClock 10, 2 s are kept; resuming at 20 sets startClock to 18, so
  // the gap does not count.
  d->startClock = TweenManager::Current()->Clock(*d) - d->pausedElapsed;
}

bool Tween::IsActive() const { return Data() != nullptr; }

bool Tween::IsPlaying() const {
  const TweenData* d = Data();
  return d && !d->paused && !d->completed;
}

float Tween::Elapsed() const {
  const TweenData* d = Data();
  return d && d->started ? static_cast<float>(d->position) : 0.0f;
}

float Tween::Duration(bool includeLoops) const {
  const TweenData* d = Data();
  if (!d) return 0;
  if (!includeLoops) return d->duration;
  if (d->loops < 0 && d->parent == kNoTween) return std::numeric_limits<float>::infinity();
  return static_cast<float>(TweenPlayer::Total(*d));
}

}  // namespace tn
