#pragma once
#include <cstdio>

namespace tn {

// Keeps what libraries write to stderr off the terminal for a while (the sound
// libraries list every device they tried and failed to open). Lines of the game's own
// ("tilenest: ...") written meanwhile still reach the terminal, when the quiet ends.
class QuietStderr {
 public:
  // Quiet from now on; when on is false nothing changes.
  explicit QuietStderr(bool on);
  // Ends the quiet (if Release was not called).
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

  // Restores stderr and passes on the game's own lines written meanwhile.
  void Release();

 private:
  int saved_ = -1;
  std::FILE* sink_ = nullptr;
};

}  // namespace tn
