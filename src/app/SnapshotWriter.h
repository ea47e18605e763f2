#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Math.h"

namespace tn {
class Engine;
class GameObject;
}  // namespace tn

// The JSON snapshot of a running game: the scene, the screen, every object of the
// scene and of the persistent root (depth first in child order), and the
// process-wide game state the subsystems registered.
nlohmann::json MakeSnapshot(tn::Engine& engine);
// The snapshot as the file holds it: keys in a fixed order, one object a line.
std::string SnapshotText(const nlohmann::json& snap);
// Writes the snapshot to a file; false (with a message on stderr) when it cannot.
bool WriteSnapshot(tn::Engine& engine, const std::string& file);
// An object's `screen` point in logical pixels: the centre of its UI rect, else of its
// box collider; none when it has neither.
std::optional<tn::Vec2> ScreenPoint(const tn::GameObject& o);
// The screen point of the first active object (in snapshot order) at that path that
// has one; none when there is no such object.
std::optional<tn::Vec2> FindScreenPoint(tn::Engine& engine, const std::string& path);
