/*
 * Hides a scene's buttons as a group and later restores them, and turns multi-touch off at start.
 */
#include "room/menu/EnableDisableItems.h"

#include <algorithm>

#include "platform/Engine.h"
#include "room/core/RoomLinks.h"

void EnableDisableItems::Awake() { SetStaticInstance<EnableDisableItems>(instance, this, true); }

void EnableDisableItems::Start() { tn::Engine::Get().input().SetMultiTouchEnabled(false); }

void EnableDisableItems::OnDestroy() { SetStaticInstance<EnableDisableItems>(instance, this, false); }

void EnableDisableItems::DisableInteractiveItems() {
  for (size_t i = 0; i < buttons.size(); ++i) {
    tn::GameObject* b = buttons[i].get();
    if (!b) continue;
    // Positions are stored, not objects: if button 1 of three was hidden, the list holds 1 and the
    // restore shows 0 and 2. Restore before hiding again, or the second hide records them all as
    // hidden.
    if (!b->activeSelf()) buttonsWhichAreFalse.push_back(static_cast<int>(i));
    b->SetActive(false);
  }
}

void EnableDisableItems::EnableInteractiveItems() {
  for (size_t i = 0; i < buttons.size(); ++i) {
    tn::GameObject* b = buttons[i].get();
    bool wasHidden = std::find(buttonsWhichAreFalse.begin(), buttonsWhichAreFalse.end(), static_cast<int>(i)) !=
                     buttonsWhichAreFalse.end();
    if (b && !wasHidden) b->SetActive(true);
  }
  buttonsWhichAreFalse.clear();
}
