#pragma once
#include <optional>

#include "tile/LevelData.h"

namespace tn {
class Resources;
}

// Reads level n from its resource "DM_Level/Level" + n and checks it. A missing file, a
// file that does not parse or a level that breaks an invariant is reported on stderr
// with the file and line, and gives nothing: the board is not built and play never starts.
std::optional<LevelData> LoadLevel(tn::Resources& resources, int levelNumber);
