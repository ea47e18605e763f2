/*
 * Keeps the window's settings as key=value lines. Load starts from the defaults and passes the
 * size through SetSize, so even an edited file gives sides within the limits. LoadOrMove joins
 * Load and Save to carry settings over from an older path. Save goes through a temporary file, so
 * a failed write leaves the previous settings in place.
 */
#include "backend/sdl/WindowState.h"

#include "platform/prefs/DataDir.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace tn {

namespace {

constexpr int kMinSide = 160;
constexpr int kMaxSide = 16384;

// The whole text has to be a number: "12px", "+5" or a value too large for int fails.
bool ParseInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}

}  // namespace

// Clamps first, then sorts: 1920 × 1080 is kept as 1080 × 1920, and 100 × 50 becomes 160 × 160.
void WindowState::SetSize(int w, int h) {
  w = std::clamp(w, kMinSide, kMaxSide);
  h = std::clamp(h, kMinSide, kMaxSide);
  width = std::min(w, h);
  height = std::max(w, h);
}

WindowState WindowState::Load(const std::string& file) {
  WindowState s;
  std::ifstream in(file);
  if (!in) return s;
  std::string line;
  // A side the file leaves out keeps its default: width=1000 alone ends as 960 × 1000 after
  // sorting.
  int w = s.width, h = s.height;
  bool bad = false;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    size_t eq = line.find('=');
    if (eq == std::string::npos) {
      bad = true;
      continue;
    }
    std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    int v = 0;
    if (!ParseInt(value, v)) {
      bad = true;
    } else if (key == "width") {
      w = v;
    } else if (key == "height") {
      h = v;
    } else if (key == "fullscreen") {
      s.fullscreen = v != 0;
    } else if (key == "x") {
      s.x = v;
    } else if (key == "y") {
      s.y = v;
    }
  }
  if (bad) std::fprintf(stderr, "tilenest: %s is damaged; the window starts at its usual size\n", file.c_str());
  if (bad) return WindowState{};
  s.SetSize(w, h);
  // A place is both coordinates or none.
  if (!s.x || !s.y) s.x = s.y = std::nullopt;
  return s;
}

WindowState WindowState::LoadOrMove(const std::string& file, const std::string& older) {
  std::error_code ec;
  if (older.empty() || older == file || std::filesystem::exists(file, ec) || !std::filesystem::is_regular_file(older, ec))
    return Load(file);
  // When the save below fails, the older file stays and can be read again on the next run.
  WindowState s = Load(older);
  // Read once from the old place: the new one holds it from now on.
  if (s.Save(file)) std::filesystem::remove(older, ec);
  return s;
}

bool WindowState::Save(const std::string& file) const {
  std::error_code ec;
  std::filesystem::path path(file);
  if (path.has_parent_path() && !MakePrivateDirs(path.parent_path().string()).empty()) return false;
  const std::string tmp = file + ".new";
  {
    std::ofstream out(tmp, std::ios::trunc);
    out << "# Tile Nest window\nwidth=" << width << "\nheight=" << height << "\nfullscreen=" << (fullscreen ? 1 : 0)
        << "\n";
    if (x && y) out << "x=" << *x << "\ny=" << *y << "\n";
    // Flushed before the check, so that an error in writing buffered text is seen before the
    // rename.
    out.flush();
    if (!out) {
      std::filesystem::remove(tmp, ec);
      return false;
    }
  }
  std::filesystem::rename(tmp, file, ec);
  if (!ec) return true;
  std::error_code ignored;
  std::filesystem::remove(tmp, ignored);
  return false;
}

}  // namespace tn
