#pragma once
#include "platform/Component.h"
#include "platform/ResetRegistry.h"

// The boot loader of "LoadScene": loads the stored settings and progress, starts the
// music and, two seconds later, opens the tile game.
class LoadSceneManager : public tn::Component {
 public:
  static inline LoadSceneManager* instance = nullptr;
  // Set by the scene to skip the automatic scene change.
  bool isLoadMenu = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Opens "Play" for a player still on level 1, "Menu" otherwise.
  void LoadMenuScene();
};

TN_RESET_INSTANCE(LoadSceneManager);
