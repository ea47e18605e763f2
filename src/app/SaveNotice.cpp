/*
 * Asks the preference store in LateUpdate whether saving has a problem, until it first reports
 * one. That first message is kept for the rest of the run and shown in a band; afterwards only a
 * change of screen orientation builds the band again.
 */
#include "app/SaveNotice.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "scenes/kit/KitCanvas.h"
#include "scenes/kit/KitWidgets.h"

namespace {

// Above every canvas of the game, the screen fader included.
constexpr int kOrder = 30000;
constexpr float kBandHeight = 90;
constexpr float kFontSize = 40;

}  // namespace

SaveNotice* SaveNotice::Install(tn::Engine& engine) {
  return engine.scenes().persistent().CreateObject("SaveNotice")->AddComponent<SaveNotice>();
}

void SaveNotice::LateUpdate() {
  tn::Engine& engine = tn::Engine::Get();
  if (text_.empty()) {
    std::string problem = engine.prefs().SaveProblem();
    if (problem.empty()) return;
    text_ = "Progress cannot be saved: " + problem;
  }
  tn::Orientation o = engine.device().orientation();
  // The canvas_ test matters because builtFor_ starts as Portrait: without it a portrait screen
  // would never get its first band.
  if (canvas_ && builtFor_ == o) return;
  Build(o);
}

void SaveNotice::Build(tn::Orientation o) {
  // The old canvas goes first, since canvas_ is overwritten just below.
  if (canvas_) tn::GameObject::Destroy(canvas_);
  builtFor_ = o;
  canvas_ = Kit::Canvas(tn::Engine::Get().scenes().persistent(), "SaveNoticeCanvas", o, kOrder);
  tn::Vec2 screen = Kit::ReferenceOf(o);
  // At the foot of the screen, where neither game keeps a button.
  Kit::Place at(Kit::kBottom, {0, kBandHeight / 2});
  tn::GameObject* band = Kit::Plate(canvas_, "Band", "", at, {screen.x, kBandHeight}, Kit::kDim)->gameObject();
  Kit::Label(band, "Text", text_, {0, 0}, {screen.x - 60, kBandHeight - 20}, kFontSize, Kit::kWhite);
}
