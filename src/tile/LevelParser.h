#pragma once
#include <optional>
#include <string>

#include "tile/LevelData.h"

// Highest picture type a level may list.
constexpr int kMaxItemType = 20;

// Reads the text of a level file. On failure returns nothing and sets *error to
// "FILE:LINE: what is wrong".
std::optional<LevelData> ParseLevel(const std::string& text, const std::string& fileName, std::string* error);

// Checks what the board needs before it can deal: cell count a multiple of three
// (level 1 counting its three tutorial cells), floors, item list. Sets *error on failure.
bool CheckLevelInvariants(const LevelData& level, int levelNumber, std::string* error);

// File name of level n inside the level folder ("Level12.txt").
std::string LevelFileName(int levelNumber);

// Reads, parses and checks one level file; a missing file is reported like a broken one.
std::optional<LevelData> LoadLevelFile(const std::string& path, int levelNumber, std::string* error);
