#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>

#include "backend/sdl/AssetLocator.h"

namespace tn {

// Turns sprite resources into pixels: SVG through SDL_image's rasteriser at the size
// asked for, PNG as it is, and ".emoji" files (one glyph named in the file) through
// the colour emoji font. The desktop backend and the contact sheet share it.
class SpriteLoader {
 public:
  explicit SpriteLoader(FileLookup lookup);
  ~SpriteLoader();
  SpriteLoader(const SpriteLoader&) = delete;
  SpriteLoader& operator=(const SpriteLoader&) = delete;

  // The colour emoji font; a bitmap font with one size, scaled after rendering.
  static constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
  static constexpr int kEmojiFontSize = 109;

  // Renders a resource at w × h pixels (0 for its native size) as an ARGB8888
  // surface the caller frees; null (and a message once) when it cannot be loaded.
  SDL_Surface* Render(const std::string& resource, int w, int h);
  // Renders an SVG file at exactly w × h pixels as an ARGB8888 surface the caller
  // frees; null when it cannot. Safe to call from any thread (no loader state).
  static SDL_Surface* RenderSvgFile(const std::string& file, int w, int h);
  // Whether the resource is drawn afresh for each size (SVG) rather than scaled.
  bool IsVector(const std::string& resource) const;
  // Native pixel size of a resource; {0, 0} when it cannot be loaded.
  SDL_Point NativeSize(const std::string& resource);
  // Whether a resource is an SVG with nothing in it (a placeholder), so nothing shows.
  bool Blank(const std::string& resource);
  // Draws a resource stretched to the rectangle; false (and a message) when it fails.
  bool Draw(SDL_Surface* target, const std::string& resource, SDL_Rect dst, Uint8 alpha = 255);
  // Draws a resource centred in `box`, keeping its aspect.
  bool DrawFit(SDL_Surface* target, const std::string& resource, SDL_Rect box);
  // File of a resource path, or "" when there is none.
  std::string FileOf(const std::string& resource) const;

 private:
  SDL_Surface* RenderEmoji(const std::string& file);
  void Report(const std::string& resource, const std::string& why);

  FileLookup lookup_;
  TTF_Font* emoji_ = nullptr;
  bool emojiTried_ = false;
  std::map<std::string, SDL_Point> sizes_;
  std::set<std::string> blank_;
  std::map<std::string, bool> reported_;
};

}  // namespace tn
