#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/DrawList.h"

namespace tn {

// Rendered text labels in their colour (only opacity is left to the draw call, so a
// copy needs no per-pixel colour work while fades still reuse the label). A label is kept while
// it is drawn and dropped after some frames unused, so changing counters do not pile
// up textures.
class TextCache {
 public:
  struct Label {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint64_t lastUsed = 0;
  };

  // The rounded font the game uses.
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
  // The game's font file, else the first installed fallback (said once on stderr);
  // "" when there is none.
  static std::string FindFont();

  explicit TextCache(SDL_Renderer* renderer, std::string fontFile = FindFont());
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The label for text at a font size in output pixels, wrapped at wrapWidth pixels
  // (0 for no wrapping), bold drawn heavier, in colour (its alpha is ignored); null
  // for empty text or when no font could be opened.
  const Label* Get(const std::string& text, int pixelSize, int wrapWidth, TextAlign align, bool bold = false,
                   SDL_Color color = {255, 255, 255, 255});
  // Ends a frame: forgets labels unused for a while.
  void EndFrame();
  size_t labelCount() const { return labels_.size(); }

 private:
  TTF_Font* Font(int pixelSize);

  SDL_Renderer* renderer_;
  std::string fontFile_;
  std::map<int, TTF_Font*> fonts_;
  using Key = std::tuple<std::string, int, int, int, bool, uint32_t>;
  std::map<Key, Label> labels_;
  uint64_t frame_ = 0;
  bool reported_ = false;
};

}  // namespace tn
