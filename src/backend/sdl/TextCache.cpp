/*
 * Renders text into textures and keeps them for as long as they are used. Get looks a label up by
 * its text and look, and on a miss opens the font size through Font, renders and uploads. EndFrame
 * advances the frame counter that dates each use and drops labels left unused. It has to be called
 * once per frame, or nothing ever ages.
 */
#include "backend/sdl/TextCache.h"

#include <cstdio>
#include <filesystem>

namespace tn {

namespace {
constexpr uint64_t kKeepFrames = 120;
constexpr int kMaxFontPixels = 400;
}  // namespace

std::string TextCache::FindFont() {
  static const char* kFallbacks[] = {
      "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
      "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
  };
  // The error_code form keeps a path that cannot be examined from throwing; it counts as not
  // there.
  std::error_code ec;
  if (std::filesystem::is_regular_file(kDefaultFont, ec)) return kDefaultFont;
  for (const char* f : kFallbacks) {
    if (!std::filesystem::is_regular_file(f, ec)) continue;
    std::fprintf(stderr, "tilenest: font %s is missing (Debian package fonts-comfortaa); using %s\n", kDefaultFont, f);
    return f;
  }
  std::fprintf(stderr, "tilenest: font %s is missing (Debian package fonts-comfortaa) and no fallback font found; text is not drawn\n",
               kDefaultFont);
  return "";
}

TextCache::TextCache(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {}

// The renderer must still exist here, since the textures belong to it, and SDL_ttf must still be
// up for closing the fonts.
TextCache::~TextCache() {
  for (auto& [key, label] : labels_) SDL_DestroyTexture(label.texture);
  for (auto& [size, font] : fonts_)
    if (font) TTF_CloseFont(font);
}

TTF_Font* TextCache::Font(int pixelSize) {
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = fontFile_.empty() ? nullptr : TTF_OpenFont(fontFile_.c_str(), pixelSize);
  if (!f && !reported_ && !fontFile_.empty()) {
    reported_ = true;
    std::fprintf(stderr, "tilenest: cannot open font %s: %s; text is not drawn\n", fontFile_.c_str(), TTF_GetError());
  }
  // A failed open is stored as null, so that size is not tried again.
  fonts_[pixelSize] = f;
  return f;
}

// The result points into labels_ and must not be kept across EndFrame, which may destroy it. Null
// means there is nothing to draw.
const TextCache::Label* TextCache::Get(const std::string& text, int pixelSize, int wrapWidth, TextAlign align,
                                       bool bold, SDL_Color color) {
  if (text.empty()) return nullptr;
  if (pixelSize < 1) pixelSize = 1;
  if (pixelSize > kMaxFontPixels) pixelSize = kMaxFontPixels;
  if (wrapWidth < 0) wrapWidth = 0;
  // Alpha is left out of the key and the ink is opaque, so text that fades keeps using one
  // texture. Red 255, green 128, blue 0 packs to 0xFF8000.
  uint32_t rgb = static_cast<uint32_t>(color.r) << 16 | static_cast<uint32_t>(color.g) << 8 | color.b;
  Key key{text, pixelSize, wrapWidth, static_cast<int>(align), bold, rgb};
  auto it = labels_.find(key);
  if (it != labels_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  TTF_Font* font = Font(pixelSize);
  if (!font) return nullptr;
  // The font is shared by all labels of this size, so alignment and style are set before each
  // rendering.
  TTF_SetFontWrappedAlign(font, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                            : TTF_WRAPPED_ALIGN_CENTER);
  TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  SDL_Color ink{color.r, color.g, color.b, 255};
  // A wrap width of 0 breaks lines only at newlines.
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), ink, static_cast<Uint32>(wrapWidth));
  if (!s) return nullptr;
  Label label;
  label.w = s->w;
  label.h = s->h;
  label.texture = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  if (!label.texture) return nullptr;
  SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(label.texture, SDL_ScaleModeLinear);
  label.lastUsed = frame_;
  return &(labels_[key] = label);
}

void TextCache::EndFrame() {
  ++frame_;
  // Sweeps every 30th frame. A label last used at frame 30 survives the sweep at 150, as 120 is
  // not more than kKeepFrames, and goes at 180.
  if (frame_ % 30 != 0) return;
  for (auto it = labels_.begin(); it != labels_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = labels_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace tn
