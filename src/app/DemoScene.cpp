/*
 * Builds a small scene in code: a three by three board of sprites in the world, and a canvas with
 * a header, a coin count, a part-filled star and a button. Registration hands the scene manager a
 * builder function, which creates the objects for the scene it is given. A tap goes from the
 * button's click list to the counter component by method name, and the counter then changes the
 * label and fires the particle emitter.
 */
#include "app/DemoScene.h"

#include <string>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SortingLayers.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEmitter.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace {

using tn::Color;
using tn::GameObject;
using tn::Vec2;

// Counts the demo button's taps on its label, and bursts the emitter.
class DemoTapCounter : public tn::Component {
 public:
  // Both refs are filled in after the component is added, so the handler checks them on each call
  // and still counts when either is empty.
  tn::Ref<tn::Text> label;
  tn::Ref<tn::ParticleEmitter> burst;
  DemoTapCounter() {
    // The click list refers to this handler by name, so the text here and in RegisterDemoScene
    // must stay the same. The count goes up first, so the first tap shows "Taps: 1".
    Bind("Tapped", [this] {
      ++taps_;
      if (tn::Text* t = label.get()) t->text = "Taps: " + std::to_string(taps_);
      if (tn::ParticleEmitter* p = burst.get()) p->Emit(24);
    });
  }

 private:
  int taps_ = 0;
};

GameObject* UiObject(tn::Scene& scene, const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
  GameObject* o = scene.CreateObject(name, parent);
  o->transform().rect().anchoredPosition = pos;
  o->transform().rect().sizeDelta = size;
  return o;
}

tn::Image* AddImage(GameObject* o, const std::string& sprite, Color color = Color::White()) {
  auto* img = o->AddComponent<tn::Image>();
  img->sprite = sprite;
  img->color = color;
  return img;
}

tn::Text* AddText(tn::Scene& scene, GameObject* parent, const std::string& name, const std::string& text, Vec2 pos,
                  Vec2 size, float fontSize, Color color) {
  auto* t = UiObject(scene, name, parent, pos, size)->AddComponent<tn::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  return t;
}

// A board of tiles in the world: tile pictures with a fruit on each, on sorting layers.
void BuildBoard(tn::Scene& scene) {
  GameObject* bg = scene.CreateObject("Background");
  auto* bgs = bg->AddComponent<tn::SpriteRenderer>();
  bgs->sprite = "Sprite/bg/play";
  // 1080 by 1920 at 192 to a unit makes 5.625 by 10 world units. The f suffix matters:
  // whole-number division would give a width of 5.
  bgs->size = {1080.0f / 192, 1920.0f / 192};
  bgs->sortingLayerName = "Background";
  GameObject* board = scene.CreateObject("Board");
  for (int i = 0; i < 9; ++i) {
    GameObject* tile = scene.CreateObject("Tile" + std::to_string(i + 1), board);
    // Column i % 3 and row i / 3 set the tiles 1.3 apart, which leaves a gap of 0.1 between faces
    // 1.2 wide. For i = 5 that is column 2, row 1: x = 1.3, y = -0.7. The row needs the
    // whole-number division.
    tile->transform().SetLocalPosition({(i % 3 - 1) * 1.3f, 0.6f - (i / 3) * 1.3f, 0});
    auto* face = tile->AddComponent<tn::SpriteRenderer>();
    face->sprite = "Sprite/tile/bg";
    face->size = {1.2f, 1.2f};
    face->sortingLayerName = "Tiles";
    // Two orders per tile keep each fruit above its own face and below the next tile: i = 4 uses 8
    // for the face and 9 for the fruit, and i = 5 starts at 10.
    face->sortingOrder = i * 2;
    tile->AddComponent<tn::BoxCollider2D>()->size = {1.2f, 1.2f};
    GameObject* fruit = scene.CreateObject("Fruit", tile);
    auto* pic = fruit->AddComponent<tn::SpriteRenderer>();
    pic->sprite = "Sprite/fruits/" + std::to_string(i + 1);
    pic->size = {0.85f, 0.8f};
    pic->sortingLayerName = "Tiles";
    pic->sortingOrder = i * 2 + 1;
  }
}

}  // namespace

void RegisterDemoScene(tn::Engine& engine) {
  engine.scenes().Register("Demo", [](tn::Scene& scene) {
    tn::Engine& e = tn::Engine::Get();
    // BuildBoard's renderers refer to layers by these names, so the list is set before the board
    // is built and a renamed layer must change in both places.
    e.sortingLayers().Set({"Background", "Default", "Tiles", "Effects"});
    e.device().SetOrientation(tn::Orientation::Portrait);
    GameObject* cam = scene.CreateObject("Main Camera");
    // Half of the background's height of 10 units.
    cam->AddComponent<tn::Camera>()->orthographicSize = 5;
    BuildBoard(scene);

    GameObject* canvasObj = scene.CreateObject("Canvas");
    canvasObj->AddComponent<tn::Canvas>();
    canvasObj->AddComponent<tn::CanvasScaler>()->referenceResolution = {1080, 1920};
    // A header band of a plain colour (the screenshot test looks for it).
    AddImage(UiObject(scene, "Header", canvasObj, {0, 840}, {1080, 240}), "", Color::Hex(0xE84A5F));
    AddText(scene, canvasObj, "Title", "tilenest", {0, 860}, {1000, 140}, 96, Color::White());
    GameObject* coin = UiObject(scene, "Coin", canvasObj, {-420, 620}, {110, 110});
    AddImage(coin, "Sprite/ui/coin");
    AddText(scene, canvasObj, "CoinText", "250", {-250, 620}, {220, 100}, 64, Color::Hex(0x6B3E1E));
    tn::Image* meter = AddImage(UiObject(scene, "StarMeter", canvasObj, {400, 620}, {140, 140}), "Sprite/ui/star_on");
    meter->type = tn::ImageType::Filled;
    meter->fillMethod = tn::FillMethod::Radial360;
    meter->fillOrigin = 2;
    meter->SetFillAmount(0.6f);

    GameObject* btnObj = UiObject(scene, "TapButton", canvasObj, {0, -700}, {520, 180});
    AddImage(btnObj, "Sprite/ui/btn_green");
    auto* button = btnObj->AddComponent<tn::Button>();
    tn::Text* label = AddText(scene, btnObj, "Label", "Tap me", {0, 0}, {480, 150}, 72, Color::White());
    label->bold = true;

    // The emitter shares the button's position, so the stars of a tap start from where the button
    // is.
    GameObject* fxObj = UiObject(scene, "Burst", canvasObj, {0, -700}, {10, 10});
    auto* fx = fxObj->AddComponent<tn::ParticleEmitter>();
    fx->sprite = "Sprite/ui/star_on";
    fx->speed = {500, 900};
    fx->lifetime = {0.5f, 0.9f};
    fx->startSize = 60;
    fx->endSize = 10;
    fx->gravity = {0, -1200};
    fx->endColor = Color::Hex(0xFFFFFF, 0);

    auto* counter = canvasObj->AddComponent<DemoTapCounter>();
    counter->label = tn::Ref<tn::Text>(label);
    counter->burst = tn::Ref<tn::ParticleEmitter>(fx);
    button->onClick.AddOperation(counter, "Tapped");
  });
}
