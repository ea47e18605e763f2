#include "scenes/room/RoomThumbnail.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "room/RoomLayoutGuest.h"
#include "scenes/kit/Kit.h"

namespace RoomThumbnail {

namespace {

constexpr RoomCard kCards[] = {
    {2, "Guest", "Guest Room", "GuestTask", 11},
    {3, "Washroom", "Washroom", "WashTask", 12},
    {4, "Kitchen", "Kitchen", "KitchenTask", 12},
};

// The room's size and the height of its centre, in world units.
constexpr float kRoomW = 19.2f;
constexpr float kRoomH = 13.5f;
constexpr float kRoomCentreY = -1.35f;

// A look the player chose: the stored flag says it was chosen, the index which one.
struct StoredLook {
  const char* piece;
  const char* flagKey;
  const char* indexKey;
};
// The guest room's decoratable pieces and their keys.
constexpr StoredLook kGuestLooks[] = {
    {"wall", "Wall", "WallNo"},           {"floor", "Floor", "FlooNo"},
    {"rug", "Rug", "RugNo"},              {"sofa", "Sofa", "SofaNo"},
    {"sideChair", "SideChair", "SideChairNo"}, {"table", "Table", "TableNo"},
    {"sideLamp", "SideLamp", "SideLampNo"}, {"floorWase", "FloorWase", "FloorWaseNo"},
    {"wallArt", "WallArt", "WallArtNo"},  {"roofLamp", "RoofLamp", "RoofLampNo"},
    {"cussions", "Cussion", "CussionNo"},
};

const StoredLook* LookOf(const char* piece) {
  for (const StoredLook& l : kGuestLooks)
    if (std::string(l.piece) == piece) return &l;
  return nullptr;
}

int Stored(const std::string& key, int def = 0) { return tn::Engine::Get().prefs().GetInt(key, def); }

// The picture a guest room piece shows now; empty when it is not in the room.
std::string GuestSprite(const tn::RoomPiece& p) {
  const std::string name = p.name;
  const bool cleaned = Stored("GuestTask0") == 1;
  if (name == "dirtyWall") return cleaned ? "" : p.folder;
  if (name == "cleanWall") return cleaned ? p.folder : "";
  const StoredLook* look = LookOf(p.name);
  if (!look) return p.folder;  // the shell
  if (Stored(look->flagKey) != 1) return "";
  const int k = Stored(look->indexKey);
  // A hand-edited index shows nothing rather than a missing picture.
  if (k < 0 || k >= p.looks) return "";
  return std::string(p.folder) + "/" + std::to_string(k);
}

void BuildGuest(tn::GameObject* root, float k) {
  std::vector<const tn::RoomPiece*> pieces;
  for (const tn::RoomPiece& p : tn::kGuestRoomPieces) pieces.push_back(&p);
  // Drawn back to front, as the room's sorting orders stack them.
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](const tn::RoomPiece* a, const tn::RoomPiece* b) { return a->sortingOrder < b->sortingOrder; });
  for (const tn::RoomPiece* p : pieces) {
    const std::string sprite = GuestSprite(*p);
    if (sprite.empty()) continue;
    Kit::Plate(root, p->name, sprite, {p->x * k, (p->y - kRoomCentreY) * k}, {p->w * k, p->h * k});
  }
}

}  // namespace

const RoomCard* Cards(int& count) {
  count = static_cast<int>(std::size(kCards));
  return kCards;
}

int ItemsDone(const RoomCard& card) {
  int done = 0;
  for (int c = 1; c <= card.items; ++c) done += Stored(card.donePrefix + std::to_string(c)) == 1 ? 1 : 0;
  return done;
}

tn::GameObject* Build(tn::GameObject* parent, const RoomCard& card, Kit::Place at, float width) {
  const float height = width * kRoomH / kRoomW;
  tn::GameObject* root = Kit::Node("Thumb", parent, at, {width, height});
  root->AddComponent<tn::RectMask>();
  if (card.sceneNumber == 2) {
    BuildGuest(root, width / kRoomW);
    return root;
  }
  Kit::Plate(root, "Empty", "Sprite/room/menu/room_empty", {0, 0}, {width, height});
  return root;
}

}  // namespace RoomThumbnail
