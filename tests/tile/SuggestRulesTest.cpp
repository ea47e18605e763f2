#include "tile/SuggestRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Item records A.. F stand for picture types 1.. 6; tiles are named "A1", "A2"...
const int kItems[7] = {};
SuggestSlot<int> Slot(char c) { return {&kItems[c - 'A'], c - 'A' + 1}; }
std::vector<SuggestSlot<int>> Bar(const std::string& s) {
  std::vector<SuggestSlot<int>> bar;
  for (char c : s) bar.push_back(Slot(c));
  return bar;
}
// Type -> tile names, types in order of first appearance.
struct NameMap {
  using Entry = std::pair<int, std::vector<std::string>>;
  std::vector<Entry> list;
  const std::vector<Entry>& entries() const { return list; }
  const std::vector<std::string>* Find(int type) const {
    for (auto& e : list)
      if (e.first == type) return &e.second;
    return nullptr;
  }
  void Add(int type, const std::string& tile) {
    for (auto& e : list)
      if (e.first == type) return e.second.push_back(tile);
    list.push_back({type, {tile}});
  }
};

// "A1 A2 B1" -> map in order of first appearance.
NameMap Map(const std::string& tiles) {
  NameMap m;
  size_t i = 0;
  while (i < tiles.size()) {
    size_t j = tiles.find(' ', i);
    if (j == std::string::npos) j = tiles.size();
    std::string t = tiles.substr(i, j - i);
    if (!t.empty()) m.Add(t[0] - 'A' + 1, t);
    i = j + 1;
  }
  return m;
}

struct Case {
  const char* name;
  const char* bar;
  const char* freeTiles;
  const char* allTiles;
  std::vector<std::string> expected;
};

class SuggestRulesTest : public ::testing::TestWithParam<Case> {};

TEST_P(SuggestRulesTest, ChoosesTheTilesOfTheFirstRuleThatHelps) {
  const Case& c = GetParam();
  EXPECT_EQ(ChooseSuggestion(Bar(c.bar), Map(c.freeTiles), Map(c.allTiles)), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SuggestRulesTest,
    ::testing::Values(
        // Rule 1: a pair completed by the first free tile of its type.
        Case{"pair_free", "AAB", "B2 A3 A4", "B2 A3 A4 C1", {"A3"}},
        // The only A is covered: rule 1 stops at the second A, rule 2 takes a free triple.
        Case{"pair_covered_free_triple", "AAB", "C1 C2 C3 B2", "A3 C1 C2 C3 B2", {"C1", "C2", "C3"}},
        // Same, no free triple: rule 3 takes the first type with three on the board.
        Case{"pair_covered_any_triple", "AAB", "C1 B2", "D1 D2 A3 D3 C1 C2 C3 B2", {"D1", "D2", "D3"}},
        // A single extended by two free tiles of its type (b <= 5).
        Case{"single_two_free", "AB", "B2 B3 A2", "B2 B3 A2 A3", {"B2", "B3"}},
        // Rule 1 moves past singles it cannot extend...
        Case{"moves_past_single", "ABB", "A2 B3", "A2 B3", {"B3"}},
        // ...but ends at the second tile of the first pair it cannot complete, so
        // the pair of D after it is not looked at.
        Case{"walk_stops_at_repeat", "AADD", "D3 D4", "D3 D4 A3 A4", {}},
        Case{"walk_stops_before_single", "AABC", "C2 C3", "A5 C2 C3 X1", {}},
        // Empty bar: a free triple, else any triple.
        Case{"empty_free_triple", "", "B1 A1 B2 B3 A2 A3", "B1 A1 B2 B3 A2 A3", {"B1", "B2", "B3"}},
        Case{"empty_any_triple", "", "A1 B1", "A1 B1 B2 A2 A3 B3", {"A1", "A2", "A3"}},
        Case{"empty_nothing", "", "A1", "A1 A2 B1 B2", {}},
        // [A, C, C, D, E, F]: a free C if any (rule 1), else the C met last (rule 5).
        Case{"six_free_c", "ACCDEF", "C3 A2", "C3 C4 A2", {"C3"}},
        Case{"six_covered_c", "ACCDEF", "A2 B1", "C3 A2 C4 B1", {"C4"}},
        // Five in the bar: two tiles of the first single's type, the last two met.
        Case{"five_pair_for_single", "ABCDE", "", "B1 A1 B2 A2 A3", {"A3", "A2"}},
        Case{"five_skips_absent_type", "ABCDE", "", "C1 C2 X1", {"C2", "C1"}},
        // Rule 2 needs room for three: with five slots the free triple is not taken.
        Case{"five_no_triple", "ABCDE", "F1 F2 F3", "F1 F2 F3", {}},
        // A full bar never gets a suggestion.
        Case{"full_bar", "AABBCCD", "A3 B3 C3 D2 D3", "A3 B3 C3 D2 D3", {}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
