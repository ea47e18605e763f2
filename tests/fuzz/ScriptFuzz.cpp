// Input scripts: any text gives either commands or one "NAME:LINE: ..." message.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "app/Script.h"

// The raw bytes are passed with their length, so zero bytes inside the input reach the parser as
// well.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ScriptParse p = ParseScript(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt");
  if (!p.error.empty()) {
    // rfind from position 0 can match only at the start, making this a prefix test.
    FUZZ_CHECK(p.error.rfind("fuzz.txt:", 0) == 0);
    return 0;
  }
  for (const ScriptCommand& c : p.commands) {
    FUZZ_CHECK(c.line >= 1);
    FUZZ_CHECK(std::isfinite(c.seconds) && c.seconds >= 0);
    FUZZ_CHECK(c.frames >= 0);
    FUZZ_CHECK(std::isfinite(c.at.pos.x) && std::isfinite(c.at.pos.y));
  }
  return 0;
}
