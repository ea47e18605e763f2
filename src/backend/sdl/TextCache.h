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
// up textures; past a byte budget the labels used longest ago go at once. While a
// label's size keeps changing (a popup growing in) the nearest size within twice it
// is drawn scaled, and the text is rendered again only once a size has held for a
// few frames; fonts of sizes no longer used are closed.
class TextCache {
 public:
  struct Label {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    int pixelSize = 0;  // the font size it was rendered at: scale by asked / this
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
  // for empty text or when no font could be opened. Its pixelSize may differ from
  // the one asked for while that size has not settled.
  const Label* Get(const std::string& text, int pixelSize, int wrapWidth, TextAlign align, bool bold = false,
                   SDL_Color color = {255, 255, 255, 255});
  // Ends a frame: forgets labels unused for a while, and fonts.
  void EndFrame();
  size_t labelCount() const { return labels_.size(); }
  size_t fontCount() const { return fonts_.size(); }
  // Bytes of pixels the labels hold, and the most they hold after a frame.
  size_t bytes() const { return bytes_; }
  void SetBudget(size_t bytes) { budget_ = bytes; }
  // Frames a size is asked for in a row before the text is rendered at it.
  static constexpr int kSettleFrames = 3;

 private:
  struct Font {
    TTF_Font* font = nullptr;
    uint64_t lastUsed = 0;
  };
  TTF_Font* FontAt(int pixelSize);
  // Whether a size of a text has been asked for kSettleFrames frames running.
  bool Settled(const std::string& text, int pixelSize, int wrapWidth);
  void Drop(std::map<std::tuple<std::string, int, int, int, bool, uint32_t>, Label>::iterator it);

  SDL_Renderer* renderer_;
  std::string fontFile_;
  std::map<int, Font> fonts_;
  // text, font size, wrap width, alignment, bold, colour.
  using Key = std::tuple<std::string, int, int, int, bool, uint32_t>;
  std::map<Key, Label> labels_;
  struct Wanted {
    uint64_t lastFrame = 0;
    int frames = 0;
  };
  std::map<std::tuple<std::string, int, int>, Wanted> wanted_;
  uint64_t frame_ = 1;
  size_t bytes_ = 0;
  size_t budget_ = size_t{16} << 20;
  bool reported_ = false;
};

}  // namespace tn
