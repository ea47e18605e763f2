/*
 * Tries candidate folders in a fixed order and keeps the first that holds both marker folders,
 * recording those it checked.
 */
#include "platform/AssetRoot.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tn {

namespace fs = std::filesystem;

namespace {

bool LooksLikeAssets(const std::string& dir) {
  // With an error_code, a missing or unreadable path counts as no instead of throwing.
  std::error_code ec;
  return fs::is_directory(fs::path(dir) / "Sprite", ec) && fs::is_directory(fs::path(dir) / "DM_Level", ec);
}

}  // namespace

std::string ProgramDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return {};
  return exe.parent_path().string();
}

AssetRootSearch FindAssetRoot() {
  AssetRootSearch s;
  auto consider = [&s](const std::string& dir) {
    // Once a folder is found the rest are skipped, so on success it is also the last entry of
    // tried.
    if (s.found || dir.empty()) return;
    s.tried.push_back(dir);
    if (LooksLikeAssets(dir)) s.found = dir;
  };
  std::string programDir = ProgramDir();
  // A program in /usr/bin looks in /usr/share/tilenest.
  if (!programDir.empty()) consider((fs::path(programDir).parent_path() / "share" / "tilenest").lexically_normal().string());
  const char* env = std::getenv("TILENEST_ASSETS");
  if (env && env[0]) consider(env);
  // The build tree links its assets next to the program and the test programs.
  if (!programDir.empty()) {
    consider((fs::path(programDir) / "assets").string());
    consider((fs::path(programDir).parent_path() / "assets").string());
  }
  return s;
}

}  // namespace tn
