// Renders every sprite resource under the assets folder into one grid picture, plus two
// screen mock-ups that show the pieces together, to judge the art as a player sees it.
// Usage: contactsheet [ASSETS_DIR [SHEET_PNG [MOCKUP_PNG [ROOM_PREFIX]]]]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "RoomMock.h"
#include "room/rooms/RoomLayoutGuest.h"
#include "room/rooms/RoomLayoutKitchen.h"
#include "room/rooms/RoomLayoutWash.h"
#include "backend/sdl/SpriteLoader.h"

#ifndef TN_SOURCE_ASSETS
#define TN_SOURCE_ASSETS "assets"
#endif

namespace fs = std::filesystem;

static const char* kLabelFont = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";

// Walks the whole tree and returns resource names, which are paths relative to the assets folder
// without their extension: "Sprite/fruits/1.emoji" becomes "Sprite/fruits/1". A folder that cannot
// be opened gives an empty list, because the error code overload yields the end iterator instead
// of throwing.
static std::vector<std::string> Resources(const std::string& assets) {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(assets, ec); it != fs::recursive_directory_iterator();
       ++it) {
    if (!it->is_regular_file()) continue;
    fs::path rel = fs::relative(it->path(), assets);
    // Tests the first path component, so everything below that top-level folder is left out,
    // whatever its extension.
    if (rel.begin()->string() == "DM_Level") continue;
    std::string ext = rel.extension().string();
    if (ext != ".svg" && ext != ".emoji" && ext != ".png") continue;
    // generic_string writes '/' on every platform, which the sort below and the "Sprite/fruits/"
    // test in Sheet rely on.
    out.push_back(rel.replace_extension().generic_string());
  }
  // Numbered pictures in number order.
  std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
    // Sort key of folder, number, name. "Sprite/fruits/10" gives ("Sprite/fruits", 10, "10") and
    // so follows 2 instead of 1. Names that are not all digits get 0 and come before pictures
    // numbered from 1 in the same folder.
    auto split = [](const std::string& s) {
      auto slash = s.rfind('/');
      std::string dir = slash == std::string::npos ? "" : s.substr(0, slash);
      // Without a slash, npos + 1 wraps to 0 and the whole string is the name.
      std::string name = s.substr(slash + 1);
      bool num = !name.empty() && std::all_of(name.begin(), name.end(), ::isdigit);
      // std::stoi throws when the value does not fit an int, so an all-digit file name must stay
      // within that range.
      return std::make_tuple(dir, num ? std::stoi(name) : 0, name);
    };
    return split(a) < split(b);
  });
  return out;
}

// Takes colours as 0xAARRGGBB. SDL_FillRect overwrites pixels without blending, so an alpha below
// 255 is stored as it is and does not tint what was there.
static void Fill(SDL_Surface* s, SDL_Rect r, Uint32 argb) {
  SDL_FillRect(s, &r, SDL_MapRGBA(s->format, (argb >> 16) & 255, (argb >> 8) & 255, argb & 255, argb >> 24));
}

// Grey backdrop of 10 px squares, so that the see-through parts of a picture can be told from its
// pale ones.
static void Checker(SDL_Surface* s, SDL_Rect r) {
  for (int y = 0; y < r.h; y += 10)
    for (int x = 0; x < r.w; x += 10) {
      bool dark = ((x / 10) + (y / 10)) % 2;
      // The last column and row are trimmed to the rectangle: a width of 25 gives squares of 10,
      // 10 and 5.
      Fill(s, {r.x + x, r.y + y, std::min(10, r.w - x), std::min(10, r.h - y)}, dark ? 0xff9a9aa4 : 0xffb4b4bc);
    }
}

// Centres the text on cx with its top at y. A missing font or a failed rendering just leaves the
// label out and is not counted as a failure.
static void Label(SDL_Surface* s, TTF_Font* font, const std::string& text, int cx, int y) {
  if (!font) return;
  SDL_Surface* t = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{30, 20, 12, 255});
  if (!t) return;
  SDL_Rect d{cx - t->w / 2, y, t->w, t->h};
  SDL_BlitSurface(t, nullptr, s, &d);
  SDL_FreeSurface(t);
}

// Draws one cell per resource, filling rows from the left, and returns how many pictures failed,
// plus one if the PNG could not be saved.
static int Sheet(tn::SpriteLoader& sprites, TTF_Font* font, const std::vector<std::string>& res,
                 const std::string& out, int cw) {
  // Large cells get fewer columns to keep the sheet's width in bounds: 8 × 170 is 1360 px and 4 ×
  // 400 is 1600 px. The extra 20 px of cell height make room for the label.
  const int cols = cw > 170 ? 4 : 8, ch = cw + 20, pad = 10;
  // Rounds up so that a partly filled last row has space: 17 pictures in 8 columns need (17 + 7) /
  // 8 = 3 rows.
  int rows = (static_cast<int>(res.size()) + cols - 1) / cols;
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * cw, rows * ch, 32, SDL_PIXELFORMAT_ARGB8888);
  Fill(sheet, {0, 0, sheet->w, sheet->h}, 0xfff2ebe0);
  int failures = 0;
  for (size_t i = 0; i < res.size(); ++i) {
    int x = static_cast<int>(i % cols) * cw, y = static_cast<int>(i / cols) * ch;
    SDL_Rect box{x + pad, y + pad, cw - 2 * pad, cw - 2 * pad};
    Checker(sheet, box);
    bool fruit = res[i].rfind("Sprite/fruits/", 0) == 0;
    bool ok;
    if (fruit) {
      // Fruit glyphs shown as in play: 64 px on a tile.
      int t = box.w * 2 / 3, e = t * 64 / 100;
      // With a 170 px cell the box is 150, the tile 100 and the glyph 64. The tile starts 25 px
      // into the box and the glyph 36 px down, a little above centre. Only the glyph's result
      // counts towards the failures.
      sprites.Draw(sheet, "Sprite/tile/bg", {box.x + (box.w - t) / 2, box.y + (box.h - t) / 2, t, t});
      ok = sprites.DrawFit(sheet, res[i], {box.x + (box.w - e) / 2, box.y + (box.h - t) / 2 + t * 11 / 100, e, e});
    } else {
      ok = sprites.DrawFit(sheet, res[i], box);
    }
    if (!ok) ++failures;
    Label(sheet, font, res[i], x + cw / 2, y + cw - 4);
  }
  if (IMG_SavePNG(sheet, out.c_str()) != 0) {
    std::fprintf(stderr, "contactsheet: cannot write %s: %s\n", out.c_str(), IMG_GetError());
    ++failures;
  }
  SDL_FreeSurface(sheet);
  return failures;
}

// The play screen: board, slot bar, boosters and star meter.
static void PlayMock(tn::SpriteLoader& sp, SDL_Surface* s, int ox) {
  // In the three screen mock-ups ox is the left edge of a 540 × 960 screen, later draws cover
  // earlier ones, and failed draws are not counted.
  sp.Draw(s, "Sprite/bg/play", {ox, 0, 540, 960});
  sp.Draw(s, "Sprite/ui/btn_round", {ox + 16, 20, 64, 64});
  sp.Draw(s, "Sprite/ui/pause", {ox + 26, 28, 44, 44});
  sp.Draw(s, "Sprite/ui/bar_bg", {ox + 130, 36, 300, 30});
  sp.Draw(s, "Sprite/ui/bar_fill", {ox + 130, 36, 200, 30});
  for (int i = 0; i < 3; ++i)
    sp.Draw(s, i < 2 ? "Sprite/ui/star_on" : "Sprite/ui/star_off", {ox + 200 + i * 70, 20, 56, 56});
  sp.Draw(s, "Sprite/ui/coin", {ox + 440, 26, 44, 44});
  const int tile = 66;
  // The 40 px glyph is centred across the 66 px tile (13 + 40 + 13) but sits nearer its top. The
  // shadow must come last, since it darkens tile and glyph together.
  auto tileAt = [&](int x, int y, int pic, bool covered) {
    sp.Draw(s, "Sprite/tile/bg", {x, y, tile, tile});
    sp.DrawFit(s, "Sprite/fruits/" + std::to_string(pic), {x + 13, y + 9, 40, 40});
    if (covered) sp.Draw(s, "Sprite/tile/shadow", {x, y, tile, tile});
  };
  // Shared by both layers: the lower one takes pictures 1 to 20 in turn, and the upper one carries
  // on from 42.
  int pic = 0;
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 7; ++c) tileAt(ox + 40 + c * 66, 160 + r * 66, pic++ % 20 + 1, true);
  // The upper layer is shifted by half a tile, 33 px each way, and skips every third place so the
  // covered tiles show through. That leaves 20 tiles, and as steps of 3 run through all 20 numbers
  // before repeating, each picture appears once.
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 6; ++c)
      if ((r + c) % 3 != 0) tileAt(ox + 73 + c * 66, 193 + r * 66, (pic += 3) % 20 + 1, false);
  sp.Draw(s, "Sprite/ui/slotbar", {ox + 12, 640, 516, 90});
  for (int i = 0; i < 3; ++i) tileAt(ox + 22 + i * 71, 650, i < 2 ? 5 : 9, false);
  const char* icons[3] = {"undo", "suggest", "shuffle"};
  for (int i = 0; i < 3; ++i) {
    int x = ox + 90 + i * 140;
    sp.Draw(s, "Sprite/ui/btn_round", {x, 800, 100, 100});
    sp.Draw(s, std::string("Sprite/ui/") + icons[i], {x + 16, 812, 68, 68});
    if (i == 2) {
      sp.Draw(s, "Sprite/ui/plus", {x + 66, 790, 40, 40});
    } else {
      sp.Draw(s, "Sprite/ui/badge", {x + 66, 790, 40, 40});
    }
  }
  sp.Draw(s, "Sprite/ui/lock", {ox + 440, 560, 60, 60});
  sp.Draw(s, "HandGuide", {ox + 260, 330, 100, 120});
  sp.Draw(s, "Sprite/ui/toast", {ox + 95, 560, 350, 60});
}

// The win popup over a dimmed play screen.
static void WinMock(tn::SpriteLoader& sp, SDL_Surface* s, int ox) {
  sp.Draw(s, "Sprite/bg/menu", {ox, 0, 540, 960});
  // The dimming needs its own surface, because a fill would replace the background. The opaque
  // brown is blitted with alpha 150 of 255, so about 41% of the picture beneath remains.
  SDL_Surface* dim = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
  Fill(dim, {0, 0, 540, 960}, 0xff1e120a);
  SDL_SetSurfaceBlendMode(dim, SDL_BLENDMODE_BLEND);
  SDL_SetSurfaceAlphaMod(dim, 150);
  SDL_Rect d{ox, 0, 540, 960};
  SDL_BlitSurface(dim, nullptr, s, &d);
  SDL_FreeSurface(dim);
  sp.Draw(s, "Sprite/ui/glow", {ox + 90, 130, 360, 360});
  sp.Draw(s, "Sprite/ui/panel", {ox + 50, 250, 440, 495});
  sp.Draw(s, "Sprite/ui/panel_header", {ox + 40, 210, 460, 115});
  sp.Draw(s, "Sprite/ui/star_on", {ox + 140, 340, 80, 80});
  sp.Draw(s, "Sprite/ui/star_on", {ox + 225, 315, 92, 92});
  sp.Draw(s, "Sprite/ui/star_off", {ox + 320, 340, 80, 80});
  sp.Draw(s, "Sprite/ui/coin", {ox + 200, 450, 60, 60});
  sp.Draw(s, "Sprite/ui/btn_orange", {ox + 120, 530, 300, 70});
  sp.Draw(s, "Sprite/ui/video", {ox + 150, 538, 50, 50});
  sp.Draw(s, "Sprite/ui/btn_green", {ox + 120, 615, 300, 70});
  sp.Draw(s, "Sprite/ui/play", {ox + 245, 622, 54, 54});
  sp.Draw(s, "Sprite/ui/btn_blue", {ox + 70, 760, 180, 60});
  sp.Draw(s, "Sprite/ui/home", {ox + 138, 764, 48, 48});
  sp.Draw(s, "Sprite/ui/btn_red", {ox + 290, 760, 180, 60});
  sp.Draw(s, "Sprite/ui/restart", {ox + 356, 764, 48, 48});
  const char* row[6] = {"settings", "sound_on", "sound_off", "music_on", "music_off", "heart"};
  for (int i = 0; i < 6; ++i) {
    sp.Draw(s, "Sprite/ui/btn_round", {ox + 22 + i * 86, 860, 76, 76});
    sp.Draw(s, std::string("Sprite/ui/") + row[i], {ox + 32 + i * 86, 868, 56, 56});
  }
  sp.Draw(s, "Sprite/ui/close", {ox + 440, 250, 56, 56});
}

// The loading screen.
static void LoadingMock(tn::SpriteLoader& sp, SDL_Surface* s, int ox) {
  sp.Draw(s, "Sprite/bg/loading", {ox, 0, 540, 960});
  sp.Draw(s, "Sprite/ui/loading_bar_bg", {ox + 70, 700, 400, 32});
  sp.Draw(s, "Sprite/ui/loading_bar_fill", {ox + 70, 700, 260, 32});
  // The marker's centre, at 324, lies close to the end of the fill at 70 + 260 = 330.
  sp.Draw(s, "Sprite/ui/loading_marker", {ox + 300, 692, 48, 48});
  sp.Draw(s, "HandGuide2", {ox + 380, 380, 100, 120});
  for (int i = 0; i < 4; ++i)
    sp.Draw(s, "Sprite/test/" + std::to_string(i * 5 + 3), {ox + 80 + i * 100, 800, 80, 80});
}

int main(int argc, char** argv) {
  std::string assets = argc > 1 ? argv[1] : TN_SOURCE_ASSETS;
  std::string sheetPng = argc > 2 ? argv[2] : "docs/contact-sheet.png";
  std::string mockPng = argc > 3 ? argv[3] : "docs/mockup.png";
  // The room mock-ups go to <ROOM_PREFIX>guest.png, wash.png and kitchen.png.
  std::string roomPrefix = argc > 4 ? argv[4] : "docs/room-";
  if (argc > 5 || !fs::is_directory(assets)) {
    std::fprintf(stderr, "usage: contactsheet [ASSETS_DIR [SHEET_PNG [MOCKUP_PNG [ROOM_PREFIX]]]]\n");
    return 2;
  }
  // Everything is drawn into memory surfaces, so no display is needed. The final 0 keeps a driver
  // the user has already set.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "contactsheet: SDL start failed: %s\n", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  int failures = 0;
  {
    // The inner block destroys the loader before the libraries shut down below; the label font is
    // closed inside it for the same reason.
    tn::SpriteLoader sprites(tn::FolderAssetLookup(assets));
    TTF_Font* font = TTF_OpenFont(kLabelFont, 13);
    std::vector<std::string> res = Resources(assets);
    // TN_SHEET_ONLY=word keeps the resources whose path holds the word, drawn large.
    const char* only = std::getenv("TN_SHEET_ONLY");
    int cell = 170;
    // An empty variable counts as unset. With "ocean", only paths such as "Sprite/ocean/1" stay,
    // in 400 px cells.
    if (only && *only) {
      std::erase_if(res, [&](const std::string& r) { return r.find(only) == std::string::npos; });
      cell = 400;
    }
    // TN_ROOM_ONLY (see RoomMock) writes only the room picture.
    const char* roomOnly = std::getenv("TN_ROOM_ONLY");
    bool justRoom = roomOnly && *roomOnly;
    if (!justRoom) failures += Sheet(sprites, font, res, sheetPng, cell);
    // Three screens of 540 px with 20 px gaps, hence the left edges 0, 560 and 1120.
    SDL_Surface* mock = SDL_CreateRGBSurfaceWithFormat(0, 540 * 3 + 40, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    Fill(mock, {0, 0, mock->w, mock->h}, 0xff30241c);
    PlayMock(sprites, mock, 0);
    WinMock(sprites, mock, 560);
    LoadingMock(sprites, mock, 1120);
    // The mock-up is composed in either case; a room-only run just does not save it.
    if (!justRoom && IMG_SavePNG(mock, mockPng.c_str()) != 0) ++failures;
    SDL_FreeSurface(mock);
    // The array overload deduces the piece count, so the layouts must be passed as arrays, not
    // pointers. Only the guest room is shown with the UI pieces.
    failures += RoomMock::Write(sprites, tn::kGuestRoomPieces, roomPrefix + "guest.png", true);
    failures += RoomMock::Write(sprites, tn::kWashroomPieces, roomPrefix + "wash.png", false);
    failures += RoomMock::Write(sprites, tn::kKitchenPieces, roomPrefix + "kitchen.png", false);
    if (font) TTF_CloseFont(font);
    std::printf("contactsheet: %zu resources, %d failures\n", res.size(), failures);
  }
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
  return failures == 0 ? 0 : 1;
}
