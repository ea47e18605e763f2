#include "scenes/room/RoomThumbnail.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/RectMask.h"
#include "room/core/RoomDef.h"
#include "scenes/kit/Kit.h"
#include "scenes/room/RoomArt.h"

namespace RoomThumbnail {

namespace {

// The room's size and the height of its centre, in world units.
constexpr float kRoomW = 19.2f;
constexpr float kRoomH = 13.5f;
constexpr float kRoomCentreY = -1.35f;

int Stored(const std::string& key, int def = 0) { return tn::Engine::Get().prefs().GetInt(key, def); }

// One picture of the room: its place, size and order as the room scene lays it out.
struct Layer {
  std::string name, sprite;
  float x, y, w, h;
  int order;
};

void AddPiece(std::vector<Layer>& out, const RoomDef& def, const std::string& name, const std::string& sprite) {
  const tn::RoomPiece* p = def.Piece(name);
  if (p) out.push_back({name, sprite, p->x, p->y, p->w, p->h, p->sortingOrder});
  else out.push_back({name, sprite, 0, kRoomCentreY, kRoomW, kRoomH, 0});
}

// The look an item shows in the room now: its chosen look, or for an item paid for
// without a tap the look the scene gives it (look 0; a wall or floor stays bare).
// -1: nothing shows.
int LookShown(const RoomDef& def, int c) {
  const RoomItemDef& item = *def.Item(c);
  if (Stored(item.flagKey) == 1) {
    const int k = Stored(item.indexKey);
    // A hand-edited index shows the scene's look, as the room does.
    if (k >= 0 && k < item.variants) return k;
  } else if (Stored(def.doneKeys[static_cast<size_t>(c)]) != 1) {
    return -1;
  }
  return item.surface ? -1 : 0;
}

// What the room shows now (or, `fresh`, before its first task), back to front as its
// sorting orders stack it. An item not placed yet shows its worn old piece, if it has one.
std::vector<Layer> LayersOf(const RoomDef& def, bool fresh) {
  std::vector<Layer> out;
  for (const std::string& name : def.thumbnailLayers) AddPiece(out, def, name, RoomArt::Piece(def, name));
  const bool cleaned = !fresh && !def.doneKeys.empty() && Stored(def.doneKeys[0]) == 1;
  const std::string wall = cleaned ? "cleanWall" : "dirtyWall";
  AddPiece(out, def, wall, RoomArt::Piece(def, wall));
  for (int c = 1; c <= def.N() && c < static_cast<int>(def.doneKeys.size()); ++c) {
    const int k = fresh ? -1 : LookShown(def, c);
    const RoomItemDef& item = *def.Item(c);
    if (k < 0 && item.worn && (fresh || Stored(def.doneKeys[static_cast<size_t>(c)]) != 1))
      out.push_back({item.object + "Old", RoomArt::Old(item), item.position.x, item.position.y, item.size.x, item.size.y,
                     item.sortingOrder});
    if (k < 0) continue;
    out.push_back({item.object, RoomArt::Look(item, k), item.position.x, item.position.y, item.size.x, item.size.y,
                   item.sortingOrder});
  }
  std::stable_sort(out.begin(), out.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });
  return out;
}

}  // namespace

tn::GameObject* Build(tn::GameObject* parent, const RoomDef& def, Kit::Place at, float width, bool fresh) {
  const float height = width * kRoomH / kRoomW;
  tn::GameObject* root = Kit::Node("Thumb", parent, at, {width, height});
  root->AddComponent<tn::RectMask>();
  const float k = width / kRoomW;
  for (const Layer& l : LayersOf(def, fresh))
    Kit::Plate(root, l.name, l.sprite, {l.x * k, (l.y - kRoomCentreY) * k}, {l.w * k, l.h * k});
  return root;
}

}  // namespace RoomThumbnail
