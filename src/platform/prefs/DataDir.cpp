#include "platform/prefs/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace tn {

namespace {

// An environment value usable as a base dir: set, and absolute as XDG asks.
const char* AbsoluteEnv(const char* name) {
  const char* v = std::getenv(name);
  if (!v || v[0] != '/') return nullptr;
  return v;
}

}  // namespace

std::string DefaultDataDir() {
  if (const char* xdg = AbsoluteEnv("XDG_DATA_HOME")) return std::string(xdg) + "/tilenest";
  const char* home = AbsoluteEnv("HOME");
  if (!home) {
    // No usable HOME (some service environments): ask the user database.
    const passwd* pw = getpwuid(getuid());
    if (pw && pw->pw_dir && pw->pw_dir[0] == '/') home = pw->pw_dir;
  }
  if (!home) return "tilenest-data";
  return std::string(home) + "/.local/share/tilenest";
}

}  // namespace tn
