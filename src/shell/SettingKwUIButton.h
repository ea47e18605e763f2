#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/ResetRegistry.h"

// The global click gate of the kit buttons. While it is closed no kit button reacts
// to clicks. Its timer runs on a keeper object in the persistent root, so the gate
// reopens even when the button that closed it is deactivated or destroyed.
class SettingKwUIButton : public tn::Component {
 public:
  static inline bool isClickAvaiable = true;
  // Whether the kit's click waits count real time (the default) or game time.
  static inline bool ignoreTimeScale = true;

  // Closes the gate for that long; onOpen runs when it opens again (unless a later
  // close took over).
  static void CloseFor(float seconds, std::function<void()> onOpen = {});
  // A wait of the kit's clock.
  static tn::RoutineAwait Wait(float seconds);
  // Opens the gate and forgets the keeper's timer (a new engine, tests).
  static void Reset();

  void OnDestroy() override;

 private:
  static SettingKwUIButton* Keeper();
  static inline SettingKwUIButton* keeper_ = nullptr;
  std::function<void()> onOpen_;
};

TN_RESET_WITH(SettingKwUIButton, &SettingKwUIButton::Reset);
