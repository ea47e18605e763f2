/*
 * Answers whether a level is hard from a list in the resource pack, kept in one process-wide
 * cache. IsHard goes through Levels, which reads and parses the text on the first query or when
 * the resources' root has changed; Reset empties the cache so the next query reads again.
 */
#include "tile/HardLevels.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "platform/Engine.h"
#include "platform/Resources.h"
#include "shell/Config.h"

namespace {

struct Cache {
  std::string root;
  bool read = false;
  std::set<int> levels;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

}  // namespace

std::set<int> HardLevels::Parse(const std::string& text, std::string* error) {
  std::set<int> out;
  std::istringstream lines(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(lines, line)) {
    ++lineNo;
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string w;
    while (words >> w) {
      char* end = nullptr;
      const long n = std::strtol(w.c_str(), &end, 10);
      // "12x" stops the conversion at 'x' and is refused; a number too big for long comes back
      // clamped, so the range test refuses it too.
      if (*end != '\0' || n < 1 || n > Config::MAX_LEVEL) {
        if (error && error->empty()) *error = "line " + std::to_string(lineNo) + ": '" + w + "' is no level number";
        continue;
      }
      out.insert(static_cast<int>(n));
    }
  }
  return out;
}

const std::set<int>& HardLevels::Levels(tn::Resources& resources) {
  Cache& c = TheCache();
  if (c.read && c.root == resources.root()) return c.levels;
  // Marked as read before loading, so a missing list is remembered as empty instead of being
  // looked up on each query.
  c = Cache{resources.root(), true, {}};
  std::optional<std::string> text = resources.FindFile(RESOURCE) ? resources.LoadText(RESOURCE) : std::nullopt;
  if (!text) return c.levels;  // a pack without the list marks no level
  std::string error;
  c.levels = Parse(*text, &error);
  if (!error.empty()) std::fprintf(stderr, "tilenest: %s/%s.txt: %s (skipped)\n", c.root.c_str(), RESOURCE, error.c_str());
  return c.levels;
}

bool HardLevels::IsHard(int level) { return Levels(tn::Engine::Get().resources()).count(level) > 0; }

void HardLevels::Reset() { TheCache() = Cache{}; }
