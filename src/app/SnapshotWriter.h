#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace tn {
class Engine;
}

// The JSON snapshot of a running game: the scene, the screen, every object of the
// scene and of the persistent root (depth first in child order), and the
// process-wide game state the subsystems registered.
nlohmann::json MakeSnapshot(tn::Engine& engine);
// The snapshot as the file holds it: keys in a fixed order, one object a line.
std::string SnapshotText(const nlohmann::json& snap);
// Writes the snapshot to a file; false (with a message on stderr) when it cannot.
bool WriteSnapshot(tn::Engine& engine, const std::string& file);
