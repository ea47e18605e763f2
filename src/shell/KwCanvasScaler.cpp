/*
 * Chooses at start whether the canvas scales by width or by height.
 */
#include "shell/KwCanvasScaler.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/CanvasScaler.h"

void KwCanvasScaler::Start() {
  if (!canvasScaler) canvasScaler = gameObject()->GetComponent<tn::CanvasScaler>();
  if (!canvasScaler) return;
  tn::Vec2 screen = tn::Engine::Get().device().screenSize();
  // 1080x1920 is exactly 0.5625 and matches width; 1536x2048 is 0.75 and matches height.
  bool wider = screen.y > 0 && screen.x / screen.y > 0.5625f;
  canvasScaler->matchWidthOrHeight = wider ? 1.0f : 0.0f;
}
