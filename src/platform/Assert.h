#pragma once
// TN_ASSERT(cond, "message") checks an invariant of the engine: a broken one is a bug in
// the caller, not bad data. In the checked build (TN_ASSERTS, set by the sanitizer build)
// it prints the message with the condition and its place, then aborts; elsewhere it
// compiles to nothing and the condition is not evaluated. Game code does not assert: it
// guards its preconditions and does nothing when they fail.
#if defined(TN_ASSERTS)
#include <cstdio>
#include <cstdlib>

namespace tn {

[[noreturn]] inline void AssertFailed(const char* cond, const char* message, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: invariant broken: %s (%s)\n", file, line, message, cond);
  std::fflush(stderr);
  std::abort();
}

}  // namespace tn

#define TN_ASSERT(cond, message) ((cond) ? static_cast<void>(0) : ::tn::AssertFailed(#cond, message, __FILE__, __LINE__))
#else
#define TN_ASSERT(cond, message) static_cast<void>(sizeof(!(cond)))
#endif
