/*
 * Searches the layer list again only when the name or the list's version differs from the
 * remembered pair; without an engine it answers 0 and remembers nothing.
 */
#include "platform/ui/LayerIndexCache.h"

#include "platform/Engine.h"
#include "platform/SortingLayers.h"

namespace tn {

int LayerIndexCache::Get(const std::string& name) const {
  Engine* e = Engine::Current();
  if (!e) return 0;
  const SortingLayers& layers = e->sortingLayers();
  if (version_ == layers.version() && name_ == name) return index_;
  version_ = layers.version();
  name_ = name;
  index_ = layers.IndexOf(name);
  return index_;
}

}  // namespace tn
