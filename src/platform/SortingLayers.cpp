/*
 * Maps layer names to back-to-front indices and stamps each change of the list with a new version.
 * "Default" stays in the list throughout, which IndexOf relies on for its fallback.
 */
#include "platform/SortingLayers.h"

#include <algorithm>
#include <cstdio>

namespace tn {

uint64_t SortingLayers::NewVersion() {
  // One counter serves all instances; the first value is 1, so 0 is not handed out.
  static uint64_t next = 0;
  return ++next;
}

void SortingLayers::Set(std::vector<std::string> backToFront) {
  names_ = std::move(backToFront);
  if (std::find(names_.begin(), names_.end(), "Default") == names_.end()) names_.insert(names_.begin(), "Default");
  version_ = NewVersion();
}

void SortingLayers::Ensure(const std::vector<std::string>& backToFront) {
  bool changed = false;
  auto held = [&](const std::string& n) { return std::find(names_.begin(), names_.end(), n); };
  for (size_t i = 0; i < backToFront.size(); ++i) {
    if (held(backToFront[i]) != names_.end()) continue;
    auto at = names_.end();
    // Finds the nearest later name already held and inserts before it. Given Back, Default, Mid,
    // UI and a list of Default, UI, the result is Back, Default, Mid, UI. The position is looked
    // up afresh each round because insert invalidates iterators.
    for (size_t j = i + 1; j < backToFront.size() && at == names_.end(); ++j) at = held(backToFront[j]);
    names_.insert(at, backToFront[i]);
    changed = true;
  }
  if (changed) version_ = NewVersion();
}

int SortingLayers::IndexOf(const std::string& name) const {
  auto it = std::find(names_.begin(), names_.end(), name);
  if (it != names_.end()) return static_cast<int>(it - names_.begin());
  if (std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
    reported_.push_back(name);
    std::fprintf(stderr, "tilenest: unknown sorting layer \"%s\", drawn in \"Default\"\n", name.c_str());
  }
  return static_cast<int>(std::find(names_.begin(), names_.end(), "Default") - names_.begin());
}

const std::string& SortingLayers::NameOf(int index) const {
  // Static, so the returned reference outlives the call.
  static const std::string kDefault = "Default";
  if (index < 0 || index >= static_cast<int>(names_.size())) return kDefault;
  return names_[static_cast<size_t>(index)];
}

}  // namespace tn
