/*
 * Runs the title menu: music and entrance at start, then the reaction to each button. The steps
 * are chained through tween completions, so buttons become usable after the entrance and the next
 * scene starts after the fade-out. The music and the tween lengths follow the settings in
 * GameManager1.
 */
#include "room/menu/MainMenuScript.h"

#include "meta/common/NotificationPopup.h"
#include "meta/menu/MetaSettings.h"
#include "meta/menu/RatePopup.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "shell/GameManager1.h"
#include "shell/SceneTransition.h"
#include "shell/kit/Widget.h"

namespace {

// Fades a button's image, and its icon with it; the tween of the image, or none.
tn::Tween FadeButton(tn::GameObject* o, float alpha, float duration) {
  auto* img = o ? o->GetComponent<tn::Image>() : nullptr;
  if (!img) return {};
  // Icon and label fade alongside, but only the image's tween is returned, so a caller's
  // completion step hangs on the image. Without an image nothing fades.
  if (tn::GameObject* icon = o->Find("Icon"))
    if (auto* i = icon->GetComponent<tn::Image>()) tn::DOFade(*i, alpha, duration);
  if (tn::GameObject* label = o->Find("Label"))
    if (auto* t = label->GetComponent<tn::Text>()) tn::DOFade(*t, alpha, duration);
  return tn::DOFade(*img, alpha, duration);
}

}  // namespace

void MainMenuScript::OnDestroy() {
  // Cleared only while it still points to this menu's object, so a value set by someone else since
  // is kept.
  if (bgMusic == bgMusicInstance.get()) bgMusic = nullptr;
}

void MainMenuScript::Start() {
  tn::Engine& engine = tn::Engine::Get();
  // The title menu waits for the player: the screen must not dim meanwhile.
  engine.device().SetSleepTimeout(-1);
  bgMusic = bgMusicInstance.get();
  // With music switched off the source is set to volume 0, not stopped.
  if (auto* source = bgMusic ? bgMusic->GetComponent<tn::AudioSource>() : nullptr)
    source->SetVolume(GameManager1::musicState ? GameManager1::bgMusicVolume : 0);
  Entrance();
}

void MainMenuScript::Entrance() {
  const float d = GameManager1::gameSpeed;
  tn::GameObject* play = playButton.get();
  if (!play) return;
  tn::Transform& t = play->transform();
  tn::DOScale(t, 0.75f, d);
  tn::Vec3 home = t.localPosition();
  home.z = 0;
  // The fades wait for the move and the presses wait for the settings button's fade. With d = 1
  // the move takes 1.5 s and the fade 0.75 s, so the buttons are enabled after 2.25 s.
  tn::DOLocalMove(t, home, d + 0.5f).OnComplete([this, d] {
    for (tn::GameObject* o : {rateUsButton.get(), ppButton.get()}) FadeButton(o, 1, d - 0.25f);
    tn::Tween setting = FadeButton(settingButton.get(), 1, d - 0.25f);
    if (!setting.IsActive()) return;
    setting.OnComplete([this] {
      for (tn::GameObject* o : {playButton.get(), rateUsButton.get(), ppButton.get(), settingButton.get()})
        Widget::SetInteractable(o, true);
    });
  });
}

void MainMenuScript::OnClickPlayButton() {
  // The flag lets one press through, so a second press during the fade cannot start another
  // transition.
  if (leaving_) return;
  leaving_ = true;
  const float d = GameManager1::gameSpeed;
  if (tn::GameObject* play = playButton.get()) {
    Widget::SetInteractable(play, false);
    play->transform().SetLocalRotation(0);
  }
  for (tn::GameObject* o : {rateUsButton.get(), settingButton.get(), ppButton.get()})
    Widget::SetInteractable(o, false);
  Widget::SetShown(exit.get(), false);
  for (tn::GameObject* o : {playButton.get(), settingButton.get(), ppButton.get()}) FadeButton(o, 0, d);
  tn::Tween rate = FadeButton(rateUsButton.get(), 0, d);
  // Without an image on the rate button there is no tween to wait for, so the transition starts at
  // once; otherwise the menu would never leave.
  if (!rate.IsActive()) {
    StartRoutine(SceneTransition(1));
    return;
  }
  rate.OnComplete([this] { StartRoutine(SceneTransition(1)); });
}

void MainMenuScript::OnClickRateUs() {
  const std::string page = MetaSettings::StorePageUrl();
  // With no store page to open, the press is answered with a thank-you notice instead.
  if (page.empty())
    NotificationPopup::Notify(RatePopup::kThanks);
  else
    MetaSettings::OpenPage(page);
}

void MainMenuScript::RewardButtonPressed() { Widget::SetShown(giftPop.get(), true); }
