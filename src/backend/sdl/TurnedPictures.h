#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace tn {

// Rotated copies of pictures for a software renderer, where turning a picture costs
// over ten times a plain copy for every pixel. A picture at a rotation that holds (a
// tilted title tile) is turned once into a texture of its own and copied 1:1 after
// that; a big picture that keeps turning (a popup's back-light) is turned at half its
// resolution and stretched, a quarter of the work; a small one that keeps turning is
// left to the renderer. Copies not drawn for a while are dropped.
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
  // Ends a frame: drops copies unused for a while.
  void EndFrame();
  size_t count() const { return turned_.size(); }
  // How many times a picture was turned into a copy so far.
  size_t bakes() const { return bakes_; }
  // Pixels from which a picture that keeps turning is turned at half resolution.
  static constexpr float kBigPixels = 160.0f * 160.0f;
  static constexpr uint64_t kKeepFrames = 30;

 private:
  struct Turned {
    SDL_Texture* source = nullptr;
    double lastDegrees = 0;  // asked for on the last frame
    uint64_t lastFrame = 0;
    SDL_Texture* baked = nullptr;  // the turned pixels
    int bw = 0, bh = 0;
    int uw = 0, uh = 0;  // the part of it the picture turns in
    double bakedDegrees = 0;
    bool half = false;  // baked at half resolution
  };
  // Turns tex into t.baked at the given scale of dst's size.
  bool Bake(Turned& t, SDL_Texture* tex, const SDL_FRect& dst, double degrees, SDL_RendererFlip flip, bool half);

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Turned> turned_;
  std::unordered_map<std::string, int> uses_;  // this frame's uses of each key
  size_t bakes_ = 0;
  uint64_t frame_ = 1;
};

}  // namespace tn
