#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>

// Loads sprite resources the way the desktop game does: SVG through SDL_image's
// rasteriser, ".emoji" files as one colour glyph through SDL_ttf.
class SpriteLoader {
 public:
  // `assets` is the assets folder; the emoji font is opened once here.
  explicit SpriteLoader(std::string assets);
  ~SpriteLoader();
  SpriteLoader(const SpriteLoader&) = delete;
  SpriteLoader& operator=(const SpriteLoader&) = delete;

  // Native pixel size of a resource; {0, 0} when it cannot be loaded.
  SDL_Point NativeSize(const std::string& resource);
  // Draws a resource stretched to the rectangle; false (and a message) when it fails.
  bool Draw(SDL_Surface* target, const std::string& resource, SDL_Rect dst, Uint8 alpha = 255);
  // Draws a resource centred in `box`, keeping its aspect.
  bool DrawFit(SDL_Surface* target, const std::string& resource, SDL_Rect box);
  // File of a resource path, or "" when there is none.
  std::string FileOf(const std::string& resource) const;

 private:
  std::string assets_;
  TTF_Font* emoji_ = nullptr;
  std::map<std::string, SDL_Point> sizes_;
  SDL_Surface* Render(const std::string& resource, int w, int h);
};
