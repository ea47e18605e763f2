/*
 * Turns a message into a toast object that animates and then destroys itself. Notify finds the
 * current host and passes the message to AddNotification, which builds the toast from the prefab.
 * Each toast has its own sequence, so they don't disturb one another.
 */
#include "meta/common/NotificationPopup.h"

#include <cstdio>

#include "meta/common/ItemNotification.h"
#include "platform/GameObject.h"
#include "platform/PrefabRegistry.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/SoundManager.h"
#include "shell/kit/Widget.h"

void NotificationPopup::Awake() {
  instance = this;
}

void NotificationPopup::OnDestroy() {
  // Cleared only if it is still this host, so that a newer one stays registered.
  if (instance == this) instance = nullptr;
}

void NotificationPopup::Notify(const std::string& content) {
  if (instance) {
    instance->AddNotification(content);
    return;
  }
  std::fprintf(stderr, "notification: %s\n", content.c_str());
}

void NotificationPopup::AddNotification(const std::string& content) {
  if (SoundManager::instance) SoundManager::instance->PlaySound_Notification();
  tn::GameObject* obj = tn::PrefabRegistry::Instantiate(itemNotificationPrefab, gameObject());
  ItemNotification* item = obj ? obj->GetComponent<ItemNotification>() : nullptr;
  if (!item || !item->bg || !item->txtContent) {
    std::fprintf(stderr, "notification: the toast template has no background or text; %s\n", content.c_str());
    // Without its sequence nothing would remove this toast, so it is destroyed here.
    if (obj) tn::GameObject::Destroy(obj);
    return;
  }
  item->txtContent->text = content;
  tn::Sequence seq = tn::Sequence::Create();
  // All three tweens start at 0.1 s and run together. InExpo holds back most of the fade until the
  // end, so the message stays readable while it rises.
  seq.Insert(0.1f, Widget::Fade(*item->bg, 0, 0.5f).SetEase(tn::Ease::InExpo));
  seq.Insert(0.1f, tn::DOAnchorPosY(item->bg->transform(), 300, 0.5f).SetRelative().SetEase(tn::Ease::OutQuad));
  seq.Insert(0.1f, Widget::Fade(*item->txtContent, 0, 0.5f).SetEase(tn::Ease::InExpo));
  // UI time: a toast leaves even while the game clock is stopped.
  seq.SetUpdate(true).SetTarget(obj).OnComplete([ref = tn::Ref<tn::GameObject>(obj)] {
    // The Ref tells whether the toast still exists; a raw pointer could not.
    if (ref) tn::GameObject::Destroy(ref.get());
  });
}
