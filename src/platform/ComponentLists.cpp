/*
 * Each component stores its index in every list, so removal needs no search. Removal only nulls
 * the entry, which keeps indexes valid during a walk; Compact moves entries, so it must run
 * outside any walk.
 */
#include "platform/ComponentLists.h"

namespace tn {

bool ComponentLists::Belongs(List l, const Component& c) {
  if (l == kAll) return true;
  if (l == kStart)
    return c.HasCallback(Callback::Start) || c.HasCallback(Callback::Update) || c.HasCallback(Callback::LateUpdate);
  return c.HasCallback(static_cast<Callback>(l));
}

void ComponentLists::Add(Component* c) {
  for (int i = 0; i < kListCount; ++i) {
    List l = static_cast<List>(i);
    if (!Belongs(l, *c)) continue;
    c->slots_[l] = static_cast<uint32_t>(lists_[l].size());
    lists_[l].push_back(c);
  }
}

void ComponentLists::Remove(Component* c) {
  for (int i = 0; i < kListCount; ++i) Drop(static_cast<List>(i), c);
}

void ComponentLists::Drop(List l, Component* c) {
  uint32_t s = c->slots_[l];
  c->slots_[l] = Component::kNoSlot;
  // kNoSlot exceeds any list size, so a repeated Drop returns here and the hole is counted once.
  if (s >= lists_[l].size() || lists_[l][s] != c) return;
  lists_[l][s] = nullptr;
  ++holes_[l];
}

void ComponentLists::Compact() {
  for (int i = 0; i < kListCount; ++i) {
    if (holes_[i] == 0) continue;
    holes_[i] = 0;
    std::vector<Component*>& v = lists_[i];
    size_t w = 0;
    for (Component* c : v) {
      if (!c) continue;
      // For {A, null, B}, B's slot goes from 2 to 1 and the size becomes 2.
      c->slots_[i] = static_cast<uint32_t>(w);
      v[w++] = c;
    }
    v.resize(w);
  }
}

}  // namespace tn
