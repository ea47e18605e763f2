#include "backend/sdl/AssetLocator.h"

#include <cstdlib>
#include <filesystem>

namespace tn {

FileLookup DefaultAssetLookup() {
  const char* env = std::getenv("TILENEST_ASSETS");
  std::string root = env && *env ? env : TN_SOURCE_ASSETS;
  return [root](const std::string& path) -> std::optional<std::string> {
    if (path.empty() || path[0] == '/' || path.find("..") != std::string::npos) return std::nullopt;
    static const char* kExt[] = {"", ".svg", ".png", ".emoji", ".wav", ".ogg"};
    for (const char* ext : kExt) {
      std::filesystem::path p = std::filesystem::path(root) / (path + ext);
      std::error_code ec;
      if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return std::nullopt;
  };
}

}  // namespace tn
