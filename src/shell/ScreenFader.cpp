#include "shell/ScreenFader.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Gui.h"

void ScreenFader::Awake() {
  instance = this;
}

void ScreenFader::Ensure() {
  if (instance) return;
  ScreenFader* fader = tn::GameObject::Create("ScreenFader")->AddComponent<ScreenFader>();
  fader->a = 0;
  fader->FadingDirection = 1;
}

void ScreenFader::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void ScreenFader::OnGUI() {
  tn::Engine& engine = tn::Engine::Get();
  a = std::clamp(a + static_cast<float>(FadingDirection) * FadingSpeed * engine.time().deltaTime(), 0.0f, 1.0f);
  // Sums of frame times land a hair off the ends; a fade that is done is exactly done.
  constexpr float kSnap = 1e-4f;
  if (a < kSnap) a = 0;
  if (a > 1 - kSnap) a = 1;
  // The picture takes the drawing colour; without one the screen goes black.
  tn::Color c = FadingTexture.empty() ? tn::Color::Black() : tn::Gui::color;
  c.a = a;
  tn::Gui::depth = Depth;
  tn::Vec2 screen = engine.device().screenSize();
  tn::Gui::DrawTexture(tn::Rect{0, 0, screen.x, screen.y}, FadingTexture, c);
}
