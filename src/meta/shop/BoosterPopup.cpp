/*
 * Provides the staged entrance and the booster texts and pictures that the derived popups build
 * on. A derived popup fills in its offer and calls OpenStaged, which hides the parts and lets
 * ShowSequence reveal them. HidePanel only starts the hide; what follows belongs to the derived
 * class.
 */
#include "meta/shop/BoosterPopup.h"

#include "platform/ui/Image.h"
#include "shell/SoundManager.h"
#include "shell/kit/Widget.h"

bool BoosterPopup::IsShown() const { return gameObject()->activeInHierarchy(); }

const char* BoosterPopup::Description(Config::SHOPITEM type) {
  switch (type) {
    case Config::SHOPITEM::UNDO: return "Tap to recall the first tile in the Display Bar";
    case Config::SHOPITEM::SUGGEST: return "Can automatically clear a group of tile one tapped";
    default: return "Tap to rearrange the order of tiles on the map";
  }
}

void BoosterPopup::ShowIcon(Config::SHOPITEM type) {
  if (!icon) return;
  switch (type) {
    case Config::SHOPITEM::UNDO: icon->sprite = sprite_Undo; break;
    case Config::SHOPITEM::SUGGEST: icon->sprite = sprite_Suggest; break;
    default: icon->sprite = sprite_Shuffle; break;
  }
}

void BoosterPopup::Block(bool on) { Widget::SetShown(lockGroup.get(), on); }

void BoosterPopup::HidePanel() { Widget::HideView(popup.get()); }

void BoosterPopup::OpenStaged() {
  gameObject()->SetActive(true);
  if (SoundManager::instance) SoundManager::instance->PlaySound_Popup();
  // The blocker is among these because closing leaves it up, and a reopened popup would otherwise
  // ignore taps.
  for (tn::GameObject* o : {lockGroup.get(), popup.get(), btnWatchAds.get(), btnClose.get()})
    Widget::SetShown(o, false);
  // An opening during the entrance of the previous one starts it over.
  StopAllRoutines();
  StartRoutine(ShowSequence());
}

// The panel appears at 0.01 s, the action button at 0.4 s and the close button at 1.2 s.
tn::Routine BoosterPopup::ShowSequence() {
  co_await tn::WaitRealtime(0.01f);
  Widget::ShowView(popup.get());
  co_await tn::WaitRealtime(0.39f);
  Widget::ShowView(btnWatchAds.get());
  co_await tn::WaitRealtime(0.8f);
  Widget::ShowView(btnClose.get());
}
