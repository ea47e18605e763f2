#include "room/menu/MainMenuScript.h"

#include "meta/menu/MetaSettings.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"
#include "shell/GameManager1.h"
#include "shell/SceneTransition.h"
#include "tile/PlayWidgets.h"

namespace {

tn::Image* ImageOf(const tn::Ref<tn::GameObject>& o) { return o ? o->GetComponent<tn::Image>() : nullptr; }

}  // namespace

void MainMenuScript::Awake() {
  Bind("OnClickPlayButton", [this] { OnClickPlayButton(); });
  Bind("OnClickRateUs", [this] { OnClickRateUs(); });
  Bind("RewardButtonPressed", [this] { RewardButtonPressed(); });
}

void MainMenuScript::OnDestroy() {
  if (bgMusic == bgMusicInstance.get()) bgMusic = nullptr;
}

void MainMenuScript::Start() {
  tn::Engine& engine = tn::Engine::Get();
  // The title menu waits for the player: the screen must not dim meanwhile.
  engine.device().SetSleepTimeout(-1);
  bgMusic = bgMusicInstance.get();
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
  tn::DOLocalMove(t, home, d + 0.5f).OnComplete([this, d] {
    for (tn::GameObject* o : {rateUsButton.get(), ppButton.get()})
      if (auto* img = o ? o->GetComponent<tn::Image>() : nullptr) tn::DOFade(*img, 1, d - 0.25f);
    tn::Image* setting = ImageOf(settingButton);
    if (!setting) return;
    tn::DOFade(*setting, 1, d - 0.25f).OnComplete([this] {
      for (tn::GameObject* o : {playButton.get(), rateUsButton.get(), ppButton.get(), settingButton.get()})
        PlayWidgets::SetInteractable(o, true);
    });
  });
}

void MainMenuScript::OnClickPlayButton() {
  if (leaving_) return;
  leaving_ = true;
  const float d = GameManager1::gameSpeed;
  if (tn::GameObject* play = playButton.get()) {
    PlayWidgets::SetInteractable(play, false);
    play->transform().SetLocalRotation(0);
  }
  for (tn::GameObject* o : {rateUsButton.get(), settingButton.get(), ppButton.get()})
    PlayWidgets::SetInteractable(o, false);
  PlayWidgets::SetShown(exit.get(), false);
  for (tn::GameObject* o : {playButton.get(), settingButton.get(), ppButton.get()})
    if (auto* img = o ? o->GetComponent<tn::Image>() : nullptr) tn::DOFade(*img, 0, d);
  tn::Image* rate = ImageOf(rateUsButton);
  if (!rate) {
    StartRoutine(SceneTransition(1));
    return;
  }
  tn::DOFade(*rate, 0, d).OnComplete([this] { StartRoutine(SceneTransition(1)); });
}

void MainMenuScript::OnClickRateUs() { MetaSettings::OpenPage(MetaSettings::StorePageUrl()); }

void MainMenuScript::RewardButtonPressed() { PlayWidgets::SetShown(giftPop.get(), true); }
