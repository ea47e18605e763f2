#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "FuzzCheck.h"

// A fresh folder under the system's temporary folder (TMPDIR honoured), one per call.
inline std::string FuzzTempDir(const std::string& name) {
  std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
  FUZZ_CHECK(mkdtemp(pattern.data()) != nullptr);
  return pattern;
}
