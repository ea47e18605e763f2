/*
 * Points the stderr descriptor at a temporary file, then puts it back and replays the lines that
 * start with the game's prefix.
 */
#include "backend/sdl/QuietStderr.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace tn {

QuietStderr::QuietStderr(bool on) {
#ifdef __EMSCRIPTEN__
  on = false;  // the browser's console is the page's, and no sound library talks there
#endif
  if (!on) return;
  sink_ = std::tmpfile();
  if (!sink_) return;
  std::fflush(stderr);
  saved_ = dup(STDERR_FILENO);
  if (saved_ < 0 || dup2(fileno(sink_), STDERR_FILENO) < 0) {
    if (saved_ >= 0) close(saved_);
    saved_ = -1;
    std::fclose(sink_);
    sink_ = nullptr;
  }
}

QuietStderr::~QuietStderr() { Release(); }

void QuietStderr::Release() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
  saved_ = -1;
  // The redirected descriptor shares its offset with sink_, so reading would otherwise begin at
  // the end of what was written.
  std::rewind(sink_);
  char* line = nullptr;
  size_t size = 0;
  while (getline(&line, &size, sink_) >= 0)
    if (std::strncmp(line, "tilenest", 8) == 0) std::fputs(line, stderr);
  free(line);
  std::fclose(sink_);
  sink_ = nullptr;
}

}  // namespace tn
