#pragma once
#include <string>

#include "platform/Math.h"

namespace tn {
class GameObject;
}

// Where a widget sits: an anchor on its parent's rect and a position from it, in
// canvas units, y up. Layouts read like scene files and a position changes in one place.
namespace Kit {

inline constexpr tn::Vec2 kCenter{0.5f, 0.5f};
inline constexpr tn::Vec2 kTop{0.5f, 1};
inline constexpr tn::Vec2 kBottom{0.5f, 0};
inline constexpr tn::Vec2 kLeft{0, 0.5f};
inline constexpr tn::Vec2 kRight{1, 0.5f};
inline constexpr tn::Vec2 kTopLeft{0, 1};
inline constexpr tn::Vec2 kTopRight{1, 1};
inline constexpr tn::Vec2 kBottomLeft{0, 0};
inline constexpr tn::Vec2 kBottomRight{1, 0};

// A position from an anchor; a bare position is from the parent's centre.
struct Place {
  tn::Vec2 anchor = kCenter;
  tn::Vec2 pos;
  constexpr Place(tn::Vec2 p) : pos(p) {}  // NOLINT: a position reads as a place
  constexpr Place(float x, float y) : pos(x, y) {}
  constexpr Place(tn::Vec2 a, tn::Vec2 p) : anchor(a), pos(p) {}
};

// An empty UI object of that size at a place.
tn::GameObject* Node(const std::string& name, tn::GameObject* parent, Place at, tn::Vec2 size);
// An object covering its parent.
tn::GameObject* FullScreen(const std::string& name, tn::GameObject* parent);
// Moves an object's anchor, keeping its position from the anchor.
void AnchorTo(tn::GameObject* obj, tn::Vec2 anchor);
// Moves an object's pivot (the point its position and scale refer to).
void PivotTo(tn::GameObject* obj, tn::Vec2 pivot);
// An object hanging from the top of its parent at full width (a list's content).
void HangFromTop(tn::GameObject* obj);

}  // namespace Kit
