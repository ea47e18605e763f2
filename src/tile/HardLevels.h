#pragma once
#include <set>
#include <string>

namespace tn {
class Resources;
}

// The levels the pack marks as hard: the lowest measured win rate of each run of ten
// levels after the first twenty ("DM_Level/hard", written by levelcheck).
class HardLevels {
 public:
  // The resource path of the list.
  static constexpr const char* RESOURCE = "DM_Level/hard";

  // Whether the running pack marks the level hard. The list is read once per assets
  // root; without a list no level is hard; words of a damaged one that are no level
  // are skipped and reported once on stderr.
  static bool IsHard(int level);
  // Reads a list: level numbers separated by blanks or lines, '#' starts a comment.
  // A word that is no level number 1..1000 is skipped and named in `error`.
  static std::set<int> Parse(const std::string& text, std::string* error);
  // Forgets the list read (a new engine, tests).
  static void Reset();

 private:
  static const std::set<int>& Levels(tn::Resources& resources);
};
