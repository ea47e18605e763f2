#include "platform/SortingLayers.h"

#include <algorithm>

namespace tn {

void SortingLayers::Set(std::vector<std::string> backToFront) {
  names_ = std::move(backToFront);
  if (std::find(names_.begin(), names_.end(), "Default") == names_.end()) names_.insert(names_.begin(), "Default");
}

int SortingLayers::IndexOf(const std::string& name) const {
  auto it = std::find(names_.begin(), names_.end(), name);
  if (it != names_.end()) return static_cast<int>(it - names_.begin());
  return static_cast<int>(std::find(names_.begin(), names_.end(), "Default") - names_.begin());
}

const std::string& SortingLayers::NameOf(int index) const {
  static const std::string kDefault = "Default";
  if (index < 0 || index >= static_cast<int>(names_.size())) return kDefault;
  return names_[static_cast<size_t>(index)];
}

}  // namespace tn
