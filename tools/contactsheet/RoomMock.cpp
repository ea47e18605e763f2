// Room mock-ups: every picture of a room composed at its world position, in one style
// for every item or a mix, at the camera's resting and lowered views.
#include "RoomMock.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "room/RoomLayoutKitchen.h"
#include "room/RoomLayoutWash.h"

namespace {

struct Room {
  const char* folder;
  const tn::roomlayout::Piece* pieces;
  size_t count;
};

bool IsShellPiece(const std::string& n) {
  return n == "shell_back" || n == "shell_front" || n == "dirty" || n == "clean";
}

// Draws the room with item i in look styles[i % styles.size()]; `cleaned` picks the overlay.
int Compose(tn::SpriteLoader& sp, const Room& room, const std::vector<int>& styles, bool cleaned,
            const std::string& out) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1350, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 40, 30, 30, 255));
  std::vector<tn::roomlayout::Piece> order(room.pieces, room.pieces + room.count);
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
  int failures = 0, item = 0;
  for (const auto& p : order) {
    std::string n = p.name;
    // The fresh room: shell and dirt only; wall and floor start transparent.
    if (!cleaned && n != "shell_back" && n != "shell_front" && n != "dirty") continue;
    if (cleaned && n == "dirty") continue;
    std::string res = std::string("Sprite/room/") + room.folder + "/" + n;
    if (!IsShellPiece(n)) res += "/" + std::to_string(styles[item++ % styles.size()]);
    SDL_Rect r{static_cast<int>((p.x - p.w / 2 + 9.6f) * 100 + 0.5f), static_cast<int>((5.4f - p.y - p.h / 2) * 100 + 0.5f),
               static_cast<int>(p.w * 100 + 0.5f), static_cast<int>(p.h * 100 + 0.5f)};
    if (!sp.Draw(s, res, r)) ++failures;
  }
  if (IMG_SavePNG(s, out.c_str()) != 0) ++failures;
  SDL_FreeSurface(s);
  return failures;
}

}  // namespace

int RoomMocks(tn::SpriteLoader& sprites, const std::string& outDir) {
  const Room rooms[] = {{"wash", tn::roomlayout::kWash, std::size(tn::roomlayout::kWash)},
                        {"kitchen", tn::roomlayout::kKitchen, std::size(tn::roomlayout::kKitchen)}};
  int failures = 0;
  for (const auto& room : rooms) {
    std::string base = outDir + "/room-" + room.folder;
    for (int k = 0; k < 3; ++k) failures += Compose(sprites, room, {k}, true, base + "-style" + std::to_string(k) + ".png");
    failures += Compose(sprites, room, {0, 2, 1, 1, 0, 2, 2, 1, 0}, true, base + "-mix.png");
    failures += Compose(sprites, room, {0}, false, base + "-dirty.png");
  }
  return failures;
}
