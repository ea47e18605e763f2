#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Device.h"

namespace tn {
class Engine;
class GameObject;
}  // namespace tn

// A band over every scene saying "Progress cannot be saved: ..." once the preference
// store says it cannot save this run's progress (at start or at a failed commit), so the
// player is not left to find out later. It lets every tap through.
class SaveNotice : public tn::Component {
 public:
  // Puts the notice (hidden until needed) into the engine's persistent scene.
  static SaveNotice* Install(tn::Engine& engine);
  void LateUpdate() override;
  // The text on screen, empty while the store saves.
  const std::string& text() const { return text_; }

 private:
  // Builds the band for the screen's orientation.
  void Build(tn::Orientation o);

  std::string text_;
  tn::GameObject* canvas_ = nullptr;
  tn::Orientation builtFor_ = tn::Orientation::Portrait;
};
