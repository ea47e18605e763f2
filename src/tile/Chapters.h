#pragma once
#include <string>

#include "shell/Config.h"

// Every 50 levels form a chapter with its own name, background and tile picture set;
// the sets and backgrounds come round again over the thousand levels.
namespace Chapters {

constexpr int LEVELS_PER_CHAPTER = 50;
constexpr int CHAPTER_COUNT = Config::MAX_LEVEL / LEVELS_PER_CHAPTER;

struct Chapter {
  // 1 for levels 1..50, 2 for 51..100, ...
  int number = 1;
  std::string name;
  Config::THEME_TYPE theme = Config::THEME_TYPE::fruits;
  // Resource path of the Play screen's background.
  std::string background;
  int firstLevel = 1;
  int lastLevel = LEVELS_PER_CHAPTER;
};

// The chapter of a level; a level outside 1..1000 counts as the nearest one.
Chapter Of(int level);
// Whether the level opens its chapter (1, 51, 101, ...).
bool Begins(int level);
// How many picture sets the chapters draw on.
int ThemeCount();

}  // namespace Chapters
