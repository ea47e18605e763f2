// Any window.ini reads without a fault into a window the screen can hold (sides in
// range, the short side as width, a place with both coordinates or none), and what is
// saved from it reads back the same.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "FuzzCheck.h"
#include "FuzzTempDir.h"
#include "backend/sdl/WindowState.h"

namespace {

std::string Dir() {
  static std::string dir = FuzzTempDir("tn-fuzz-window");
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file = Dir() + "/window.ini";
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  tn::WindowState s = tn::WindowState::Load(file);
  FUZZ_CHECK(s.width >= 160 && s.height <= 16384 && s.width <= s.height);
  FUZZ_CHECK(s.x.has_value() == s.y.has_value());
  FUZZ_CHECK(s.Save(file));
  FUZZ_CHECK(tn::WindowState::Load(file) == s);
  return 0;
}
