/*
 * Keeps one process-wide list of named writers and runs them in turn on a JSON object.
 */
#include "platform/SnapshotRegistry.h"

#include <algorithm>

namespace tn {

std::vector<SnapshotRegistry::Entry>& SnapshotRegistry::Entries() {
  // Built on first use, so it is ready even for calls made during static initialisation.
  static std::vector<Entry> entries;
  return entries;
}

void SnapshotRegistry::Set(const std::string& name, Writer writer) {
  auto& entries = Entries();
  for (auto& e : entries) {
    if (e.name != name) continue;
    // Replacing keeps the slot: setting a, b, then a again still writes a before b.
    e.writer = std::move(writer);
    return;
  }
  entries.push_back({name, std::move(writer)});
}

void SnapshotRegistry::Remove(const std::string& name) {
  auto& entries = Entries();
  entries.erase(std::remove_if(entries.begin(), entries.end(),
                               [&](const Entry& e) { return e.name == name; }),
                entries.end());
}

void SnapshotRegistry::Write(nlohmann::json& game) {
  if (!game.is_object()) game = nlohmann::json::object();
  // Copy first: a writer may add or remove writers.
  const auto entries = Entries();
  for (const auto& e : entries) {
    // Runs from the copy, so a writer removed by an earlier one still runs in this pass.
    if (e.writer) e.writer(game);
  }
}

}  // namespace tn
