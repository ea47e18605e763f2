/*
 * Builds a portrait scene with a camera and one AdMode board, and gives the board a factory for
 * its tiles. MakeTile stacks three sprites per tile and links the icon and frame to its AdTile.
 * Separately, WriteToy reads the current board through AdMode::instance and adds its state to the
 * snapshot JSON.
 */
#include "scenes/room/TileToyScene.h"

#include <nlohmann/json.hpp>
#include <string>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SnapshotRegistry.h"
#include "platform/SortingLayers.h"
#include "platform/ui/SpriteRenderer.h"
#include "room/toy/AdMode.h"
#include "room/toy/AdTile.h"
#include "scenes/kit/Kit.h"
#include "scenes/room/RoomArt.h"

namespace {

constexpr const char* kLayer = "Toy";
constexpr float kTile = 1.7f;

tn::GameObject* MakeTile(tn::GameObject* board, int index) {
  tn::GameObject* o = Kit::WorldObject("Tile" + std::to_string(index), board, {0, 0, 0});
  Kit::WorldSprite(o, "Sprite/tile/bg", {kTile, kTile}, kLayer, 0);
  auto* tile = o->AddComponent<AdTile>();
  tn::GameObject* icon = Kit::WorldObject("Icon", o, {0, 0.04f, 0});
  tile->icon = Kit::WorldSprite(icon, "", {kTile * 0.72f, kTile * 0.72f}, kLayer, 1);
  tn::GameObject* frame = Kit::WorldObject("Frame", o, {0, 0, 0});
  // At 1.7 * 1.08 = 1.836 units, the frame reaches about 0.07 past the tile on each side.
  Kit::WorldSprite(frame, RoomArt::Ui("boder"), {kTile * 1.08f, kTile * 1.08f}, kLayer, 2);
  frame->SetActive(false);
  tile->boder = frame;
  // Sprite names count from 1 but the list from 0, so spriteList[0] is "Sprite/fruits/1".
  for (int k = 1; k <= AdMode::kTypes; ++k) tile->spriteList.push_back("Sprite/fruits/" + std::to_string(k));
  Kit::WorldBox(o, {kTile, kTile}, true);
  return o;
}

void WriteToy(nlohmann::json& game) {
  AdMode* board = AdMode::instance;
  if (!board) return;
  nlohmann::json types = nlohmann::json::array(), hidden = nlohmann::json::array();
  for (auto& column : board->adTiles)
    for (auto& r : column) {
      // An empty slot writes a null type and counts as hidden, so both lists keep the same length
      // and order.
      AdTile* t = r ? r->GetComponent<AdTile>() : nullptr;
      types.push_back(t ? nlohmann::json(t->type) : nlohmann::json());
      hidden.push_back(!r || !r->activeSelf());
    }
  game["toy"] = {{"types", types}, {"hidden", hidden}, {"selected", board->SelectedTiles.size()}};
}

void BuildTileToy(tn::Scene& scene) {
  Kit::Orient(tn::Orientation::Portrait);
  tn::Engine::Get().sortingLayers().Ensure({kLayer});
  auto* camera = scene.CreateObject("Main Camera")->AddComponent<tn::Camera>();
  // The grid's centre, with a margin either side of its 6 columns.
  camera->transform().SetPosition({-0.625f, 2.625f, -10});
  camera->orthographicSize = 10.2f;
  camera->backgroundColor = tn::Color::Hex(0x2f4858);
  tn::GameObject* board = scene.CreateObject("AdMode");
  auto* toy = board->AddComponent<AdMode>();
  // Shared so that copies of the factory continue one count; each scene build starts again at
  // Tile0.
  auto count = std::make_shared<int>(0);
  toy->tilePrb = [count](tn::GameObject* parent) { return MakeTile(parent, (*count)++); };
}

}  // namespace

void RegisterTileToyScene(tn::Engine& engine) {
  tn::SnapshotRegistry::Set("toy", WriteToy);
  engine.scenes().Register("TileToy", BuildTileToy);
}
