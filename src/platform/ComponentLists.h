#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/Component.h"

namespace tn {

// The engine's registry of live components: every one in creation order, and for each
// per-frame operation the ones whose type has it, in the same order, so a frame visits
// only those. Removed components leave a null until Compact.
class ComponentLists {
 public:
  // kStart holds the components not started yet that have any of Start, Update or
  // LateUpdate (Update and LateUpdate wait for the start); the others follow Callback.
  enum List : uint8_t { kStart, kUpdate, kLateUpdate, kOnGUI, kOnApplicationPause, kAll, kListCount };
  static_assert(kAll == static_cast<int>(Callback::Count));

  // Puts a new component at the end of every list it belongs to.
  void Add(Component* c);
  // Takes a component off every list.
  void Remove(Component* c);
  // Takes a component off one list (off kStart once it has started).
  void Drop(List l, Component* c);
  // A list as it stands; it may grow while a caller walks it by index.
  const std::vector<Component*>& operator[](List l) const { return lists_[l]; }
  // Closes the holes removals left.
  void Compact();

 private:
  static bool Belongs(List l, const Component& c);
  std::array<std::vector<Component*>, kListCount> lists_;
  std::array<size_t, kListCount> holes_{};
};

}  // namespace tn
