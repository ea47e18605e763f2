// Renders the program's SVG icon to the PNG sizes of the desktop's icon theme.
// Usage: appicon SVG OUT_DIR   (writes OUT_DIR/<n>x<n>/apps/tilenest.png)
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: appicon SVG OUT_DIR\n");
    return 2;
  }
  const std::string svg = argv[1], out = argv[2];
  // A failure here is only reported; the loop still tries each size and counts what fails.
  if (IMG_Init(IMG_INIT_PNG) == 0) std::fprintf(stderr, "appicon: %s\n", IMG_GetError());
  int failures = 0;
  for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
    SDL_RWops* rw = SDL_RWFromFile(svg.c_str(), "rb");
    // The SVG is drawn anew at each size, so small icons are not shrunken bitmaps. The loader
    // leaves the stream open, hence the close below.
    SDL_Surface* pic = rw ? IMG_LoadSizedSVG_RW(rw, size, size) : nullptr;
    if (rw) SDL_RWclose(rw);
    const std::string dir = out + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
    std::filesystem::create_directories(dir);
    const std::string file = dir + "/tilenest.png";
    // One failed size does not stop the others, but it makes the exit code 1; wrong arguments give
    // 2.
    if (!pic || IMG_SavePNG(pic, file.c_str()) != 0) {
      std::fprintf(stderr, "appicon: cannot write %s: %s\n", file.c_str(), IMG_GetError());
      ++failures;
    }
    if (pic) SDL_FreeSurface(pic);
  }
  IMG_Quit();
  return failures == 0 ? 0 : 1;
}
