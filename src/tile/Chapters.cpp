/*
 * Derives everything about a chapter from the level number by integer division. The chapter's
 * index picks its name directly and its picture set modulo the number of sets, so each name serves
 * one chapter while the sets repeat.
 */
#include "tile/Chapters.h"

#include <algorithm>
#include <iterator>

namespace Chapters {

namespace {

using Theme = Config::THEME_TYPE;

// Picture sets in the order chapters take them, each with its background.
struct Look {
  Theme theme;
  const char* background;
};
constexpr Look kLooks[] = {
    {Theme::fruits, "Sprite/bg/play"},        {Theme::sweets, "Sprite/bg/play_sweets"},
    {Theme::garden, "Sprite/bg/play_garden"}, {Theme::ocean, "Sprite/bg/play_ocean"},
    {Theme::toys, "Sprite/bg/play_toys"},     {Theme::sky, "Sprite/bg/play_sky"},
    {Theme::wheels, "Sprite/bg/play_wheels"},
};
constexpr int kLookCount = static_cast<int>(std::size(kLooks));

// Sized by CHAPTER_COUNT: a surplus name fails to compile, but a missing one leaves a null
// pointer, which must not reach the std::string in Of.
constexpr const char* kNames[CHAPTER_COUNT] = {
    "Orchard Lane",  "Candy Pier",      "Bloom Garden", "Coral Cove",     "Toy Attic",
    "Cloud Peaks",   "Busy Town",       "Harvest Hill", "Sugar Street",   "Meadow Path",
    "Lagoon Bay",    "Playroom Fair",   "Starlit Sky",  "Station Square", "Market Days",
    "Bakery Corner", "Sunflower Fields", "Deep Reef",   "Game Night",     "Northern Lights",
};

}  // namespace

Chapter Of(int level) {
  // Keeps the index below inside kNames.
  level = std::clamp(level, 1, Config::MAX_LEVEL);
  // Level 400 gives index 7: chapter 8, "Harvest Hill", levels 351 to 400, and look 7 % 7 = 0, the
  // fruits again.
  const int index = (level - 1) / LEVELS_PER_CHAPTER;
  const Look& look = kLooks[index % kLookCount];
  Chapter c;
  c.number = index + 1;
  c.name = kNames[index];
  c.theme = look.theme;
  c.background = look.background;
  c.firstLevel = index * LEVELS_PER_CHAPTER + 1;
  c.lastLevel = c.firstLevel + LEVELS_PER_CHAPTER - 1;
  return c;
}

bool Begins(int level) { return level >= 1 && level <= Config::MAX_LEVEL && (level - 1) % LEVELS_PER_CHAPTER == 0; }

int ThemeCount() { return kLookCount; }

}  // namespace Chapters
