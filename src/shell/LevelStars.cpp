#include "shell/LevelStars.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <string>

#include "shell/Config.h"

namespace {

// A level number or star count as the game writes it: digits only, no sign.
bool ParseCount(const std::string& s, int& out) {
  if (s.empty() || s[0] < '0' || s[0] > '9') return false;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

}  // namespace

std::string LevelStars::Encode(const LevelStars& stars) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& [level, count] : stars.Entries()) list.push_back(std::to_string(level) + "_" + std::to_string(count));
  return list.dump();
}

namespace {

// A stored "levelStar" the game writes holds at most 1000 short strings in one flat
// array; anything far larger or deeper is refused before the JSON reader sees it.
constexpr size_t kLevelStarMaxBytes = 1 << 20;
constexpr int kLevelStarMaxDepth = 16;
// How many bad entries a message lists by name.
constexpr size_t kListedEntries = 8;

// Deepest nesting of arrays and objects outside strings.
int NestingDepth(const std::string& text) {
  int depth = 0, deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
    else if (c == ']' || c == '}') --depth;
  }
  return deepest;
}

// A short description of a stored element for a message.
std::string Describe(const nlohmann::json& element) {
  std::string text = element.is_string() ? "\"" + element.get<std::string>() + "\"" : element.dump();
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

}  // namespace

LevelStars LevelStars::Decode(const std::string& text, std::string& skipped) {
  LevelStars out;
  skipped.clear();
  if (text.size() > kLevelStarMaxBytes) {
    skipped = "everything: the text is " + std::to_string(text.size()) + " bytes, more than " +
              std::to_string(kLevelStarMaxBytes);
    return out;
  }
  if (NestingDepth(text) > kLevelStarMaxDepth) {
    skipped = "everything: the text nests deeper than " + std::to_string(kLevelStarMaxDepth) + " levels";
    return out;
  }
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    skipped = "everything: the text is not JSON";
    return out;
  }
  if (!doc.is_array()) {
    skipped = "everything: the value is not a JSON array";
    return out;
  }
  std::vector<std::string> bad;
  size_t badCount = 0;
  std::vector<int> repeated;
  size_t repeatedCount = 0;
  for (const auto& element : doc) {
    int level = 0, stars = 0;
    bool ok = element.is_string();
    if (ok) {
      const std::string& s = element.get_ref<const std::string&>();
      size_t cut = s.find('_');
      ok = cut != std::string::npos && ParseCount(s.substr(0, cut), level) && ParseCount(s.substr(cut + 1), stars) &&
           level >= 1 && level <= Config::MAX_LEVEL && stars <= 3;
    }
    if (!ok) {
      if (++badCount <= kListedEntries) bad.push_back(Describe(element));
      continue;
    }
    if (out.Has(level)) {
      if (++repeatedCount <= kListedEntries) repeated.push_back(level);
      if (out.Get(level) < stars) out.Set(level, stars);
      continue;
    }
    out.Set(level, stars);
  }
  std::string msg;
  if (badCount) {
    msg = std::to_string(badCount) + " malformed entr" + (badCount == 1 ? "y" : "ies") + ":";
    for (const auto& b : bad) msg += " " + b;
    if (badCount > bad.size()) msg += " ...";
  }
  if (repeatedCount) {
    if (!msg.empty()) msg += "; ";
    msg += std::to_string(repeatedCount) + " repeated level" + std::string(repeatedCount == 1 ? "" : "s") +
           " (kept the best stars):";
    for (int l : repeated) msg += " " + std::to_string(l);
    if (repeatedCount > repeated.size()) msg += " ...";
  }
  skipped = msg;
  return out;
}
