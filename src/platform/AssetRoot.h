#pragma once
#include <optional>
#include <string>
#include <vector>

namespace tn {

// Where the game's assets folder is: next to an installed program first
// (<program dir>/../share/tilenest), then $TILENEST_ASSETS, then the build tree's link
// to the source assets (<program dir>/assets or <program dir>/../assets). A folder
// counts when it holds the sprite and level folders.
struct AssetRootSearch {
  std::optional<std::string> found;
  std::vector<std::string> tried;  // every candidate looked at, in order
};

// Runs the search; cheap enough to call once at start-up.
AssetRootSearch FindAssetRoot();
// The folder of the running program, empty when the system does not say.
std::string ProgramDir();

}  // namespace tn
