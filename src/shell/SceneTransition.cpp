#include "shell/SceneTransition.h"

#include "shell/LoadingScene.h"
#include "shell/ScreenFader.h"

tn::Routine SceneTransition(int sceneNumber, std::function<void()> beforeLoad) {
  co_await tn::WaitSeconds(0.8f);
  float cover = 0.8f;
  if (ScreenFader* fader = ScreenFader::instance) {
    fader->FadingDirection = 1;
    cover = fader->FadingSpeed;
  }
  // Real time: a paused game clock must not hold the scene change back.
  co_await tn::WaitRealtime(cover);
  if (beforeLoad) beforeLoad();
  LoadingScene::LoadScene(sceneNumber);
}
