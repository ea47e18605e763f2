#include "shell/MiniGameHandler.h"

#include "platform/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "shell/SceneTransition.h"
#include "shell/ScreenFader.h"

void MiniGameHandler::Awake() { Bind("MiniGameButtonPressed", [this] { MiniGameButtonPressed(); }); }

void MiniGameHandler::MiniGameButtonPressed() {
  if (leaving_) return;
  leaving_ = true;
  // The wait before the scene change shows something: the button answers the press,
  // then the screen fades out.
  tn::Transform& t = gameObject()->transform();
  tn::DOScale(t, t.localScale().x * 1.15f, 0.18f).SetEase(tn::Ease::OutQuad).SetLoops(2, tn::LoopType::Yoyo);
  ScreenFader::Ensure();
  StartRoutine(SceneTransition(1));
}
