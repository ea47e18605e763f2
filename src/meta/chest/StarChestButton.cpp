/*
 * Shows the stored star count as text and as a bar that fills, and opens the chest popup once the
 * count reaches the maximum. Init draws the progress at start and allows taps only on a full
 * chest. SetAnimation adds the pulse, and TouchChest spends the stars before it opens the popup.
 */
#include "meta/chest/StarChestButton.h"

#include <string>

#include "meta/chest/ChestPopup.h"
#include "platform/tween/DOTo.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "shell/Config.h"
#include "shell/kit/Widget.h"

bool StarChestButton::IsFull() { return Config::GetChestCountStar() >= Config::CHEST_STAR_MAX; }

void StarChestButton::Start() {
  Init();
}

void StarChestButton::OnDestroy() {
  if (btnChest) tn::DOKill(btnChest->transform());
}

void StarChestButton::Draw(int count) {
  Widget::SetText(txtChest.get(), std::to_string(count) + "/" + std::to_string(Config::CHEST_STAR_MAX));
  if (!imgChest) return;
  // A fill tween still running would overwrite the 0 set below.
  Widget::KillTweens(*imgChest);
  imgChest->SetFillAmount(0);
}

void StarChestButton::Init() {
  int count = Config::GetChestCountStar();
  Draw(count);
  if (imgChest) {
    // The casts avoid integer division: with a maximum of 10, 3 stars fill the bar to 0.3. A
    // maximum of 0 gives an empty bar.
    float to = Config::CHEST_STAR_MAX > 0 ? static_cast<float>(count) / static_cast<float>(Config::CHEST_STAR_MAX) : 0;
    tn::Image* img = imgChest.get();
    tn::DOTo([img] { return img->fillAmount(); }, [img](float f) { img->SetFillAmount(f); }, to, 0.2f)
        .SetTarget(img);
  }
  // The padlock says "not yet": a full chest opens.
  if (tn::GameObject* lock = btnChest ? btnChest->Find("Chest/Lock") : nullptr) Widget::SetShown(lock, !IsFull());
  if (!IsFull()) {
    if (btnChest) {
      tn::DOKill(btnChest->transform());
      btnChest->transform().SetLocalScale(1.0f);
    }
    Widget::SetInteractable(btnChest.get(), false);
    return;
  }
  Widget::SetInteractable(btnChest.get(), true);
}

void StarChestButton::SetAnimation() {
  if (!IsFull() || !btnChest) return;
  // Relative to a scale of 1.0 this swings between 1.0 and 1.1, without end until the tween is
  // killed.
  tn::DOScale(btnChest->transform(), 0.1f, 0.3f)
      .SetRelative()
      .SetEase(tn::Ease::Linear)
      .SetLoops(-1, tn::LoopType::Yoyo);
}

void StarChestButton::TouchChest() {
  // A tap that slipped through before the chest was full opens nothing.
  if (!IsFull()) return;
  Widget::SetInteractable(btnChest.get(), false);
  // Spent before the popup opens, so a second tap fails the IsFull check above.
  Config::SetChestCountStar(0);
  Draw(0);
  if (btnChest) {
    // Killing the pulse can leave the button at any size in between, hence the reset to 1.0.
    tn::DOKill(btnChest->transform());
    btnChest->transform().SetLocalScale(1.0f);
  }
  if (openChestPopup)
    openChestPopup(true);
  else if (ChestPopup::instance)
    ChestPopup::instance->OpenChestPopup(true);
}
