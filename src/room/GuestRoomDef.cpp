#include "room/RoomDef.h"

namespace {

using P = RoomPresentation;

RoomDef MakeGuest() {
  RoomDef d;
  d.scene = "3.Guest Room";
  d.sceneNumber = 2;
  d.taskKey = "TaskNo";
  d.selectedKey = "btnSelectedNo";
  d.gridHiddenY = -209;
  d.secondGridHiddenY = -207;
  d.folder = "Sprite/room/guest";
  d.cleaningTarget = {-2.6f, 1.6f};
  const std::string f = d.folder + "/";
  // object, list, index field, operation, flag, index key, class, folder, looks,
  // position, size, order, drop spot
  d.items = {
      {"wall", "wallSprites", "wallNumber", "WallPressed", "Wall", "WallNo", P::Plain, f + "wall", 3,
       {0, 1.7f}, {19.2f, 7.4f}, 10, {3.2f, 2.4f}},
      {"floor", "floorSprites", "floorNumber", "floorPressed", "Floor", "FlooNo", P::Camera, f + "floor", 3,
       {0, -5.05f}, {19.2f, 6.1f}, 20, {2.6f, -1.6f}},
      {"rug", "rugSprites", "rugNumber", "rugPressed", "Rug", "RugNo", P::CameraThenPop, f + "rug", 3,
       {0.6f, -5.0f}, {7.0f, 2.2f}, 60, {0.6f, -2.2f}},
      {"sofa", "sofaSprites", "sofaNumber", "sofaPressed", "Sofa", "SofaNo", P::CameraThenPop, f + "sofa", 3,
       {-1.4f, -2.6f}, {5.6f, 3.2f}, 64, {-1.4f, -1.8f}},
      {"sideChair", "sideChairSprites", "sideChairNumber", "sideChairPressed", "SideChair", "SideChairNo",
       P::CameraThenPop, f + "sideChair", 3, {4.4f, -3.0f}, {2.8f, 3.2f}, 66, {4.4f, -1.8f}},
      {"table", "tableSprites", "tableNumber", "tablePressed", "Table", "TableNo", P::CameraThenPop, f + "table", 3,
       {1.6f, -4.6f}, {3.2f, 1.8f}, 70, {1.6f, -2.4f}},
      {"sideLamp", "sideLampSprites", "floorLampNumber", "sideLampPressed", "SideLamp", "SideLampNo", P::Pop,
       f + "sideLamp", 3, {-5.6f, -1.4f}, {1.8f, 4.4f}, 62, {-5.6f, -0.8f}},
      {"floorWase", "floorWaseSprites", "floorVaseNumber", "floorWasePressed", "FloorWase", "FloorWaseNo",
       P::CameraThenPop, f + "floorWase", 3, {7.0f, -3.4f}, {1.6f, 2.8f}, 72, {7.0f, -2.2f}},
      {"wallArt", "wallArtSprites", "wallArtNumber", "WallArtPressed", "WallArt", "WallArtNo", P::Pop, f + "wallArt",
       3, {-1.4f, 2.0f}, {4.2f, 2.4f}, 50, {-1.4f, 2.0f}},
      {"roofLamp", "roofLampSprites", "roofLampNumber", "RoofLampPressed", "RoofLamp", "RoofLampNo", P::Pop,
       f + "roofLamp", 3, {2.6f, 4.1f}, {2.2f, 2.6f}, 52, {2.6f, 3.6f}},
      {"cussions", "cussionsSprites", "cussionNumber", "cussionsPressed", "Cussion", "CussionNo", P::CameraThenPop,
       f + "cussions", 3, {-1.4f, -2.2f}, {3.8f, 1.3f}, 68, {-1.4f, -1.2f}},
  };
  d.prices = {20, 40, 50, 60, 120, 80, 70, 60, 50, 70, 90, 40};
  for (int c = 0; c <= d.N(); ++c) d.doneKeys.push_back("GuestTask" + std::to_string(c));
  return d;
}

}  // namespace

const RoomDef& GuestRoomDef() {
  static const RoomDef def = MakeGuest();
  return def;
}
