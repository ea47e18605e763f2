/*
 * Wraps a resource lookup in a callable that shares ownership of it, so the lookup object lives as
 * long as some copy of the callable.
 */
#include "backend/sdl/AssetLocator.h"

#include <memory>

#include "platform/Resources.h"

namespace tn {

namespace {
FileLookup Over(std::shared_ptr<Resources> res) {
  return [res](const std::string& path) { return res->FindFile(path); };
}
}  // namespace

FileLookup DefaultAssetLookup() { return Over(std::make_shared<Resources>()); }

FileLookup FolderAssetLookup(const std::string& root) {
  auto res = std::make_shared<Resources>();
  res->SetRoot(root);
  return Over(res);
}

}  // namespace tn
