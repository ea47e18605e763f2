#pragma once
#include <cstdint>
#include <string>

namespace tn {

// Remembers the index of a sorting layer name until the name or the layer list
// changes, so drawing many sprites does not search the list for each.
class LayerIndexCache {
 public:
  int Get(const std::string& name) const;

 private:
  mutable uint64_t version_ = 0;
  mutable std::string name_;
  mutable int index_ = 0;
};

}  // namespace tn
