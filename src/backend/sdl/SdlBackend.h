#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/sdl/AssetLocator.h"
#include "backend/sdl/DrawListRenderer.h"
#include "backend/sdl/FrameLimiter.h"
#include "backend/sdl/FrameStats.h"
#include "backend/sdl/InputMapper.h"
#include "backend/sdl/SdlAudioOutput.h"
#include "backend/sdl/SdlDevice.h"
#include "backend/sdl/WindowState.h"
#include "platform/Backend.h"

namespace tn {

// The desktop backend: an SDL window and renderer (accelerated where there is one),
// SDL2_mixer audio, mouse, touch and keys, device services and frame pacing.
// Headless it uses SDL's dummy video driver and no audio device, and draws with the
// software renderer into an off-screen picture, on a fixed 1/60 s step.
class SdlBackend : public Backend {
 public:
  struct Options {
    bool headless = false;
    // Window size in window units, or the off-screen picture's size headless.
    int width = 540;
    int height = 960;
    std::string title = "Tile Nest";
    // Where the window's size, place and fullscreen choice are kept between runs; none
    // when empty. A file at the older place is read once when the first is missing.
    std::string windowStateFile;
    std::string olderWindowStateFile;
    // Lets the sound and video libraries' own messages through to stderr.
    bool verbose = false;
    // The host paces frames (a browser's animation frames): measure time, never sleep.
    bool externalPacing = false;
    // Headless frames are drawn into the off-screen picture too (benchmarks); else
    // only a screenshot draws.
    bool drawHeadless = false;
    // Headless frames that are not drawn still get a full draw list, for a screenshot
    // to draw; a run that takes none turns this off and saves most of a frame's work.
    bool keepDrawLists = true;
    // Whether the window is turned to a scene's orientation. A page cannot turn (its
    // canvas keeps the page's shape), so there a scene of the other orientation is
    // letterboxed, as in a window that cannot turn.
    bool windowTurns = true;
    // Where resource paths are found; the default assets root when empty.
    FileLookup assets;
    // Pictures the first screen shows over the whole (portrait) screen: a window has
    // them rasterised while it comes up, so the first frame need not wait as long.
    std::vector<std::string> firstPictures;
  };

  // Opens SDL; check ok() before use (error() says why it failed).
  explicit SdlBackend(Options options);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  // Frames at most that run unpaced before the first one with something in it.
  static constexpr int64_t kUnpacedFrames = 30;
  const std::string& error() const { return error_; }
  // Not ok because there is no screen to open a window on (no DISPLAY, over SSH).
  bool noDisplay() const { return noDisplay_; }

  double NextFrameDelta() override;
  void PollEvents(std::vector<InputEvent>& out) override;
  void Present(const DrawList& list) override;
  bool WantsDrawList() override { return !options_.headless || options_.drawHeadless || options_.keepDrawLists; }
  Device& device() override { return device_; }
  AudioOutput& audio() override { return *audio_; }
  Vec2 SpriteNativeSize(const std::string& path) override;

  // How many screens' worth of pixels the texture cache keeps.
  static constexpr size_t kScreensOfRasters = 4;
  // Frames per second to hold in a window (headless steps are fixed).
  void SetTargetFrameRate(int fps) { limiter_.SetTargetFrameRate(fps); }
  // Queues an input event (in logical pixels) for the next frame, behind the ones
  // SDL delivers: scripts drive the game through this.
  void Inject(const InputEvent& e) { injected_.push_back(e); }
  // Queues a pointer or key event (in logical pixels) as the window would deliver it:
  // on the next frame it becomes a mouse or key event in window units and goes through
  // the input mapping, after SDL's own events and before the injected ones. Scripts
  // drive the game through this.
  void InjectFromWindow(const InputEvent& e) { fromWindow_.push_back(e); }
  // Writes the frame of list as a PNG at output resolution; false (with a message on
  // stderr) when it cannot.
  bool SaveScreenshot(const DrawList& list, const std::string& file);
  // Toggles between the window and desktop fullscreen.
  void ToggleFullscreen();
  bool headless() const { return options_.headless; }
  // The window (none headless).
  SDL_Window* window() const { return window_; }
  // Output size in pixels (the window's drawable size, or the off-screen picture's).
  SDL_Point outputSize() const;
  // Whether the drawer keeps unchanged bottom items as one layer (software renderers
  // do by default); benchmarks turn it off to time whole draws.
  void SetLayerCaching(bool on) {
    layerCaching_ = on;
    if (drawer_) drawer_->SetLayerCaching(on);
  }
  // Frame times of the frames presented in the window.
  const FrameStats& stats() const { return stats_; }
  // The window's rasters (tests).
  const TextureCache* textureCache() const { return textures_.get(); }

 private:
  bool CreateTarget(int w, int h);
  void DestroyTarget();
  void UpdateGeometry();
  // Turns the window (or the off-screen picture) when the scene's orientation changed.
  void FollowOrientation(const DrawList& list);
  // Starts rasterising options_.firstPictures at the size they will be drawn.
  void RasteriseFirstPictures();
  void SetWindowIcon();
  // Opens the window fitted to the usable area of its display.
  bool OpenWindow();
  // Shrinks and moves the window, its title bar and borders included, onto the usable
  // area of its display when it is not wholly there (a fullscreen window stays).
  void KeepOnScreen();
  // Notes the windowed size and fullscreen choice, and writes them when they changed.
  void RememberWindow();
  // Notes where the window is (written with the next change, and at the end).
  void NoteWindowPlace();
  static constexpr int kSettleFrames = 120;

  Options options_;
  std::string error_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<TextCache> texts_;
  std::unique_ptr<DrawListRenderer> drawer_;
  std::unique_ptr<AudioOutput> audio_;
  SdlDevice device_;
  InputMapper input_;
  FrameLimiter limiter_;
  FrameStats stats_;
  std::vector<InputEvent> injected_;
  std::vector<InputEvent> fromWindow_;
  int logicalW_ = 1080, logicalH_ = 1920;
  bool portrait_ = true;  // orientation of the last frame drawn
  bool sdlUp_ = false;
  bool noDisplay_ = false;
  // Frames polled so far, and until when the window is kept on screen at each window
  // event: the window manager frames and places a new, turned or restored window
  // within a few frames.
  int framesPolled_ = 0;
  int settleUntil_ = kSettleFrames;
  WindowState windowState_;
  WindowState savedState_;
  bool layerCaching_ = true;
};

}  // namespace tn
