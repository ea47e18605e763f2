#pragma once
#include <cstdarg>
#include <cstdio>

namespace tn {

// Diagnostic log lines of the game. The shipped game switches them off at boot;
// messages about bad data go to stderr directly and are never silenced.
class Debug {
 public:
  static bool logEnabled() { return enabled_; }
  static void SetLogEnabled(bool on) { enabled_ = on; }
  // Writes one line to stderr while logging is on.
  static void Log(const char* format, ...) __attribute__((format(printf, 1, 2))) {
    if (!enabled_) return;
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
  }

 private:
  static inline bool enabled_ = true;
};

}  // namespace tn
