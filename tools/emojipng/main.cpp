// Renders the tile pictures that name an emoji glyph (assets/Sprite/<set>/*.emoji, one
// folder per picture set) to PNG files, as the desktop draws them, so the browser build
// ships small pictures instead of the whole colour emoji font.
// Usage: emojipng ASSETS_DIR OUT_DIR   (writes OUT_DIR/Sprite/<set>/<n>.png)
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "backend/sdl/SpriteLoader.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: emojipng ASSETS_DIR OUT_DIR\n");
    return 2;
  }
  namespace fs = std::filesystem;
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
  int written = 0, failed = 0;
  std::error_code ec;
  for (const fs::directory_entry& set : fs::directory_iterator(sprites, ec)) {
    if (!set.is_directory()) continue;
    const fs::path out = outSprites / set.path().filename();
    for (const fs::directory_entry& e : fs::directory_iterator(set.path(), ec)) {
      if (e.path().extension() != ".emoji") continue;
      fs::create_directories(out);
      std::ifstream f(e.path(), std::ios::binary);
      std::stringstream glyph;
      glyph << f.rdbuf();
      SDL_Surface* pic = TTF_RenderUTF8_Blended(font, glyph.str().c_str(), SDL_Color{255, 255, 255, 255});
      const std::string file = (out / e.path().stem()).string() + ".png";
      if (pic && IMG_SavePNG(pic, file.c_str()) == 0) {
        ++written;
      } else {
        std::fprintf(stderr, "emojipng: cannot write %s\n", file.c_str());
        ++failed;
      }
      if (pic) SDL_FreeSurface(pic);
    }
  }
  TTF_CloseFont(font);
  TTF_Quit();
  std::printf("emojipng: %d pictures\n", written);
  return failed == 0 && written > 0 ? 0 : 1;
}
