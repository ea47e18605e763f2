#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "room/core/RoomPiece.h"

// How an item shows itself when its task is paid: a camera move down to the lower
// part of the room, a pop (scale up with a burst), both in turn, or neither.
enum class RoomPresentation { Plain, Camera, CameraThenPop, Pop };

// One decoratable item of a room (categories 1..N).
struct RoomItemDef {
  std::string object;      // item object under Room/ ("sofa")
  std::string spriteList;  // name of its list of looks ("sofaSprites")
  std::string numberField; // name of its index field ("sofaNumber")
  std::string operation;   // variant operation bound to its buttons ("sofaPressed")
  std::string flagKey;     // 1 once a look was chosen ("Sofa")
  std::string indexKey;    // the chosen look ("SofaNo")
  RoomPresentation presentation = RoomPresentation::Plain;
  // The wall and the floor (categories 1 and 2): bare until a look is chosen, shown
  // on their buttons as swatches, and never animated.
  bool surface = false;
  std::string spriteFolder;  // looks are spriteFolder + "/" + k
  int variants = 3;
  // Where the placed item stands and how large it is drawn (world units).
  tn::Vec2 position{0, 0};
  tn::Vec2 size{1, 1};
  int sortingOrder = 60;
  // Where its drop target and its after-button sit (seen with the camera at y 0).
  tn::Vec2 target{0, 0};
  tn::Vec2 after{0, 0};
  // Whether a fresh room shows a worn old piece at its spot ("<spriteFolder>/old").
  bool worn = false;
};

// One item's row of a room table: names, keys and class; the drop spot and the
// after-button may be left to the layout (absent: worked out from the item's box).
struct RoomItemRow {
  const char *object, *spriteList, *numberField, *operation, *flagKey, *indexKey;
  RoomPresentation presentation;
  std::optional<tn::Vec2> target, after;
};

namespace tn {
class GameObject;
}
class RoomController;
class UnlockController;
class RoomDraggable;

// The named classes of one room: each adds that room's component to an object
// (see RoomClassesOf in room/core/RoomClasses.h).
struct RoomClasses {
  std::function<UnlockController*(tn::GameObject*)> unlock;
  std::function<RoomController*(tn::GameObject*)> room;
  std::function<RoomDraggable*(tn::GameObject*)> draggable;
};

// Everything that makes one room different from another: its scene, keys, items,
// prices, grid rest positions, its card on the selection, its coins and its art.
// The room classes are one implementation over this; shared code reads rooms only
// from here (through RoomRegistry) and never names one.
struct RoomDef {
  std::string scene;          // scene name
  int sceneNumber = 0;        // number on the loading screen
  RoomClasses classes;        // the room's named controller, unlock and draggable classes
  std::string taskKey;        // task counter ("TaskNo")
  std::string selectedKey;    // selected category ("btnSelectedNo")
  std::vector<std::string> doneKeys;  // task group names by category 0..N
  std::vector<RoomItemDef> items;     // categories 1..N
  std::vector<int> prices;            // by category 0..N
  float gridShownY = 40.11f;
  float gridHiddenY = -209;        // variant grid after its tick
  float secondGridHiddenY = -207;  // re-edit grid after its tick
  // The unlock controller registers when created rather than on its first frame.
  bool unlockRegistersAtCreation = false;
  std::string folder;          // picture folder: looks, shell and wall overlays
  tn::Vec2 cleaningTarget{0, 0};  // drop spot of the cleaning task
  tn::Vec2 dock{-7.4f, 2.4f};      // where a task's picture waits on its card
  // Where every picture stands, as the art was drawn (items, shell and overlays).
  std::vector<tn::RoomPiece> pieces;

  // Its card on the selection: the card object under "Rooms", the name shown on it,
  // and the pieces always drawn on its picture, back to front (the wall overlay and
  // the items chosen so far come on top, by their sorting order).
  std::string cardObject;
  std::string cardTitle;
  std::vector<std::string> thumbnailLayers{"ShellBack", "ShellFront"};
  // The room opens once this done key of another room reads 1 (empty: always open);
  // until then its card shows lockText.
  std::string lockKey;
  std::string lockText;
  // Where its tappable coins lie (world units, on the part shown at rest).
  std::vector<tn::Vec2> coinSpots;

  int N() const { return static_cast<int>(items.size()); }
  // The item of category c (1..N), or null.
  const RoomItemDef* Item(int c) const { return c >= 1 && c <= N() ? &items[static_cast<size_t>(c - 1)] : nullptr; }
  // Price of category c, or -1 when the table has none.
  int Price(int c) const { return c >= 0 && c < static_cast<int>(prices.size()) ? prices[static_cast<size_t>(c)] : -1; }
  // Adds the items of the rows, placed by the layout in pieces.
  void AddItems(const std::vector<RoomItemRow>& rows);
  // The picture of that name, or null.
  const tn::RoomPiece* Piece(const std::string& name) const;
  // Sum of every price.
  int Total() const;
  // Items done: categories 1..N whose done key reads 1 in the store.
  int ItemsDone() const;
  // Whether every task, cleaning included, is done.
  bool Finished() const;
  // What is wrong with the table (sizes, negative prices, repeated keys); empty when sound.
  std::vector<std::string> Problems() const;
};
