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
// (level 1 counting its three tutorial cells), floors, item list. Sets *error on failure,
// and *line to the file line at fault (0 when no single line is).
bool CheckLevelInvariants(const LevelData& level, int levelNumber, std::string* error, int* line = nullptr);

// "FILE:LINE: what", or "FILE: what" without a line.
std::string LevelErrorAt(const std::string& fileName, int line, const std::string& what);

// Parses and checks the text of level n. On failure sets *error to "FILE:LINE: what".
std::optional<LevelData> ReadLevelText(const std::string& text, const std::string& fileName, int levelNumber,
                                       std::string* error);

// File name of level n inside the level folder ("Level12.txt").
std::string LevelFileName(int levelNumber);

// Reads, parses and checks one level file; a missing file is reported like a broken one.
std::optional<LevelData> LoadLevelFile(const std::string& path, int levelNumber, std::string* error);
