#pragma once
#include <string>
#include <vector>

namespace tn {

// The configured back-to-front list of sorting layer names.
class SortingLayers {
 public:
  SortingLayers() : names_{"Default"} {}
  // Replaces the list; "Default" is added at the front when missing.
  void Set(std::vector<std::string> backToFront);
  const std::vector<std::string>& names() const { return names_; }
  // Index of a layer; an unknown name maps to "Default" and is reported once.
  int IndexOf(const std::string& name) const;
  const std::string& NameOf(int index) const;

 private:
  std::vector<std::string> names_;
  mutable std::vector<std::string> reported_;
};

}  // namespace tn
