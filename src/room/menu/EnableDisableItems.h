#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ResetRegistry.h"

// The scene's list of buttons, hidden together while the scene is being left or a
// panel is open, and restored as they were.
class EnableDisableItems : public tn::Component {
 public:
  static inline EnableDisableItems* instance = nullptr;
  std::vector<tn::Ref<tn::GameObject>> buttons;
  // Buttons already hidden when the list was last hidden.
  std::vector<int> buttonsWhichAreFalse;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Hides every listed button, remembering which were hidden already.
  void DisableInteractiveItems();
  // Shows the buttons the last hide found shown.
  void EnableInteractiveItems();
};

TN_RESET_INSTANCE(EnableDisableItems);
