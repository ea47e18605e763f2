// Renders the tile pictures that name an emoji glyph (assets/Sprite/<set>/*.emoji, one
// folder per picture set) to PNG files, as the desktop draws them, so the browser build
// ships small pictures instead of the whole colour emoji font.
// Usage: emojipng ASSETS_DIR OUT_DIR   (writes OUT_DIR/Sprite/<set>/<n>.png)
//        emojipng --colours ASSETS_DIR (writes ASSETS_DIR/Sprite/<set>/colours.txt: each
//        picture's two main colours, which a match's burst is drawn in)
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "backend/sdl/SpriteLoader.h"

namespace fs = std::filesystem;

namespace {

// Channels run from 0 to 255 but are kept as doubles, so sums and averages lose no fractions. The
// zero defaults let a fresh value serve as an empty sum.
struct Rgb {
  double r = 0, g = 0, b = 0;
};

// Squared distance is enough, as it is only compared with other distances.
double Dist2(const Rgb& a, const Rgb& b) { return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b); }

// The two main colours of a picture's opaque pixels (two-means), the larger part first.
std::string MainColours(SDL_Surface* pic) {
  // A known 32-bit layout lets the shifts below pick out the channels. The caller keeps ownership
  // of pic.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(pic, SDL_PIXELFORMAT_ARGB8888, 0);
  std::vector<Rgb> px;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const Uint32 v = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
      // Pixels less than half opaque, such as soft edges, would blur the result and are left out.
      if ((v >> 24) >= 128) px.push_back({double((v >> 16) & 255), double((v >> 8) & 255), double(v & 255)});
    }
  SDL_FreeSurface(s);
  if (px.empty()) return "#ffffff #ffffff";
  Rgb mean;
  for (const Rgb& p : px) mean = {mean.r + p.r / px.size(), mean.g + p.g / px.size(), mean.b + p.b / px.size()};
  // The seeds are the average colour and the pixel farthest from it. Nothing is random, so the
  // same picture gives the same text on each run. In a one-colour picture both seeds are equal,
  // ties go to the first, and that colour is returned twice.
  Rgb c[2] = {mean, mean};
  for (const Rgb& p : px)
    if (Dist2(p, mean) > Dist2(c[1], mean)) c[1] = p;
  size_t count[2] = {0, 0};
  // A fixed number of rounds, with no test for convergence: each assigns the pixels to the nearer
  // centre, then moves both centres to the average of their pixels.
  for (int round = 0; round < 12; ++round) {
    Rgb sum[2];
    count[0] = count[1] = 0;
    for (const Rgb& p : px) {
      const int k = Dist2(p, c[0]) <= Dist2(p, c[1]) ? 0 : 1;
      sum[k] = {sum[k].r + p.r, sum[k].g + p.g, sum[k].b + p.b};
      ++count[k];
    }
    // A part without pixels keeps its centre, which also avoids a division by zero.
    for (int k = 0; k < 2; ++k)
      if (count[k]) c[k] = {sum[k].r / count[k], sum[k].g / count[k], sum[k].b / count[k]};
  }
  if (count[1] > count[0]) std::swap(c[0], c[1]);
  char out[32];
  // Fractions are cut off, not rounded: 200.9 is written as c8. The text takes 15 characters and
  // its terminator.
  std::snprintf(out, sizeof out, "#%02x%02x%02x #%02x%02x%02x", int(c[0].r), int(c[0].g), int(c[0].b), int(c[1].r),
                int(c[1].g), int(c[1].b));
  return out;
}

// The picture with a palette of its own colours (a third of the file), when it has at
// most 256 of them, alpha included: the same pixels, nothing lost. Null otherwise.
SDL_Surface* Indexed(SDL_Surface* pic) {
  SDL_Surface* s = SDL_ConvertSurfaceFormat(pic, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!s) return nullptr;
  // Filled in two passes: first the distinct colours with a placeholder 0, then each one's palette
  // position.
  std::map<Uint32, Uint8> index;
  // Counting stops at the 257th colour, which is already enough to rule a palette out.
  for (int y = 0; y < s->h && index.size() <= 256; ++y)
    for (int x = 0; x < s->w && index.size() <= 256; ++x)
      index.emplace(static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x], 0);
  SDL_Surface* out = index.size() <= 256 ? SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 8, SDL_PIXELFORMAT_INDEX8) : nullptr;
  if (out) {
    std::vector<SDL_Color> colours;
    // At most 256 entries get here, so the positions 0 to 255 fit a byte.
    for (auto& [argb, i] : index) {
      i = static_cast<Uint8>(colours.size());
      colours.push_back({Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb), Uint8(argb >> 24)});
    }
    SDL_SetPaletteColors(out->format->palette, colours.data(), 0, static_cast<int>(colours.size()));
    // Rows are addressed through each surface's own pitch, which may be wider than its pixels. The
    // first pass saw every pixel, so the lookup adds no new entries.
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x)
        static_cast<Uint8*>(out->pixels)[y * out->pitch + x] = index[static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x]];
  }
  SDL_FreeSurface(s);
  // The new surface belongs to the caller, who must free it separately from pic.
  return out;
}

// Writes colours.txt beside each set's pictures.
int WriteColours(const fs::path& assets, TTF_Font* font) {
  std::error_code ec;
  int sets = 0;
  for (const fs::directory_entry& set : fs::directory_iterator(assets / "Sprite", ec)) {
    // A folder counts as a picture set only if it holds 1.emoji.
    if (!set.is_directory() || !fs::exists(set.path() / "1.emoji")) continue;
    std::ofstream out(set.path() / "colours.txt", std::ios::binary);
    out << "# The two main colours of each picture, for a match's burst (emojipng --colours).\n";
    // Each file gets 20 numbered rows; a glyph that cannot be rendered gets a white pair, so the
    // numbering has no gaps.
    for (int n = 1; n <= 20; ++n) {
      std::ifstream f(set.path() / (std::to_string(n) + ".emoji"), std::ios::binary);
      std::stringstream glyph;
      glyph << f.rdbuf();
      SDL_Surface* pic = TTF_RenderUTF8_Blended(font, glyph.str().c_str(), SDL_Color{255, 255, 255, 255});
      out << n << " " << (pic ? MainColours(pic) : "#ffffff #ffffff") << "\n";
      if (pic) SDL_FreeSurface(pic);
    }
    // A stream stays failed once an open or a write has failed, so one test covers the loop. The
    // remaining sets are then not written.
    if (!out) return 1;
    ++sets;
  }
  std::printf("emojipng: colours of %d sets\n", sets);
  return sets > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool colours = argc == 3 && std::string(argv[1]) == "--colours";
  if (argc != 3) {
    std::fprintf(stderr, "usage: emojipng ASSETS_DIR OUT_DIR | emojipng --colours ASSETS_DIR\n");
    return 2;
  }
  // These paths serve the PNG mode only; with --colours argv[1] is the flag, and the run returns
  // before they are read.
  const fs::path sprites = fs::path(argv[1]) / "Sprite", outSprites = fs::path(argv[2]) / "Sprite";
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "emojipng: %s\n", TTF_GetError());
    return 1;
  }
  TTF_Font* font = TTF_OpenFont(tn::SpriteLoader::kEmojiFont, tn::SpriteLoader::kEmojiFontSize);
  if (!font) {
    std::fprintf(stderr, "emojipng: %s: %s\n", tn::SpriteLoader::kEmojiFont, TTF_GetError());
    return 1;
  }
  if (colours) {
    const int status = WriteColours(argv[2], font);
    TTF_CloseFont(font);
    TTF_Quit();
    return status;
  }
  int written = 0, failed = 0, indexed = 0;
  std::error_code ec;
  for (const fs::directory_entry& set : fs::directory_iterator(sprites, ec)) {
    if (!set.is_directory()) continue;
    const fs::path out = outSprites / set.path().filename();
    for (const fs::directory_entry& e : fs::directory_iterator(set.path(), ec)) {
      if (e.path().extension() != ".emoji") continue;
      // Created only once an .emoji file turns up, so folders without any get no output folder.
      // Repeating the call is harmless.
      fs::create_directories(out);
      std::ifstream f(e.path(), std::ios::binary);
      std::stringstream glyph;
      glyph << f.rdbuf();
      SDL_Surface* pic = TTF_RenderUTF8_Blended(font, glyph.str().c_str(), SDL_Color{255, 255, 255, 255});
      const std::string file = (out / e.path().stem()).string() + ".png";
      // Null when the picture has more than 256 colours; the full-colour surface is saved instead.
      SDL_Surface* small = pic ? Indexed(pic) : nullptr;
      if (pic && IMG_SavePNG(small ? small : pic, file.c_str()) == 0) {
        ++written;
        indexed += small != nullptr;
      } else {
        std::fprintf(stderr, "emojipng: cannot write %s\n", file.c_str());
        ++failed;
      }
      if (small) SDL_FreeSurface(small);
      if (pic) SDL_FreeSurface(pic);
    }
  }
  TTF_CloseFont(font);
  TTF_Quit();
  std::printf("emojipng: %d pictures (%d with a palette)\n", written, indexed);
  // Having written nothing also counts as failure, so a wrong or empty assets folder does not pass
  // for success.
  return failed == 0 && written > 0 ? 0 : 1;
}
