/*
 * Shows a progress screen between scenes. The static LoadScene stores the wanted number and opens
 * the loading screen, whose component then fills the bar frame by frame. Once an update finds the
 * bar full, the number is looked up among the fixed and the added targets and that scene is
 * opened. The number is static because it has to outlive the scene that asked for it.
 */
#include "shell/LoadingScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/GameManager1.h"
#include "shell/ScreenFader.h"

namespace {

// The fixed targets; the rooms (2, 3, 4, ...) are added by their registration.
std::map<int, LoadingScene::Target>& Targets() {
  static std::map<int, LoadingScene::Target> targets;
  return targets;
}

const std::map<int, LoadingScene::Target> kFixed = {
    {0, {"Menu", tn::Orientation::Portrait}},
    {1, {"2.Selection", tn::Orientation::LandscapeLeft}},
    {5, {"Play", tn::Orientation::Portrait}},
};

tn::Vec3 MoveTowards(tn::Vec3 from, tn::Vec3 to, float maxStep) {
  tn::Vec3 d = to - from;
  float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // Returns the end point itself when the step would reach it, which prevents overshooting and
  // keeps a zero length out of the division below. Otherwise the difference is scaled down: 10
  // units away with a step of 2, the factor is 0.2.
  if (len <= maxStep || len == 0) return to;
  return from + d * (maxStep / len);
}

// Moves the marker's local position (for a UI object its anchored position) toward
// the end point, flat on z.
void MoveMarkerToward(tn::Transform& t, tn::Vec2 end, float maxStep) {
  if (t.IsRect()) {
    tn::Vec2& p = t.rect().anchoredPosition;
    p = MoveTowards({p.x, p.y, 0}, {end.x, end.y, 0}, maxStep).xy();
    return;
  }
  tn::Vec3 p = t.localPosition();
  tn::Vec3 moved = MoveTowards({p.x, p.y, 0}, {end.x, end.y, 0}, maxStep);
  t.SetLocalPosition({moved.x, moved.y, 0});
}

}  // namespace

const LoadingScene::Target* LoadingScene::SceneFor(int sceneNumber) {
  // Fixed targets win over added ones. A pointer to an added target stays valid while others are
  // added, since map nodes do not move, but not past ClearAddedTargets.
  if (auto it = kFixed.find(sceneNumber); it != kFixed.end()) return &it->second;
  if (auto it = Targets().find(sceneNumber); it != Targets().end()) return &it->second;
  return nullptr;
}

bool LoadingScene::IsFixedTarget(int sceneNumber) { return kFixed.count(sceneNumber) != 0; }

void LoadingScene::AddTarget(int sceneNumber, const std::string& scene, tn::Orientation orientation) {
  // SceneFor checks the fixed table first, so an entry added under one of its numbers could never
  // be reached; it is refused with a message instead.
  if (IsFixedTarget(sceneNumber)) {
    std::fprintf(stderr, "tilenest: scene number %d is taken; '%s' is not added\n", sceneNumber, scene.c_str());
    return;
  }
  // Adding the same number again replaces the earlier target.
  Targets()[sceneNumber] = {scene, orientation};
}

void LoadingScene::ClearAddedTargets() { Targets().clear(); }

void LoadingScene::LoadScene(int sceneNumber) {
  // Set before the scene is requested, because goToNextScene reads it once the bar is full.
  SceneNumber = sceneNumber;
  tn::Engine& engine = tn::Engine::Get();
  if (engine.device().orientation() == tn::Orientation::Portrait)
    engine.device().SetOrientation(tn::Orientation::LandscapeLeft);
  engine.scenes().LoadScene("LoadingScene");
}

void LoadingScene::Start() {
  GameManager1::gamePaused = false;
  SetFill(0);
  // Replaces any speed assigned before Start; at 0.3 bar lengths per second the bar needs 1 / 0.3,
  // about 3.3 seconds.
  LoadingTime = 0.3f;
  barFilled = false;
  if (auto* o = loadingTextObject.get()) o->SetActive(true);
  if (auto* o = adsTextObject.get()) o->SetActive(false);
}

void LoadingScene::Update() {
  float dt = tn::Engine::Get().time().deltaTime();
  float f = Fill();
  if (f < 1.0f) {
    float next = f + LoadingTime * dt;
    SetFill(next);
    // The step grows with the fill, so the marker speeds up along the way: at a fill of 0.5 and a
    // frame of 0.02 s it moves at most 0.01 units.
    if (auto* marker = loading_circle.get()) MoveMarkerToward(marker->transform(), end_point, next * dt);
  } else if (!barFilled) {
    // Lets the scene change be requested a single time, although Update keeps running with a full
    // bar. After a failed lookup the screen therefore stays without trying again.
    barFilled = true;
    if (ScreenFader* fader = ScreenFader::instance) fader->FadingDirection = 1;
    NextToGo();
    isLoading = true;
  }
  ShowPercentage(Fill());
}

void LoadingScene::NextToGo() { goToNextScene(); }

void LoadingScene::goToNextScene() {
  if (ScreenFader* fader = ScreenFader::instance) fader->FadingDirection = 1;
  const Target* target = SceneFor(SceneNumber);
  if (!target) {
    std::fprintf(stderr, "tilenest: loading screen has no scene number %d; staying here\n", SceneNumber);
    return;
  }
  tn::Engine& engine = tn::Engine::Get();
  // An unknown scene keeps the loading screen, so only turn the screen for a real one.
  if (!engine.scenes().LoadScene(target->scene)) return;
  engine.device().SetOrientation(target->orientation);
}

float LoadingScene::Fill() const {
  // Without a bar the fill counts as complete, so the first Update goes straight on to the next
  // scene instead of waiting for progress that nothing can store.
  tn::Image* bar = LoadingBar.get();
  return bar ? bar->fillAmount() : 1.0f;
}

void LoadingScene::SetFill(float f) {
  if (tn::Image* bar = LoadingBar.get()) bar->SetFillAmount(f);
}

void LoadingScene::ShowPercentage(float f) {
  tn::Text* label = percentageText.get();
  if (!label) return;
  // Whole percent, halves rounded away from zero.
  label->text = std::to_string(std::lround(f * 100.0f)) + "%";
}
