/*
 * Keeps rendered text as textures, so a label that does not change is rasterised once for as long
 * as it stays in use. A request is answered by the exact label, else, while its size is still
 * changing, by a similar one to be scaled, and only then by opening a font and rendering. The
 * frame counter is the clock for ageing labels and fonts and for telling when a size has settled,
 * so EndFrame has to run once a frame, after that frame's requests. It also frees labels, so a
 * pointer from Get should not be kept past it.
 */
#include "backend/sdl/TextCache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace tn {

namespace {
constexpr uint64_t kKeepFrames = 120;
constexpr int kMaxFontPixels = 400;
// Fonts of sizes unused for a while are closed past this many.
constexpr size_t kKeptFonts = 8;
}  // namespace

// Returns the first font file that exists. An empty result makes FontAt return null without trying
// to open anything, so text is left out. The checks take an error code so that a file system error
// counts as a missing file and does not throw.
std::string TextCache::FindFont() {
  static const char* kFallbacks[] = {
      "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
      "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
  };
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

// The textures belong to the renderer, so the cache must go before the renderer does.
TextCache::~TextCache() {
  for (auto& [key, label] : labels_) SDL_DestroyTexture(label.texture);
  for (auto& [size, f] : fonts_)
    if (f.font) TTF_CloseFont(f.font);
}

TTF_Font* TextCache::FontAt(int pixelSize) {
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) {
    it->second.lastUsed = frame_;
    return it->second.font;
  }
  TTF_Font* f = fontFile_.empty() ? nullptr : TTF_OpenFont(fontFile_.c_str(), pixelSize);
  if (!f && !reported_ && !fontFile_.empty()) {
    reported_ = true;
    std::fprintf(stderr, "tilenest: cannot open font %s: %s; text is not drawn\n", fontFile_.c_str(), TTF_GetError());
  }
  // A failed open is stored as null as well, so the file is not tried again at each request for
  // that size.
  fonts_[pixelSize] = {f, frame_};
  return f;
}

bool TextCache::Settled(const std::string& text, int pixelSize, int wrapWidth) {
  // Counts frames in a row that asked for this layout: a request in frame 12 after one in frame 11
  // adds one, a second in frame 12 adds nothing, and one in frame 14 starts again at 1. Alignment,
  // weight and colour are not part of the key, as they do not tell whether the size is moving.
  Wanted& want = wanted_[{text, pixelSize, wrapWidth}];
  if (want.lastFrame + 1 == frame_)
    ++want.frames;
  else if (want.lastFrame != frame_)
    want.frames = 1;
  want.lastFrame = frame_;
  return want.frames >= kSettleFrames;
}

const TextCache::Label* TextCache::Get(const std::string& text, int pixelSize, int wrapWidth, TextAlign align,
                                       bool bold, SDL_Color color) {
  if (text.empty()) return nullptr;
  // Limited before the key is built, so sizes that would render alike share a label, and the
  // divisions by pixelSize below cannot be by zero.
  pixelSize = std::clamp(pixelSize, 1, kMaxFontPixels);
  wrapWidth = std::max(wrapWidth, 0);
  // Alpha is left out of the key and the ink is opaque, so a text that fades does not need a new
  // texture for each step.
  uint32_t rgb = static_cast<uint32_t>(color.r) << 16 | static_cast<uint32_t>(color.g) << 8 | color.b;
  Key key{text, pixelSize, wrapWidth, static_cast<int>(align), bold, rgb};
  auto it = labels_.find(key);
  if (it != labels_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  if (!Settled(text, pixelSize, wrapWidth)) {
    // A size on its way somewhere: the nearest label laid out the same way (its wrap
    // width in proportion to its size), scaled.
    Label* near = nullptr;
    float ratio = static_cast<float>(wrapWidth) / static_cast<float>(pixelSize);
    // Keys sort by text first, so all labels of one text stand together, and the zeros give a key
    // before the first of them.
    for (auto n = labels_.lower_bound({text, 0, 0, 0, false, 0}); n != labels_.end() && std::get<0>(n->first) == text; ++n) {
      auto& [t, px, wrap, a, b, c] = n->first;
      // Only sizes from half to double the wanted one will do: for 40, those from 20 to 80.
      if (a != static_cast<int>(align) || b != bold || c != rgb || px * 2 < pixelSize || px > pixelSize * 2) continue;
      float r = static_cast<float>(wrap) / static_cast<float>(px);
      // Equal proportions break lines at about the same words: 300 wide at size 30 matches 400 at
      // 40, both 10. Unwrapped text matches only unwrapped text.
      if ((wrap == 0) != (wrapWidth == 0) || std::abs(r - ratio) > 0.02f * std::max(r, ratio)) continue;
      if (!near || std::abs(px - pixelSize) < std::abs(near->pixelSize - pixelSize)) near = &n->second;
    }
    // With nothing similar to scale, the text is rendered at once although its size has not
    // settled, so it shows from its first frame.
    if (near) {
      near->lastUsed = frame_;
      return near;
    }
  }
  TTF_Font* font = FontAt(pixelSize);
  if (!font) return nullptr;
  // The font is shared by all labels of its size and keeps the last alignment and style, so both
  // are set before each render.
  TTF_SetFontWrappedAlign(font, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                            : TTF_WRAPPED_ALIGN_CENTER);
  TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  SDL_Color ink{color.r, color.g, color.b, 255};
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), ink, static_cast<Uint32>(wrapWidth));
  if (!s) return nullptr;
  Label label;
  label.w = s->w;
  label.h = s->h;
  label.pixelSize = pixelSize;
  label.texture = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  if (!label.texture) return nullptr;
  SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(label.texture, SDL_ScaleModeLinear);
  label.lastUsed = frame_;
  // Drop subtracts this same sum, so the two must change together.
  bytes_ += static_cast<size_t>(label.w) * static_cast<size_t>(label.h) * 4;
  wanted_.erase({text, pixelSize, wrapWidth});
  // Map entries do not move when others are added, so this pointer survives further calls to Get.
  return &(labels_[key] = label);
}

void TextCache::Drop(std::map<Key, Label>::iterator it) {
  bytes_ -= std::min(bytes_, static_cast<size_t>(it->second.w) * static_cast<size_t>(it->second.h) * 4);
  SDL_DestroyTexture(it->second.texture);
  labels_.erase(it);
}

void TextCache::EndFrame() {
  if (bytes_ > budget_) {
    // Past the budget the labels used longest ago go now, never one of this frame.
    std::vector<std::map<Key, Label>::iterator> old;
    // Runs before the counter moves on, so labels used in the frame just ended still carry frame_
    // and are spared, even if that leaves the cache over its budget.
    for (auto it = labels_.begin(); it != labels_.end(); ++it)
      if (it->second.lastUsed < frame_) old.push_back(it);
    std::sort(old.begin(), old.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
    for (auto it : old) {
      if (bytes_ <= budget_) break;
      Drop(it);
    }
  }
  ++frame_;
  // The sweeps below run every 30 frames, so an unused label goes 121 to 150 frames after its last
  // use: one last used in frame 10 goes at frame 150.
  if (frame_ % 30 != 0) return;
  for (auto it = labels_.begin(); it != labels_.end();) {
    // Taken first, because Drop erases the entry and makes its iterator invalid.
    auto next = std::next(it);
    if (frame_ - it->second.lastUsed > kKeepFrames) Drop(it);
    it = next;
  }
  // Sizes of a finished animation are not asked for again.
  for (auto it = wanted_.begin(); it != wanted_.end();)
    it = it->second.lastFrame + 1 < frame_ ? wanted_.erase(it) : std::next(it);
  for (auto it = fonts_.begin(); it != fonts_.end();) {
    // The count is checked anew at each step, so closing stops once 8 fonts are left, however old
    // those are. Labels have their own textures and do not need their font any more.
    if (frame_ - it->second.lastUsed > kKeepFrames && fonts_.size() > kKeptFonts) {
      if (it->second.font) TTF_CloseFont(it->second.font);
      it = fonts_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace tn
