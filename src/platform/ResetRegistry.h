#pragma once
#include <functional>
#include <string>
#include <vector>

namespace tn {

// Process-wide state put back to its start values in one call: the static `instance`
// handles of components, static holders of run state, pinned clocks. The engine calls
// ResetAll when it is created and every test fixture calls it when it starts, so a run
// or a test never sees what an earlier one left behind.
//
// A class with a static `instance` handle registers it with one line in its header,
// after the class (the handle must be public):
//     TN_RESET_INSTANCE(ChestPopup);
// Other static state registers the function that resets it, the same way:
//     TN_RESET_WITH(Config, &Config::ResetState);
// The line defines an inline variable whose initialiser registers the reset before main
// runs, once per program, in every program that includes the header: whoever can touch
// the state has its reset registered. A check in the tests finds handles left out.
class ResetRegistry {
 public:
  // Registers a reset under a name (for diagnostics). Returns true, to initialise a static.
  static bool Add(std::string name, std::function<void()> reset);
  // Runs every registered reset, in the order they were registered.
  static void ResetAll();
  // The names registered so far.
  static std::vector<std::string> Names();
};

}  // namespace tn

#define TN_RESET_WITH(Name, ...) \
  [[maybe_unused]] inline const bool tn_reset_registered_##Name = ::tn::ResetRegistry::Add(#Name, __VA_ARGS__)
#define TN_RESET_INSTANCE(Class) TN_RESET_WITH(Class##_instance, [] { Class::instance = nullptr; })
