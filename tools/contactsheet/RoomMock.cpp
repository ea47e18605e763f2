/*
 * Composes a room from its layout pieces, saves the result as a PNG and returns how many draws or
 * saves failed. Write reads TN_ROOM_ONLY first: "looks" leads to WriteLooks, another non-empty
 * value to WriteOne, and otherwise it builds a sheet of six views with an optional row of UI
 * pictures. Compose does the drawing for both the sheet and the single view. Each function that
 * creates a surface also saves and frees it, and the failure counts are summed on the way back to
 * the caller.
 */
#include "RoomMock.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Pieces with looks appear only in Furnished. The dirtyWall piece belongs to Dirty alone, while
// cleanWall shows in both Clean and Furnished.
enum class Stage { Dirty, Clean, Furnished };

// Items in the largest room (walls and floors included).
constexpr int kMaxItems = 12;

// A borrowed view of the caller's array, which must outlive it.
struct Room {
  const tn::RoomPiece* pieces;
  size_t count;
};

// Draws the room into `box`; `looks[i]` is the look of the i-th item drawn (back to front).
int Compose(tn::SpriteLoader& sp, const Room& room, SDL_Surface* s, SDL_Rect box, Stage stage, const int* looks) {
  // Sorting pointers leaves the caller's layout array in its own order.
  std::vector<const tn::RoomPiece*> pieces;
  for (size_t i = 0; i < room.count; ++i) pieces.push_back(&room.pieces[i]);
  // Lower orders are painted first and end up behind. The stable sort keeps layout order among
  // equals, which also fixes which entry of `looks` each item gets.
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
  // The layout is 19.2 units wide at 100 pixels a unit, so a box 1920 wide gives k = 1 and one 960
  // wide gives 0.5.
  double k = box.w / 1920.0;
  int failures = 0, item = 0;
  for (const tn::RoomPiece* p : pieces) {
    std::string name = p->name;
    std::string res = p->folder;
    // A piece without looks has a single picture named by its folder alone, and is drawn in every
    // stage unless it is one of the two overlays tested below.
    if (p->looks > 0) {
      if (stage != Stage::Furnished) continue;
      // The counter moves only for pieces that have looks, so fixed pieces do not use up an entry.
      // The modulo keeps the index inside the array: a thirteenth item would reuse entry 0.
      int look = looks[item++ % kMaxItems];
      res += "/" + std::to_string(look);
    } else if (name == "dirtyWall" && stage != Stage::Dirty) {
      continue;
    } else if (name == "cleanWall" && stage == Stage::Dirty) {
      continue;
    }
    // Layout positions are piece centres with y pointing up, while the rectangle needs a top left
    // corner with y pointing down. In a box 960 wide at the origin, a 2 by 2 piece centred on (0,
    // 0) lands at about (430, 220) and measures 100 by 100. Sizes are rounded, positions are
    // truncated.
    SDL_Rect r{box.x + static_cast<int>((p->x - p->w / 2 + 9.6) * 100 * k),
               box.y + static_cast<int>((5.4 - (p->y + p->h / 2)) * 100 * k),
               static_cast<int>(p->w * 100 * k + 0.5), static_cast<int>(p->h * 100 * k + 0.5)};
    if (!sp.Draw(s, res, r)) ++failures;
  }
  return failures;
}

int UiRow(tn::SpriteLoader& sp, SDL_Surface* s, int y, int cell) {
  static const char* pieces[] = {"task_bubble", "clean_tool", "target_ring", "drag_card", "drag_hint",
                                 "edit_badge", "strip_bg", "slot_frame", "tick", "confetti", "sparkle",
                                 "dust_puff", "none", "bonus_coin", "vibration_on", "vibration_off",
                                 "no_internet", "no_video", "cursor", "exit_door", "boder"};
  int failures = 0, x = 10;
  for (const char* name : pieces) {
    SDL_Rect r{x, y, cell, cell};
    SDL_FillRect(s, &r, SDL_MapRGB(s->format, 0x6b, 0x4a, 0x34));
    if (!sp.DrawFit(s, std::string("Sprite/room/ui/") + name, r)) ++failures;
    x += cell + 10;
  }
  // This picture lives in Sprite/ui, outside the folder the loop prefixes, so it gets its own cell
  // at the end of the row.
  SDL_Rect r{x, y, cell, cell};
  SDL_FillRect(s, &r, SDL_MapRGB(s->format, 0x6b, 0x4a, 0x34));
  if (!sp.DrawFit(s, "Sprite/ui/rooms", r)) ++failures;
  return failures;
}

}  // namespace

// TN_ROOM_ONLY=0|1|2|mix|dirty|clean draws that one room at full size instead ("looks":
// every item's looks side by side).
const int kMix[kMaxItems] = {2, 0, 1, 1, 0, 2, 2, 0, 1, 0, 2, 1};

static int WriteOne(tn::SpriteLoader& sp, const Room& room, const std::string& png, const std::string& which) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1350, 32, SDL_PIXELFORMAT_ARGB8888);
  int looks[kMaxItems];
  // Text that is not a number gives 0 from atoi, which is harmless for "dirty" and "clean" because
  // Compose skips the pieces with looks there. A number is reduced to 0 to 2, so "4" means look 1.
  for (int i = 0; i < kMaxItems; ++i) looks[i] = which == "mix" ? kMix[i] : std::atoi(which.c_str()) % 3;
  Stage stage = which == "dirty" ? Stage::Dirty : which == "clean" ? Stage::Clean : Stage::Furnished;
  int failures = Compose(sp, room, s, SDL_Rect{0, 0, 1920, 1350}, stage, looks);
  if (IMG_SavePNG(s, png.c_str()) != 0) ++failures;
  SDL_FreeSurface(s);
  return failures;
}

// The three looks of every item side by side at the size of a variant button (swatches
// for the wall and floor), to check that they read as different purchases.
static int WriteLooks(tn::SpriteLoader& sp, const Room& room, const std::string& png) {
  const int cell = 120, gap = 8;
  // Items keep layout order here, not the painting order used by Compose.
  std::vector<const tn::RoomPiece*> items;
  for (size_t i = 0; i < room.count; ++i)
    if (room.pieces[i].looks > 0) items.push_back(&room.pieces[i]);
  int cols = 6;
  // Two items share a row, rounded up: five items need three rows.
  int rows = (static_cast<int>(items.size()) + 1) / 2;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, cols * (cell + gap) + gap * 3, rows * (cell + gap) + gap, 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0xf2, 0xeb, 0xe0));
  int failures = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    std::string name = items[i]->name;
    // A wall or floor picture is read from swatch0 to swatch2 in its folder, the other items from
    // 0 to 2.
    bool swatch = name == "wall" || name == "floor";
    for (int k = 0; k < 3; ++k) {
      // Each item takes three cells, and the second item of a row starts after an extra double
      // gap. Item 1 with look 0 is at x = 8 + 384 + 16 = 408, and item 2 begins the next row.
      int x = gap + static_cast<int>(i % 2) * (3 * (cell + gap) + gap * 2) + k * (cell + gap);
      int y = gap + static_cast<int>(i / 2) * (cell + gap);
      SDL_Rect r{x, y, cell, cell};
      SDL_FillRect(s, &r, SDL_MapRGB(s->format, 0xff, 0xf6, 0xe4));
      std::string res = std::string(items[i]->folder) + "/" + (swatch ? "swatch" : "") + std::to_string(k);
      if (!sp.DrawFit(s, res, SDL_Rect{x + 6, y + 6, cell - 12, cell - 12})) ++failures;
    }
  }
  if (IMG_SavePNG(s, png.c_str()) != 0) ++failures;
  SDL_FreeSurface(s);
  return failures;
}

int RoomMock::Write(tn::SpriteLoader& sp, const tn::RoomPiece* pieces, size_t count, const std::string& png,
                    bool withUi) {
  const Room room{pieces, count};
  // A variable that is set but empty counts as unset. Both special pictures return before the
  // sheet is created, so `withUi` has no effect on them.
  if (const char* only = std::getenv("TN_ROOM_ONLY"); only && *only) {
    if (std::string(only) == "looks") return WriteLooks(sp, room, png);
    return WriteOne(sp, room, png, only);
  }
  const int mw = 960, mh = 675, gap = 10, cell = 80;
  // Two columns and three rows of views give 1950 by 2065 pixels, and the UI row adds 90 to the
  // height.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, mw * 2 + gap * 3, (mh + gap) * 3 + gap + (withUi ? cell + gap : 0), 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0x30, 0x24, 0x1c));
  static const int same[3][kMaxItems] = {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                                         {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}};
  int failures = 0;
  // Slots run left to right, then down: slot 3 is the right one of the second row, at (980, 695).
  auto at = [&](int i) { return SDL_Rect{gap + (i % 2) * (mw + gap), gap + (i / 2) * (mh + gap), mw, mh}; };
  // The look array is only a placeholder for the Dirty and Clean views, since Compose reads it for
  // Furnished alone.
  failures += Compose(sp, room, s, at(0), Stage::Dirty, same[0]);
  failures += Compose(sp, room, s, at(1), Stage::Furnished, kMix);
  for (int k = 0; k < 3; ++k) failures += Compose(sp, room, s, at(2 + k), Stage::Furnished, same[k]);
  failures += Compose(sp, room, s, at(5), Stage::Clean, same[0]);
  if (withUi) failures += UiRow(sp, s, gap + 3 * (mh + gap), cell);
  if (IMG_SavePNG(s, png.c_str()) != 0) {
    std::fprintf(stderr, "contactsheet: cannot write %s: %s\n", png.c_str(), IMG_GetError());
    ++failures;
  }
  SDL_FreeSurface(s);
  return failures;
}
