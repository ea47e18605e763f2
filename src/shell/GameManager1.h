#pragma once
#include "platform/Component.h"
#include "platform/ResetRegistry.h"

// The room makeover's run state: shared by every room scene of the process, not stored.
class GameManager1 : public tn::Component {
 public:
  // The GameManager1 of the current room scene.
  static inline GameManager1* instance = nullptr;
  static inline bool gamePaused = false;
  static inline float gameSpeed = 0.5f;
  static inline bool musicState = true;
  static inline bool soundState = true;
  static inline bool disableVibration = false;
  static inline float musicValue = 1.0f;
  static inline float soundValue = 1.0f;
  static inline float bgMusicVolume = 1.0f;
  static inline bool showPopUp = true;

  // Set and tested by the unlock and cleaning flows through instance.
  bool is_coll = false;

  // Puts the run state back to its process-start values (a new engine, tests).
  static void ResetRunState();

  void Awake() override;
  void OnDestroy() override;
};

TN_RESET_INSTANCE(GameManager1);
TN_RESET_WITH(GameManager1, &GameManager1::ResetRunState);
