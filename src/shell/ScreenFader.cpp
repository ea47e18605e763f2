#include "shell/ScreenFader.h"

#include <algorithm>

#include "platform/Engine.h"

void ScreenFader::Awake() {
  instance = this;
  Bind("sceneLoaded", [this](int direction) { sceneLoaded(direction); });
}

void ScreenFader::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void ScreenFader::OnGUI() {
  tn::Engine& engine = tn::Engine::Get();
  a = std::clamp(a + static_cast<float>(FadingDirection) * FadingSpeed * engine.time().deltaTime(), 0.0f, 1.0f);
  // TODO draw through the immediate-mode drawing once it exists
}
