#include "platform/Resources.h"

#include "platform/AssetRoot.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace tn {

namespace fs = std::filesystem;

namespace {

// The first assets folder found; else the first place looked, so that lookups fail
// plainly instead of reading whatever "assets" the working directory holds.
std::string DefaultRoot() {
  AssetRootSearch s = FindAssetRoot();
  if (s.found) return *s.found;
  return s.tried.empty() ? std::string("assets") : s.tried.front();
}

// Resource names are relative and stay inside the root.
bool IsSafe(const std::string& path) {
  if (path.empty() || path[0] == '/') return false;
  if (path.find("..") != std::string::npos) return false;
  if (path.find('\0') != std::string::npos || path.find('\\') != std::string::npos) return false;
  return true;
}

bool IsFile(const std::string& name) {
  std::error_code ec;
  return fs::is_regular_file(name, ec);
}

}  // namespace

Resources::Resources() : root_(DefaultRoot()) {}

void Resources::SetRoot(std::string root) {
  root_ = std::move(root);
  found_.clear();
  texts_.clear();
}

std::optional<std::string> Resources::FindFile(const std::string& path) {
  if (!IsSafe(path)) return std::nullopt;
  auto it = found_.find(path);
  if (it != found_.end()) return it->second;
  std::optional<std::string> file;
  std::string base = root_ + "/" + path;
  for (const char* ext : kExtensions) {
    if (IsFile(base + ext)) {
      file = base + ext;
      break;
    }
  }
  // A path that already names its file ("levels/pack.json") is taken as it is.
  if (!file && IsFile(base)) file = base;
  found_.emplace(path, file);
  return file;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  auto it = texts_.find(path);
  if (it != texts_.end()) return it->second;
  std::optional<std::string> file = FindFile(path);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buf;
  buf << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return texts_.emplace(path, buf.str()).first->second;
}

}  // namespace tn
