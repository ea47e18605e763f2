#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/ResetRegistry.h"

// The host of the toasts: each message rises and fades over about 0.6 s, then goes.
// Several toasts may be on screen at once.
class NotificationPopup : public tn::Component {
 public:
  // The host of the running scene; set when its object is created.
  static inline NotificationPopup* instance = nullptr;

  // Template of one toast: a registered prefab whose root carries an ItemNotification.
  std::string itemNotificationPrefab = "Prefab/ItemNotification";

  void Awake() override;
  void OnDestroy() override;

  // Shows a toast with that message.
  void AddNotification(const std::string& content);
  // Shows a toast on the running scene's host; without a host the message goes to
  // stderr.
  static void Notify(const std::string& content);
};

TN_RESET_INSTANCE(NotificationPopup);
