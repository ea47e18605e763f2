/*
 * Builds the video's screen and poses it for a given moment. Build creates the parts once and
 * keeps references to those that change; Animate then derives the whole picture from the State it
 * is given, so Build must come first. Positions, scales and fades follow from the elapsed time
 * rather than adding up frame by frame, so an uneven frame rate does not distort the film. The one
 * thing remembered between frames is shownCycle_, which limits the fruit change to once per throw.
 */
#include "ads/RewardedVideoView.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SortingLayers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using tn::Color;
using tn::GameObject;
using tn::Vec2;

constexpr double kCycle = 1.8;      // one throw of three tiles, in seconds
constexpr double kFlight = 0.55;    // one tile's flight into the bar
constexpr double kStagger = 0.15;   // between the tiles' starts
// Has to come after the last landing: the third tile starts at 2 * 0.15 = 0.30 and lands at 0.85,
// which leaves 0.2 seconds at rest in the bar.
constexpr double kMatchAt = 1.05;   // the three vanish
constexpr double kFadeIn = 0.25;
constexpr float kSlotGap = 118.3f;  // the bar picture's slot pitch
constexpr float kSlotX = -4;        // its middle slot's centre
constexpr float kBarY = -150;
// The sprites are numbered from 1 to this count.
constexpr int kFruitKinds = 20;

GameObject* Part(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
  GameObject* o = GameObject::Create(name, parent);
  tn::RectLayout& r = o->transform().rect();
  r.anchoredPosition = pos;
  r.sizeDelta = size;
  return o;
}

tn::Image* Picture(GameObject* o, const std::string& sprite, Color color = Color::White()) {
  auto* img = o->AddComponent<tn::Image>();
  img->sprite = sprite;
  img->color = color;
  // Pictures ignore presses unless the caller turns this back on, so decoration cannot cover the
  // close button.
  img->raycastTarget = false;
  return img;
}

tn::Text* Words(GameObject* o, const std::string& text, float size, Color color, bool bold = false) {
  auto* t = o->AddComponent<tn::Text>();
  t->text = text;
  t->fontSize = size;
  t->color = color;
  t->bold = bold;
  return t;
}

void Anchor(GameObject* o, Vec2 at) {
  tn::RectLayout& r = o->transform().rect();
  r.anchorMin = r.anchorMax = at;
}

double EaseOutQuad(double t) { return 1 - (1 - t) * (1 - t); }
// Rises from 0 to 1 but overshoots on the way: at t = 0.5 it is already about 1.09, then it
// settles back to exactly 1.
double EaseOutBack(double t) {
  const double c1 = 1.70158, c3 = c1 + 1;
  return 1 + c3 * std::pow(t - 1, 3) + c1 * std::pow(t - 1, 2);
}
double Clamp01(double t) { return std::clamp(t, 0.0, 1.0); }

// Where tile i starts its flight: spread over an arc above the bar.
Vec2 StartOf(int i, int cycle, float v) {
  // Sides alternate by tile and swap with each throw. In cycle 0 with v = 1 the tiles start at
  // (260, 320), (-320, 280) and (380, 240); cycle 1 mirrors the x values.
  float side = ((cycle + i) % 2 == 0) ? 1.0f : -1.0f;
  return {side * (260.0f + 60.0f * static_cast<float>(i)), (320.0f - 40.0f * static_cast<float>(i)) * v};
}

}  // namespace

void RewardedVideoView::Build(GameObject* root, const std::string& label, std::function<void()> onClose) {
  tn::Engine& engine = tn::Engine::Get();
  root->transform().rect();
  auto* canvas = root->AddComponent<tn::Canvas>();
  // Over every canvas of every scene: the last sorting layer, the highest order.
  const auto& layers = engine.sortingLayers().names();
  // With no layers defined the canvas keeps its default layer and relies on the order alone.
  if (!layers.empty()) canvas->sortingLayerName = layers.back();
  canvas->sortingOrder = 32000;
  auto* scaler = root->AddComponent<tn::CanvasScaler>();
  bool portrait = engine.device().orientation() == tn::Orientation::Portrait;
  scaler->referenceResolution = portrait ? Vec2{1080, 1920} : Vec2{1920, 1080};
  scaler->matchWidthOrHeight = 0.5f;
  // Landscape has a reference height of 1080 instead of 1920, so the vertical offsets from the
  // centre shrink: the title moves from 420 to 294.
  v_ = portrait ? 1.0f : 0.7f;
  group_ = root->AddComponent<tn::CanvasGroup>();

  GameObject* back = Part(root, "Backdrop", {0, 0}, {0, 0});
  // Anchored to opposite corners with no extra size, the backdrop covers the whole canvas in
  // either orientation.
  back->transform().rect().anchorMin = {0, 0};
  back->transform().rect().anchorMax = {1, 1};
  backdrop_ = Picture(back, "", Color::Hex(0x1B2A4A));
  backdrop_->raycastTarget = true;  // swallows every press

  glow_ = Picture(Part(root, "Glow", {0, 120 * v_}, {820, 820}), "Sprite/ui/glow", Color::Hex(0xFFE9A8, 0.5f));
  title_ = Words(Part(root, "Title", {0, 420 * v_}, {900, 160}), "Tile Nest", 120, Color::White(), true);
  Picture(Part(root, "Bar", {0, kBarY * v_}, {860, 150}), "Sprite/ui/slotbar");
  for (int i = 0; i < kTiles; ++i) {
    GameObject* tile = Part(root, "Tile" + std::to_string(i + 1), StartOf(i, 0, v_), {112, 112});
    Picture(tile, "Sprite/tile/bg");
    fruits_[static_cast<size_t>(i)] = Picture(Part(tile, "Fruit", {0, 5}, {82, 82}), "Sprite/fruits/1");
    tiles_[static_cast<size_t>(i)] = tile;
  }
  tagline_ = Words(Part(root, "Tagline", {0, -340 * v_}, {1000, 90}), "Tap. Match three. Clear the board!", 52,
                   Color::Hex(0xFFE9A8));

  GameObject* labelObj = Part(root, "Label", {190, -60}, {340, 60});
  Anchor(labelObj, {0, 1});
  Words(labelObj, label, 36, Color::Hex(0xFFFFFF, 0.7f));

  GameObject* badge = Part(root, "CountdownBadge", {0, -90}, {130, 130});
  Anchor(badge, {0.5f, 1});
  badge_ = Picture(badge, "Sprite/ui/btn_round", Color::Hex(0x3A4E7A));
  countdown_ = Words(Part(badge, kCountdown, {0, 0}, {120, 120}), "", 64, Color::White(), true);

  GameObject* close = Part(root, kCloseButton, {-90, -90}, {110, 110});
  Anchor(close, {1, 1});
  // Picture switches raycasts off, so the button's own image must turn them on again to receive
  // presses.
  Picture(close, "Sprite/ui/close")->raycastTarget = true;
  close->AddComponent<tn::Button>()->onClick.AddListener(std::move(onClose));
  close_ = close;
  GameObject* hintObj = Part(root, "Hint", {-230, -190}, {420, 60});
  Anchor(hintObj, {1, 1});
  hint_ = Words(hintObj, "", 36, Color::Hex(0xFFFFFF, 0.8f));
  hint_->alignment = tn::TextAlign::Right;

  // The width counts relative to the stretched anchors set below: -120 makes the bar 120 units
  // narrower than the screen.
  GameObject* barBack = Part(root, "Progress", {0, 60}, {-120, 24});
  barBack->transform().rect().anchorMin = {0, 0};
  barBack->transform().rect().anchorMax = {1, 0};
  Picture(barBack, "", Color::Hex(0xFFFFFF, 0.2f));
  GameObject* fill = Part(barBack, "Fill", {0, 0}, {0, 0});
  fill->transform().rect().anchorMin = {0, 0};
  fill->transform().rect().anchorMax = {1, 1};
  progress_ = Picture(fill, "", Color::Hex(0x7CD957));
  // Filled from one side, the picture keeps its full size and Animate only sets the share that is
  // drawn.
  progress_->type = tn::ImageType::Filled;
  progress_->fillMethod = tn::FillMethod::Horizontal;
  progress_->fillOrigin = 0;
}

// Each reference is tested before use, so a part that has gone is skipped and the rest still
// animate.
void RewardedVideoView::Animate(const State& s) {
  const double t = s.elapsed;
  if (auto* g = group_.get()) g->alpha = static_cast<float>(Clamp01(t / kFadeIn));
  // A video without length shows a full bar, which also avoids dividing by zero.
  if (auto* p = progress_.get()) p->SetFillAmount(static_cast<float>(s.seconds > 0 ? Clamp01(t / s.seconds) : 1));
  if (auto* glow = glow_.get()) {
    glow->transform().SetLocalRotation(static_cast<float>(std::fmod(t * 40, 360)));
    // Swings between 0.25 and 0.55, replacing the alpha given in Build.
    glow->color.a = static_cast<float>(0.4 + 0.15 * std::sin(t * 3));
  }
  if (auto* title = title_.get())
    title->transform().SetLocalScale(static_cast<float>(0.6 + 0.4 * EaseOutBack(Clamp01(t / 0.6))));
  if (auto* cd = countdown_.get()) cd->text = s.finished ? "" : std::to_string(s.countdown);
  if (auto* badge = badge_.get()) {
    // The countdown turns into a star when the reward is earned.
    badge->sprite = s.finished ? "Sprite/ui/star_on" : "Sprite/ui/btn_round";
    badge->color = s.finished ? Color::White() : Color::Hex(0x3A4E7A);
  }
  if (auto* tag = tagline_.get()) tag->text = s.finished ? "Reward earned!" : "Tap. Match three. Clear the board!";

  // The close button: always there for rewarded videos (it pulses once the reward is
  // earned); for skippable ones it appears when skipping is allowed.
  if (GameObject* close = close_.get()) {
    // Hiding the button matches the player's rule but does not enforce it; Close tests CanClose
    // again.
    close->SetActive(s.canClose);
    float pulse = s.finished ? static_cast<float>(1 + 0.08 * std::sin(t * 8)) : 1.0f;
    close->transform().SetLocalScale(pulse);
  }
  if (auto* hint = hint_.get()) {
    // The seconds are rounded up like the countdown: with skipAfter at 2 and 0.5 played, 1.5
    // remain and the hint reads "Skip in 2".
    if (s.finished)
      hint->text = "";
    else if (s.skippable && !s.canClose)
      hint->text = "Skip in " + std::to_string(static_cast<int>(std::ceil(s.skipAfter - t - 1e-9)));
    else
      hint->text = s.skippable ? "Skip" : "Close now: no reward";
  }

  // The film: three equal tiles fly into the bar one after another, then vanish.
  int cycle = static_cast<int>(t / kCycle);
  // Time within the current throw. Example: t = 4.0 gives cycle 2 and c = 0.4.
  double c = t - cycle * kCycle;
  if (cycle != shownCycle_) {
    shownCycle_ = cycle;
    // Steps of 7 share no factor with 20, so all the kinds appear before one repeats: cycles 0 to
    // 3 show 1, 8, 15 and 2.
    std::string fruit = "Sprite/fruits/" + std::to_string(1 + (cycle * 7) % kFruitKinds);
    for (auto& f : fruits_)
      if (auto* img = f.get()) img->sprite = fruit;
  }
  for (int i = 0; i < kTiles; ++i) {
    GameObject* tile = tiles_[static_cast<size_t>(i)].get();
    if (!tile) continue;
    Vec2 from = StartOf(i, cycle, v_);
    // The slots lie one pitch apart around the middle one, at x = -122.3, -4 and 114.3.
    Vec2 to{kSlotX + (static_cast<float>(i) - 1) * kSlotGap, kBarY * v_ + 4};
    // Before its start the clamp holds a tile at its origin, and after landing in its slot.
    // Example: at c = 0.4 the second tile is 0.25 / 0.55 = 0.45 through its flight, which eases to
    // about 0.70 of the way.
    double k = EaseOutQuad(Clamp01((c - i * kStagger) / kFlight));
    Vec2 at{from.x + (to.x - from.x) * static_cast<float>(k), from.y + (to.y - from.y) * static_cast<float>(k)};
    // A little hop over the flight.
    at.y += static_cast<float>(std::sin(k * 3.14159265) * 80);
    tile->transform().rect().anchoredPosition = at;
    double scale = 1;
    // The linear term wins over the wobble: 0.1 seconds after the match the scale is about 0.8,
    // and before 0.3 seconds it reaches zero. The max then holds it there until the next throw,
    // since a negative scale would bring the tile back mirrored.
    if (c >= kMatchAt) scale = std::max(0.0, 1.0 + 0.25 * std::sin((c - kMatchAt) * 9) - (c - kMatchAt) * 4);
    tile->transform().SetLocalScale(static_cast<float>(scale));
    // The outer tiles start tilted 25 degrees in opposite directions and level out as they land;
    // the middle one stays level.
    tile->transform().SetLocalRotation(static_cast<float>((1 - k) * (i - 1) * 25));
  }
}
