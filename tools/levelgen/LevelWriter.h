#pragma once
#include <string>
#include <utility>
#include <vector>

#include "tile/LevelData.h"

// Writes a level in the text format that ParseLevel reads. `reserved` cells of a floor
// are drawn as '.' inside its grid even when nothing around them is painted.
std::string FormatLevel(const LevelData& level, const std::vector<std::string>& comments,
                        const std::vector<std::vector<std::pair<int, int>>>& reserved = {});
