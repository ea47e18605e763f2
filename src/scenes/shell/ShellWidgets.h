#pragma once
#include <string>

#include "platform/Math.h"

namespace tn {
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace tn

// Small builders for the shell's scene layouts: a layout reads like a scene file and a
// position is changed in one place. Positions are anchored positions in canvas units
// from the parent's centre (y up).
class ShellWidgets {
 public:
  // A screen-space canvas scaled from a reference resolution.
  static tn::GameObject* Canvas(tn::Scene& scene, const std::string& name, tn::Vec2 reference);
  // An image of that size at a position; stretch fills the parent instead.
  static tn::Image* Image(tn::GameObject* parent, const std::string& name, const std::string& sprite, tn::Vec2 pos,
                          tn::Vec2 size);
  static tn::Image* Stretched(tn::GameObject* parent, const std::string& name, const std::string& sprite);
  // A label that does not catch the pointer.
  static tn::Text* Label(tn::GameObject* parent, const std::string& name, const std::string& text, tn::Vec2 pos,
                         tn::Vec2 size, float fontSize);
  // The scene's full-screen fader (starts covered and uncovers the scene).
  static void Fader(tn::Scene& scene);
};
