#pragma once

namespace tn {
class GameObject;
}

// Raising and lowering a variant grid: its local Y (the anchored Y of a UI grid).
namespace RoomGrid {

constexpr float kSeconds = 0.4f;
// Moves the grid to that local Y over 0.4 s.
void MoveY(tn::GameObject& grid, float y);
// The grid's local Y now.
float Y(const tn::GameObject& grid);

}  // namespace RoomGrid
