#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tn {

// Rotated copies of pictures for a software renderer, where the renderer's own smoothed
// turn costs tens of nanoseconds a pixel. Pictures are turned here instead, smoothed,
// into textures of their own: one at a rotation that holds (a tilted title tile) is
// turned once and copied 1:1 after that; a big one that keeps turning (a popup's
// back-light) is turned every frame at half its resolution from pixels kept while it
// turns, and stretched; a small one that keeps turning is left to the renderer. Copies
// not drawn for a while are dropped.
class TurnedPictures {
 public:
  explicit TurnedPictures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TurnedPictures();
  TurnedPictures(const TurnedPictures&) = delete;
  TurnedPictures& operator=(const TurnedPictures&) = delete;

  // Draws texture `tex` into dst turned by `degrees` (clockwise, about dst's centre)
  // and flipped, with the colour mods and blending given; key names the picture and
  // its size (a second use of a key in one frame has a copy of its own: the title's
  // tiles show one picture at two tilts). False when the caller is to draw it itself.
  bool Draw(const std::string& key, SDL_Texture* tex, const SDL_FRect& dst, double degrees, SDL_RendererFlip flip,
            SDL_Color mods);
  // Whether the last Draw copied a whole turned copy 1:1, and where (the same copy at
  // the same place draws the same pixels, clipped or not).
  bool DrewWhole(SDL_Rect& at) const {
    at = wholeAt_;
    return whole_;
  }
  // Ends a frame: drops copies unused for a while.
  void EndFrame();
  size_t count() const { return turned_.size(); }
  // How many times a picture was turned into a copy so far.
  size_t bakes() const { return bakes_; }
  // Pixels from which a picture that keeps turning is turned at half resolution.
  static constexpr float kBigPixels = 160.0f * 160.0f;
  static constexpr uint64_t kKeepFrames = 30;
  // Within this of upright a big picture that starts turning shows upright on its
  // first frame (its pixels are read then).
  static constexpr double kStartDegrees = 3.0;

 private:
  // A picture's pixels, premultiplied, with a transparent pixel of border all round.
  struct Source {
    std::vector<uint32_t> px;
    int w = 0, h = 0;  // without the border
  };
  struct Turned {
    SDL_Texture* source = nullptr;
    double lastDegrees = 0;  // asked for on the last frame
    uint64_t lastFrame = 0;
    SDL_Texture* baked = nullptr;  // the turned pixels
    int bw = 0, bh = 0;
    int uw = 0, uh = 0;  // the part of it the picture turns in
    double bakedDegrees = 0;
    bool half = false;  // baked at half resolution
    Source turning;  // the half-size pixels, kept while the picture turns
    SDL_RendererFlip turningFlip = SDL_FLIP_NONE;
  };
  // Turns tex into t.baked at the given scale of dst's size.
  bool Bake(Turned& t, SDL_Texture* tex, const SDL_FRect& dst, double degrees, SDL_RendererFlip flip, bool half);
  // Reads tex back at w × h, flipped.
  bool Read(SDL_Texture* tex, int w, int h, SDL_RendererFlip flip, Source& out);

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Turned> turned_;
  std::unordered_map<std::string, int> uses_;  // this frame's uses of each key
  size_t bakes_ = 0;
  uint64_t frame_ = 1;
  bool whole_ = false;
  SDL_Rect wholeAt_{};
};

}  // namespace tn
