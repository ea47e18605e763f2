#pragma once

// One level of the level list: its number and the best stars earned on it.
struct InfoLevel {
  int level = 1;  // 1-based
  int star = 0;   // 0 when none are recorded

  InfoLevel() = default;
  InfoLevel(int _level, int _star) : level(_level), star(_star) {}
};
