#pragma once
#include <functional>
#include <optional>
#include <string>

namespace tn {

// Maps a resource path ("Sprite/fruits/7", "Sound/click1") to a file name.
using FileLookup = std::function<std::optional<std::string>(const std::string& path)>;

// The engine's own resource lookup (platform/Resources) over the default assets root:
// see FindAssetRoot (installed, $TILENEST_ASSETS, the build tree).
FileLookup DefaultAssetLookup();
// The same lookup over another assets folder.
FileLookup FolderAssetLookup(const std::string& root);

}  // namespace tn
