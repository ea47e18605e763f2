#include "platform/prefs/DataDir.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace tn {

namespace {

// An environment value usable as a base dir: set, and absolute as XDG asks.
const char* AbsoluteEnv(const char* name) {
  const char* v = std::getenv(name);
  if (!v || v[0] != '/') return nullptr;
  return v;
}

const char* Home() {
  if (const char* home = AbsoluteEnv("HOME")) return home;
  // No usable HOME (some service environments): ask the user database.
  const passwd* pw = getpwuid(getuid());
  if (pw && pw->pw_dir && pw->pw_dir[0] == '/') return pw->pw_dir;
  return nullptr;
}

// $VAR/tilenest, else $HOME/fallback/tilenest, else a folder in the working directory.
std::string XdgDir(const char* var, const char* fallback, const char* lastResort) {
  if (const char* xdg = AbsoluteEnv(var)) return std::string(xdg) + "/tilenest";
  const char* home = Home();
  if (!home) return lastResort;
  return std::string(home) + "/" + fallback + "/tilenest";
}

}  // namespace

std::string DefaultDataDir() { return XdgDir("XDG_DATA_HOME", ".local/share", "tilenest-data"); }

std::string DefaultStateDir() { return XdgDir("XDG_STATE_HOME", ".local/state", "tilenest-data"); }

std::string MakePrivateDirs(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (dir.empty() || fs::is_directory(dir, ec)) return {};
  // Parents first, from the outermost missing one in.
  fs::path built;
  for (const fs::path& part : fs::path(dir).lexically_normal()) {
    built /= part;
    if (part.empty() || fs::is_directory(built, ec)) continue;
    if (::mkdir(built.c_str(), 0700) != 0 && errno != EEXIST)
      return "cannot create " + built.string() + ": " + std::strerror(errno);
  }
  if (!fs::is_directory(dir, ec)) return "cannot create " + dir + ": not a folder";
  return {};
}

}  // namespace tn
