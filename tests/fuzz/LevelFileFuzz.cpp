// Level files as the game reads them, then fitted to the screen: no crash, and a level
// that is accepted lies at finite world positions on every screen shape.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "tile/LevelFit.h"
#include "tile/LevelParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  // Level 1 has rules of its own (the tutorial cells); the rest read alike.
  const int number = !text.empty() && (text.back() & 1) ? 1 : 5;
  std::string error;
  std::optional<LevelData> level = ReadLevelText(text, "Level.txt", number, &error);
  if (!level) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  for (bool playTest : {false, true}) {
    LevelTransform t = TransformOnScreen(*level, playTest);
    FUZZ_CHECK(std::isfinite(t.scale) && t.scale > 0 && std::isfinite(t.posX) && std::isfinite(t.posY));
    BoardBounds b = ComputeBoardBounds(*level, number, t);
    FUZZ_CHECK(std::isfinite(b.minX) && std::isfinite(b.maxX) && std::isfinite(b.minY) && std::isfinite(b.maxY));
    FUZZ_CHECK(b.minX <= b.maxX && b.minY <= b.maxY);
  }
  std::string fit;
  CheckBoardFitOnEveryScreen(*level, number, &fit);
  return 0;
}
