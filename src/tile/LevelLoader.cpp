/*
 * Finds a level's text resource and passes it through parsing and checking, printing the reason
 * when a step fails.
 */
#include "tile/LevelLoader.h"

#include <cstdio>
#include <string>

#include "platform/Resources.h"
#include "tile/BoardGeometry.h"
#include "tile/LevelParser.h"

std::optional<LevelData> LoadLevel(tn::Resources& resources, int levelNumber) {
  const std::string path = BoardGeometry::LevelResourcePath(levelNumber);
  // The file path found here is used only to name the file in parse messages; the text itself is
  // loaded by resource path.
  std::optional<std::string> file = resources.FindFile(path);
  std::optional<std::string> text = file ? resources.LoadText(path) : std::nullopt;
  if (!file || !text) {
    std::fprintf(stderr, "tilenest: %s/%s.txt: level %d has no level file; the level does not start\n",
                 resources.root().c_str(), path.c_str(), levelNumber);
    return std::nullopt;
  }
  std::string error;
  std::optional<LevelData> level = ReadLevelText(*text, *file, levelNumber, &error);
  if (!level) std::fprintf(stderr, "tilenest: %s\n", error.c_str());
  return level;
}
