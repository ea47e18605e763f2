/*
 * Builds a timeline by editing the TweenData behind the handle. Entries go into a list kept sorted
 * by time, and duration grows to cover them. Tweens arrive through Add and callbacks through
 * AddCallback, while lastInsert holds the start time that Join reuses. Once the sequence has
 * started, these edits leave it unchanged.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenPlayer.h"

namespace tn {

Sequence Sequence::Create() {
  TweenManager* m = TweenManager::Current();
  return m ? m->CreateSequence() : Sequence();
}

Sequence& Sequence::Add(double at, Tween t, bool append) {
  TweenData* s = Data();
  TweenData* c = t.Data();
  // Only fresh top-level tweens join, and only while the sequence is being built.
  if (!s || !c || c == s || s->started || s->parent != kNoTween || c->started || c->parent != kNoTween)
    return *this;
  if (append) at = s->duration;
  at = std::max(0.0, at);
  c->parent = slot_;
  TweenManager::Current()->sweepDue_ = true;  // the nested tween leaves the top-level list
  c->speedBased = false;  // a sequence needs to know durations up front
  // Must be settled before Span measures the child below, since endless loops have no finite
  // length.
  if (c->loops < 0) c->loops = 1;
  SequenceItem item;
  item.at = at;
  item.child = t.slot_;
  // upper_bound places a new entry after those with an equal time, so simultaneous entries keep
  // the order they were added in.
  auto pos = std::upper_bound(s->items.begin(), s->items.end(), at,
                              [](double v, const SequenceItem& it) { return v < it.at; });
  s->items.insert(pos, std::move(item));
  s->lastInsert = at;
  s->duration = std::max(s->duration, static_cast<float>(at + TweenPlayer::Span(*c)));
  return *this;
}

Sequence& Sequence::AddCallback(double at, std::function<void()> fn) {
  TweenData* s = Data();
  if (!s || s->started || !fn) return *this;
  at = std::max(0.0, at);
  SequenceItem item;
  item.at = at;
  item.callback = std::move(fn);
  auto pos = std::upper_bound(s->items.begin(), s->items.end(), at,
                              [](double v, const SequenceItem& it) { return v < it.at; });
  s->items.insert(pos, std::move(item));
  // lastInsert stays as it was, so a Join after a callback still lines up with the last tween.
  s->duration = std::max(s->duration, static_cast<float>(at));
  return *this;
}

Sequence& Sequence::Append(Tween t) { return Add(0, t, true); }

Sequence& Sequence::Join(Tween t) {
  TweenData* s = Data();
  return s ? Add(s->lastInsert, t, false) : *this;
}

Sequence& Sequence::Insert(float atTime, Tween t) { return Add(atTime, t, false); }

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  TweenData* s = Data();
  return s ? AddCallback(s->duration, std::move(fn)) : *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> fn) {
  return AddCallback(atTime, std::move(fn));
}

Sequence& Sequence::AppendInterval(float seconds) {
  TweenData* s = Data();
  // No item is stored; the longer duration alone makes the next Append start later.
  if (s && !s->started) s->duration += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  TweenData* s = Data();
  if (!s || s->started || seconds <= 0) return *this;
  // Shifting every entry by the same amount keeps the list sorted.
  for (SequenceItem& it : s->items) it.at += seconds;
  s->lastInsert += seconds;
  s->duration += seconds;
  return *this;
}

}  // namespace tn
