/*
 * Draws one level cell from its bound level and the player's progress in Config, and answers taps
 * on it. Binding stores the level and redraws every part, since a cell can be given another level
 * later. Progress is read while drawing, so a change shows only at the next redraw. A chosen level
 * goes on to the level popup, while a tap on a locked cell just shakes it.
 */
#include "meta/menu/ItemLevel.h"

#include <algorithm>

#include "meta/menu/LevelPopup.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/Config.h"
#include "shell/kit/Widget.h"
#include "tile/HardLevels.h"

void ItemLevel::SetInitItemLevel(InfoLevel _infoLevel) {
  infoLevel = _infoLevel;
  ShowInfoLevel();
}

void ItemLevel::ShowInfoLevel() {
  const int level = infoLevel.level;
  const int current = Config::currLevel;
  const bool open = level <= current || Config::isHackMode;
  Widget::SetShown(currentMark.get(), level == current);
  Widget::SetShown(hardMark.get(), open && HardLevels::IsHard(level));
  Widget::SetInteractable(btnLevel.get(), open);
  if (iconLock) iconLock->gameObject()->SetActive(!open);
  if (tn::Text* t = txtLevel.get()) {
    t->text = std::to_string(level);
    t->gameObject()->SetActive(open);
  }
  // Every star goes back to off first, because a reused cell may still show the lit stars of its
  // former level.
  for (auto& star : listStars) {
    if (!star) continue;
    star->sprite = spriteStar_Off;
    star->gameObject()->SetActive(open);
  }
  // The level being played shows no stars yet, whatever is recorded.
  if (!open || level == current) return;
  // A record of 5 lights 3 stars, and the loop also stops at the end of a shorter star list. The
  // capped value is stored, so TouchLevel passes it on.
  infoLevel.star = std::min(infoLevel.star, 3);
  for (int i = 0; i < infoLevel.star && i < static_cast<int>(listStars.size()); ++i)
    if (listStars[static_cast<size_t>(i)]) listStars[static_cast<size_t>(i)]->sprite = spriteStar_On;
}

void ItemLevel::TouchLevel() {
  if (LevelPopup::instance) LevelPopup::instance->SelectLevel(infoLevel);
}

void ItemLevel::OnPointerClick() {
  const bool open = infoLevel.level <= Config::currLevel || Config::isHackMode;
  auto* button = gameObject()->GetComponent<tn::Button>();
  if (open || (button && button->scrolled())) return;
  tn::Transform& t = gameObject()->transform();
  // A tap during a running shake ends that shake and turns the cell upright, so the new punch does
  // not start from a tilted angle.
  tn::DOKill(t);
  t.SetLocalRotation(0);
  tn::DOPunchRotation(t, {0, 0, 9}, kShakeSeconds, 8, 0.5f);
}
