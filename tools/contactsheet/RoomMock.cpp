#include "RoomMock.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <vector>


namespace {

enum class Stage { Dirty, Clean, Furnished };

// Draws the room into `box`; `looks[i]` is the look of the i-th item drawn (back to front).
int Compose(tn::SpriteLoader& sp, const tn::RoomPiece* table, size_t count, SDL_Surface* s, SDL_Rect box,
            Stage stage, const int* looks) {
  std::vector<const tn::RoomPiece*> pieces;
  for (size_t i = 0; i < count; ++i) pieces.push_back(&table[i]);
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
  double k = box.w / 1920.0;
  int failures = 0, item = 0;
  for (const tn::RoomPiece* p : pieces) {
    std::string name = p->name;
    std::string res = p->folder;
    if (p->looks > 0) {
      if (stage != Stage::Furnished) continue;
      int look = looks[item++ % 12];
      res += "/" + std::to_string(look);
    } else if (name == "dirtyWall" && stage != Stage::Dirty) {
      continue;
    } else if (name == "cleanWall" && stage == Stage::Dirty) {
      continue;
    }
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
  SDL_Rect r{x, y, cell, cell};
  SDL_FillRect(s, &r, SDL_MapRGB(s->format, 0x6b, 0x4a, 0x34));
  if (!sp.DrawFit(s, "Sprite/ui/rooms", r)) ++failures;
  return failures;
}

}  // namespace

int RoomMock::Write(tn::SpriteLoader& sp, const tn::RoomPiece* table, size_t count, const std::string& png,
                    bool withUi) {
  const int mw = 960, mh = 675, gap = 10, cell = 80;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, mw * 2 + gap * 3, (mh + gap) * 3 + gap + (withUi ? cell + gap : 0), 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0x30, 0x24, 0x1c));
  static const int same[3][12] = {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                  {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                                  {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}};
  static const int mix[12] = {2, 0, 1, 1, 0, 2, 2, 0, 1, 0, 2, 1};
  int failures = 0;
  auto at = [&](int i) { return SDL_Rect{gap + (i % 2) * (mw + gap), gap + (i / 2) * (mh + gap), mw, mh}; };
  failures += Compose(sp, table, count, s, at(0), Stage::Dirty, same[0]);
  failures += Compose(sp, table, count, s, at(1), Stage::Furnished, mix);
  for (int k = 0; k < 3; ++k) failures += Compose(sp, table, count, s, at(2 + k), Stage::Furnished, same[k]);
  failures += Compose(sp, table, count, s, at(5), Stage::Clean, same[0]);
  if (withUi) failures += UiRow(sp, s, gap + 3 * (mh + gap), cell);
  if (IMG_SavePNG(s, png.c_str()) != 0) {
    std::fprintf(stderr, "contactsheet: cannot write %s: %s\n", png.c_str(), IMG_GetError());
    ++failures;
  }
  SDL_FreeSurface(s);
  return failures;
}
