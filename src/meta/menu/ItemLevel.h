#pragma once
#include <string>
#include <vector>

#include "meta/menu/InfoLevel.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace tn {
class Image;
class Text;
}  // namespace tn

// One cell of the level list: the level's number, its stars, or a lock when the level
// is not reached yet (every level opens in hack mode).
class ItemLevel : public tn::Component {
 public:
  tn::Ref<tn::Text> txtLevel;
  tn::Ref<tn::Image> iconLock;
  std::vector<tn::Ref<tn::Image>> listStars;
  std::string spriteStar_On, spriteStar_Off;
  // The cell's button (an object carrying a KwUIButton).
  tn::Ref<tn::GameObject> btnLevel;
  // A glowing ring shown behind the level being played; may be unset.
  tn::Ref<tn::GameObject> currentMark;
  // "Hard" on an unlocked level the pack marks hard; may be unset.
  tn::Ref<tn::GameObject> hardMark;
  // The level the cell shows.
  InfoLevel infoLevel;

  // Binds the cell to a level and redraws it.
  void SetInitItemLevel(InfoLevel _infoLevel);
  // Draws the cell for its level and the player's progress.
  void ShowInfoLevel();
  // The cell was tapped: the level popup plays its level.
  void TouchLevel();
  // A tap on a locked cell shakes it (its button takes no click).
  void OnPointerClick() override;
  // How long the shake of a locked cell lasts, in seconds.
  static constexpr float kShakeSeconds = 0.35f;
};
