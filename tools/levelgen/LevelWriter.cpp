/*
 * Builds the text of a level in memory and returns it: comment lines, the config fields that
 * differ from their defaults, items, scale and position, then a character picture of every floor.
 * Number and List shape the values, and nothing here touches a file.
 */
#include "LevelWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace {

// Shortest decimal form with at most three places: 0.6, -1.25, 0.
std::string Number(float v) {
  char buf[32];
  // Tiny values become a plain 0; -0.0002 would otherwise print as "-0.000" and end up as "-0".
  std::snprintf(buf, sizeof buf, "%.3f", std::fabs(v) < 5e-4f ? 0.0f : v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  // The point stops the stripping of zeros, so whole numbers keep theirs: "10.000" becomes "10."
  // and then "10".
  if (s.back() == '.') s.pop_back();
  return s;
}

template <typename T>
std::string List(const std::vector<T>& values) {
  std::string s;
  for (const T& v : values) {
    s += ' ';
    s += Number(static_cast<float>(v));
  }
  return s;
}

}  // namespace

std::string FormatLevel(const LevelData& level, const std::vector<std::string>& comments,
                        const std::vector<std::vector<std::pair<int, int>>>& reserved) {
  std::string out;
  for (const std::string& line : comments) {
    out += "; ";
    out += line;
    out += '\n';
  }
  const ConfigLevelGame defaults;
  const ConfigLevelGame& c = level.config;
  if (c.timeA != defaults.timeA) out += "timeA " + Number(c.timeA) + "\n";
  if (c.listScrore_Stars != defaults.listScrore_Stars) out += "listScrore_Stars" + List(c.listScrore_Stars) + "\n";
  if (c.listRewards_CoinValue != defaults.listRewards_CoinValue)
    out += "listRewards_CoinValue" + List(c.listRewards_CoinValue) + "\n";
  if (c.listXReward_Value != defaults.listXReward_Value) out += "listXReward_Value" + List(c.listXReward_Value) + "\n";
  if (c.listXReward_Percent != defaults.listXReward_Percent)
    out += "listXReward_Percent" + List(c.listXReward_Percent) + "\n";
  out += "items" + List(level.items) + "\n";
  out += "scale " + Number(level.scale) + "\n";
  out += "position " + Number(level.posX) + " " + Number(level.posY) + "\n";

  for (size_t f = 0; f < level.floors.size(); ++f) {
    const LevelFloor& floor = level.floors[f];
    std::set<std::pair<int, int>> painted(floor.cells.begin(), floor.cells.end());
    // Reserved cells widen the picture but show as "." unless they are painted too.
    std::vector<std::pair<int, int>> span(floor.cells.begin(), floor.cells.end());
    if (f < reserved.size()) span.insert(span.end(), reserved[f].begin(), reserved[f].end());
    // An empty floor still gets one row, "| . |", and span[0] below stays valid.
    if (span.empty()) span.push_back({0, 0});
    int minX = span[0].first, maxX = minX, minY = span[0].second, maxY = minY;
    for (auto [x, y] : span) {
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
    // The origin is the column and row of cell (0, 0), counted from the left and from the bottom:
    // minX = -2 gives 2.
    out += "\nfloor " + std::to_string(f) + " offset " + Number(floor.offsetX) + " " + Number(floor.offsetY) +
           " origin " + std::to_string(-minX) + " " + std::to_string(-minY) + "\n";
    // The highest y comes first, so up in the text is up in y.
    for (int y = maxY; y >= minY; --y) {
      out += '|';
      for (int x = minX; x <= maxX; ++x) out += painted.count({x, y}) ? " #" : " .";
      out += " |\n";
    }
  }
  return out;
}
