#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tn {

// Process-wide state that the snapshot's "game" object shows. Each subsystem adds a
// writer once (the shell its settings, the board its tiles); the snapshot calls them all.
class SnapshotRegistry {
 public:
  using Writer = std::function<void(nlohmann::json& game)>;

  // Adds or replaces the writer stored under name.
  static void Set(const std::string& name, Writer writer);
  // Removes the writer stored under name, if any.
  static void Remove(const std::string& name);
  // Fills game from every writer, in the order they were first set.
  static void Write(nlohmann::json& game);

 private:
  struct Entry {
    std::string name;
    Writer writer;
  };
  static std::vector<Entry>& Entries();
};

}  // namespace tn
