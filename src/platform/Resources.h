#pragma once
#include <optional>
#include <string>

namespace tn {

// Placeholder until the resource loader lands.
class Resources {
 public:
  std::optional<std::string> FindFile(const std::string& path) { return std::nullopt; }
  std::optional<std::string> LoadText(const std::string& path) { return std::nullopt; }
};

}  // namespace tn
