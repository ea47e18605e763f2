// Lays headless screenshots of the game's screens side by side, each with its caption,
// so every screen and popup can be judged at once. tools/screens/take.sh makes the
// screenshots and calls this.
// Usage: screens OUT.png COLUMNS CAPTION=SHOT.png...
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

static const char* kFont = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";

namespace {

struct Shot {
  std::string caption;
  SDL_Surface* picture;
};

constexpr int kCell = 270;       // width of one screenshot on the sheet
constexpr int kCaption = 34;     // caption strip under it
constexpr int kGap = 12;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: screens OUT.png COLUMNS CAPTION=SHOT.png...\n");
    return 2;
  }
  const std::string out = argv[1];
  const int cols = std::atoi(argv[2]);
  if (cols < 1) {
    std::fprintf(stderr, "screens: COLUMNS must be at least 1\n");
    return 2;
  }
  if (SDL_Init(0) != 0 || TTF_Init() != 0 || IMG_Init(IMG_INIT_PNG) == 0) {
    std::fprintf(stderr, "screens: cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  TTF_Font* font = TTF_OpenFont(kFont, 20);
  std::vector<Shot> shots;
  int cellH = 0;
  for (int i = 3; i < argc; ++i) {
    std::string arg = argv[i];
    const size_t eq = arg.find('=');
    if (eq == std::string::npos) {
      std::fprintf(stderr, "screens: '%s' is not CAPTION=FILE\n", argv[i]);
      return 2;
    }
    SDL_Surface* p = IMG_Load(arg.substr(eq + 1).c_str());
    if (!p) {
      std::fprintf(stderr, "screens: cannot read %s: %s\n", arg.substr(eq + 1).c_str(), IMG_GetError());
      return 1;
    }
    cellH = std::max(cellH, p->h * kCell / p->w);
    shots.push_back({arg.substr(0, eq), p});
  }
  const int rows = (static_cast<int>(shots.size()) + cols - 1) / cols;
  const int w = cols * (kCell + kGap) + kGap;
  const int h = rows * (cellH + kCaption + kGap) + kGap;
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 250, 244, 236));
  for (size_t i = 0; i < shots.size(); ++i) {
    const int x = kGap + static_cast<int>(i) % cols * (kCell + kGap);
    const int y = kGap + static_cast<int>(i) / cols * (cellH + kCaption + kGap);
    SDL_Rect dst{x, y, kCell, shots[i].picture->h * kCell / shots[i].picture->w};
    SDL_BlitScaled(shots[i].picture, nullptr, sheet, &dst);
    if (font) {
      SDL_Surface* t = TTF_RenderUTF8_Blended(font, shots[i].caption.c_str(), SDL_Color{60, 36, 20, 255});
      if (t) {
        SDL_Rect at{x + (kCell - t->w) / 2, y + dst.h + 6, t->w, t->h};
        SDL_BlitSurface(t, nullptr, sheet, &at);
        SDL_FreeSurface(t);
      }
    }
    SDL_FreeSurface(shots[i].picture);
  }
  if (IMG_SavePNG(sheet, out.c_str()) != 0) {
    std::fprintf(stderr, "screens: cannot write %s: %s\n", out.c_str(), IMG_GetError());
    return 1;
  }
  SDL_FreeSurface(sheet);
  if (font) TTF_CloseFont(font);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
