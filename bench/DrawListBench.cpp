// Building a Play frame's draw list (a board of tiles plus the game's UI) and one UI
// raycast over it, against the 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include <string>

#include "backend/headless/HeadlessBackend.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SortingLayers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/DrawListBuilder.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRaycaster.h"

namespace {

using namespace tn;

// 150 tiles of three sprites on four floors, and about 100 UI items (buttons with
// labels, counters, a slot bar), as on the largest level.
struct PlayFrame {
  // Declared before the engine, which is built from it, so it is also destroyed after it.
  HeadlessBackend backend;
  Engine engine{backend};
  DrawList list;

  PlayFrame() {
    engine.scenes().Register("Play", [](Scene&) {});
    engine.scenes().LoadScene("Play");
    // Runs the requested load, so that the objects created below go into the loaded scene.
    engine.Frame();
    engine.sortingLayers().Set({"Default", "Floor1", "Floor2", "Floor3", "Floor4", "Hover", "Move", "UI"});
    GameObject::Create("Main Camera")->AddComponent<Camera>()->orthographicSize = 9.6f;
    GameObject* board = GameObject::Create("Board");
    for (int i = 0; i < 150; ++i) {
      // The grid has 7 × 8 = 56 cells and then repeats: tile 60 gets floor 0, x 4, y 0, the same
      // as tile 4, and only its z differs (740 against 796).
      int floor = i % 4, x = i % 7, y = (i / 7) % 8;
      GameObject* tile = GameObject::Create("Tile" + std::to_string(i), board);
      tile->transform().SetLocalPosition({1.2f * (x - 3), 1.2f * (y - 4), 800.0f - i});
      for (const char* part : {"bg", "icon", "shadow"}) {
        auto* r = GameObject::Create(part, tile)->AddComponent<SpriteRenderer>();
        // The std::string makes this compare text, not pointers. "bg" and "shadow" share one
        // sprite name.
        r->sprite = std::string(part == std::string("icon") ? "Sprite/fruits/" : "Sprite/tile_") + std::to_string(i % 12);
        r->size = {1.2f, 1.2f};
        r->sortingLayerName = "Floor" + std::to_string(floor + 1);
        // A row step of 20 exceeds the largest x, 6, so rows never interleave: x 6, y 1 gives 386,
        // below the 400 of x 0, y 0.
        r->sortingOrder = 400 + x - 20 * y;
      }
    }
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    // Each button adds an image, a label and an icon: 34 × 3 = 102 items.
    for (int i = 0; i < 34; ++i) {
      GameObject* b = GameObject::Create("Button" + std::to_string(i), canvas);
      b->AddComponent<Image>()->sprite = "UI/button";
      b->AddComponent<Button>();
      b->transform().rect().anchoredPosition = {float(i % 6) * 150 - 400, float(i / 6) * 150 - 800};
      GameObject* label = GameObject::Create("Label", b);
      auto* t = label->AddComponent<Text>();
      t->text = std::to_string(i * 10);
      GameObject::Create("Icon", b)->AddComponent<Image>()->sprite = "UI/icon";
    }
    // Runs a frame with everything in place, keeping first-frame work out of the timed loops.
    engine.Frame();
  }
};

void BM_BuildPlayDrawList(benchmark::State& state) {
  PlayFrame f;
  for (auto _ : state) {
    // No frame runs between builds, so each iteration works on the same scene.
    BuildDrawList(f.engine, f.list);
    benchmark::DoNotOptimize(f.list.items.data());
  }
  state.counters["items"] = static_cast<double>(f.list.items.size());
}
BENCHMARK(BM_BuildPlayDrawList)->Unit(benchmark::kMicrosecond);

void BM_UiRaycastPlayFrame(benchmark::State& state) {
  PlayFrame f;
  // Passing the result on keeps the compiler from dropping the raycast.
  for (auto _ : state) benchmark::DoNotOptimize(UiRaycast(f.engine, {540, 1500}));
}
BENCHMARK(BM_UiRaycastPlayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
