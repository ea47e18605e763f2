// The stored "levelStar" text: any text reads without a crash into a table the game
// could have written, and writing that table reads back to the same table, silently.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "shell/LevelStars.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string skipped;
  LevelStars first = LevelStars::Decode(std::string(reinterpret_cast<const char*>(data), size), skipped);
  FUZZ_CHECK(first.Size() <= 1000);
  FUZZ_CHECK(skipped.size() < 2000);
  for (const auto& [level, stars] : first.Entries()) FUZZ_CHECK(level >= 1 && level <= 1000 && stars >= 0 && stars <= 3);
  const std::string text = LevelStars::Encode(first);
  LevelStars second = LevelStars::Decode(text, skipped);
  FUZZ_CHECK(skipped.empty());
  FUZZ_CHECK(second.Entries() == first.Entries());
  FUZZ_CHECK(LevelStars::Encode(second) == text);
  return 0;
}
