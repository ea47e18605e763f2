#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tn {

// The configured back-to-front list of sorting layer names.
class SortingLayers {
 public:
  SortingLayers() : names_{"Default"}, version_(NewVersion()) {}
  // Replaces the list; "Default" is added at the front when missing.
  void Set(std::vector<std::string> backToFront);
  // Adds the layers of a scene that the list lacks, never removing or reordering any:
  // each missing name goes right behind the next of the given names the list holds,
  // or in front of everything when it holds none of the later ones. Given back to
  // front, like Set.
  void Ensure(const std::vector<std::string>& backToFront);
  const std::vector<std::string>& names() const { return names_; }
  // Index of a layer; an unknown name maps to "Default" and is reported once.
  int IndexOf(const std::string& name) const;
  const std::string& NameOf(int index) const;
  // Changes whenever the list does (unique across instances), so callers can cache
  // an index.
  uint64_t version() const { return version_; }

 private:
  static uint64_t NewVersion();
  std::vector<std::string> names_;
  uint64_t version_;
  mutable std::vector<std::string> reported_;
};

}  // namespace tn
