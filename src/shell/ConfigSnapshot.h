#pragma once

// Adds Config's in-memory state to the snapshot's game state, each field under its
// own name and enumerations by their enumerator names.
class ConfigSnapshot {
 public:
  // Registers the "config" writer; calling it again replaces the writer.
  static void Register();
};
