/*
 * Leaves the scene by one of two routes, to a chosen room or back home. Both share leaving_, which
 * is not cleared here, so the first press wins and later ones are ignored.
 */
#include "room/menu/Selection_Manager.h"

#include "platform/Engine.h"
#include "room/menu/EnableDisableItems.h"
#include "shell/GameManager1.h"
#include "shell/SceneTransition.h"
#include "shell/SoundManager.h"
#include "shell/kit/Widget.h"

void Selection_Manager::ButtonPressed(int sceneNumber) {
  // One way out: a second card pressed during the fade would start a second load.
  if (leaving_) return;
  leaving_ = true;
  if (SoundManager::instance) SoundManager::instance->PlaySound_Voice();
  if (EnableDisableItems* items = EnableDisableItems::instance)
    for (auto& b : items->buttons) Widget::SetInteractable(b.get(), false);
  StartRoutine(SceneTransition(sceneNumber));
}

void Selection_Manager::HomePressed() {
  if (leaving_) return;
  leaving_ = true;
  if (EnableDisableItems::instance) EnableDisableItems::instance->DisableInteractiveItems();
  // From the selection, home is scene 0; from any other scene it is scene 1.
  const int target = tn::Engine::Get().scenes().activeName() == "2.Selection" ? 0 : 1;
  StartRoutine(SceneTransition(target, [] { GameManager1::gamePaused = false; }));
}
