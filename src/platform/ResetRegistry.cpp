#include "platform/ResetRegistry.h"

#include <utility>

namespace tn {

namespace {

struct Entry {
  std::string name;
  std::function<void()> reset;
};

// Built on first use: registrations come from the static initialisers of other files.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace

bool ResetRegistry::Add(std::string name, std::function<void()> reset) {
  if (reset) Entries().push_back({std::move(name), std::move(reset)});
  return true;
}

void ResetRegistry::ResetAll() {
  for (const Entry& e : Entries()) e.reset();
}

std::vector<std::string> ResetRegistry::Names() {
  std::vector<std::string> out;
  for (const Entry& e : Entries()) out.push_back(e.name);
  return out;
}

}  // namespace tn
