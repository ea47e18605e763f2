#include "backend/sdl/SdlBackend.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "backend/sdl/QuietStderr.h"
#include "backend/sdl/RendererChoice.h"
#include "backend/sdl/Viewport.h"
#include "backend/sdl/WindowFit.h"

namespace tn {

namespace {

// Whether there is no screen for a window: SDL could not start, or started only a
// driver that draws nowhere, and nobody chose the driver by SDL_VIDEODRIVER.
bool NoScreen(bool started) {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (asked && asked[0]) return false;
  if (!started) {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return !(x && x[0]) && !(wayland && wayland[0]);
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// The tile game's shape, which the first scene has: a remembered size that must shrink
// takes it.
constexpr double kPortraitAspect = 9.0 / 16.0;

WindowFit::Rect ToFit(const SDL_Rect& r) { return {r.x, r.y, r.w, r.h}; }

// The usable area of the display that holds the point, or of the first display.
WindowFit::Rect UsableAreaAt(std::optional<SDL_Point> p) {
  int display = 0;
  for (int i = 0; p && i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect b;
    if (SDL_GetDisplayBounds(i, &b) == 0 && SDL_PointInRect(&*p, &b)) {
      display = i;
      break;
    }
  }
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
    SDL_GetDisplayBounds(display, &usable);
  return ToFit(usable);
}

// Whether a window of w × h covers its whole display: a fullscreen size, whatever the
// window's flags say while the window manager catches up.
bool CoversDisplay(SDL_Window* window, int w, int h) {
  SDL_Rect b;
  int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetDisplayBounds(display, &b) != 0) return false;
  return w >= b.w && h >= b.h;
}

}  // namespace

SdlBackend::SdlBackend(Options options) : options_(std::move(options)), device_(options_.headless) {
  if (options_.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  // Touch arrives as touch only, the mouse as mouse only.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The video drivers SDL tries and cannot use may say so on stderr (Wayland's
  // library does); the game says what matters.
  QuietStderr quiet(!options_.verbose);
  const bool started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  quiet.Release();
  // Without a screen SDL may fall back to a driver that draws nowhere: the game would
  // run unseen until killed.
  if (!options_.headless && NoScreen(started)) {
    noDisplay_ = true;
    error_ = "no display: set DISPLAY or use --headless";
    if (started) SDL_Quit();
    return;
  }
  if (!started) {
    error_ = std::string("cannot start SDL video: ") + SDL_GetError();
    return;
  }
  sdlUp_ = true;
  if (TTF_Init() != 0) std::fprintf(stderr, "tilenest: SDL_ttf: %s; text is not drawn\n", TTF_GetError());
  IMG_Init(IMG_INIT_PNG);
  if (!options_.assets) options_.assets = DefaultAssetLookup();
  if (!options_.headless && !OpenWindow()) return;
  if (!CreateTarget(options_.width, options_.height)) return;
  RasteriseFirstPictures();
  // Headless nobody hears a thing: no audio device (opening even the dummy one costs
  // tens of milliseconds), only the bookkeeping of the base output.
  if (options_.headless) {
    audio_ = std::make_unique<AudioOutput>();
  } else {
    // Without a sound card the sound libraries list every device they tried.
    QuietStderr quiet(!options_.verbose);
    audio_ = std::make_unique<SdlAudioOutput>(options_.assets);
  }
  UpdateGeometry();
}

SdlBackend::~SdlBackend() {
  NoteWindowPlace();
  RememberWindow();
  audio_.reset();
  DestroyTarget();
  if (window_) SDL_DestroyWindow(window_);
  if (!sdlUp_) return;
  if (TTF_WasInit()) TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

// Expects no live target, because it overwrites the pointers without freeing them. The size counts
// only headless; a window's renderer takes its size from the window.
bool SdlBackend::CreateTarget(int w, int h) {
  if (options_.headless) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  } else {
    renderer_ = RendererChoice::Create(window_);
  }
  if (!renderer_) {
    error_ = std::string("cannot create a renderer: ") + SDL_GetError();
    return false;
  }
  textures_ = std::make_unique<TextureCache>(renderer_, options_.assets);
  texts_ = std::make_unique<TextCache>(renderer_);
  // The drawer works on the two caches, so they are made before it and DestroyTarget drops them
  // after it.
  drawer_ = std::make_unique<DrawListRenderer>(renderer_, *textures_, *texts_);
  // A rebuilt target gets a new drawer, so a choice made earlier through SetLayerCaching is
  // applied again here.
  if (!layerCaching_) drawer_->SetLayerCaching(false);
  // A window's frames never wait long for pictures being rasterised.
  drawer_->SetLive(!options_.headless);
  return true;
}

void SdlBackend::RasteriseFirstPictures() {
  if (options_.headless || options_.firstPictures.empty() || !textures_) return;
  SDL_Point out = outputSize();
  // Their size on screen: the logical portrait screen letterboxed into the output.
  const DrawList portrait;
  Viewport v(out.x, out.y, portrait.width, portrait.height);
  int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(portrait.width) * v.scale())));
  int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(portrait.height) * v.scale())));
  std::vector<TextureCache::Want> wants;
  for (const std::string& p : options_.firstPictures) wants.push_back({&p, w, h});
  // Asked for without waiting: the workers make them while the window comes up.
  textures_->Prepare(wants, true, RasterWorkers::Clock::now());
}

// Takes things down in the reverse order of CreateTarget. The software renderer draws into
// surface_, so the surface is freed after it. The pointers are nulled so that a second call does
// nothing and ok() turns false.
void SdlBackend::DestroyTarget() {
  drawer_.reset();
  texts_.reset();
  textures_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = nullptr;
}

SDL_Point SdlBackend::outputSize() const {
  SDL_Point p{0, 0};
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &p.x, &p.y);
  return p;
}

// Output pixels and window units differ on high-density screens: a window 540 units wide with a
// 1080 pixel output gives perWindow 2. Headless there is no window, so the output size stands in
// for it and the ratio is 1.
void SdlBackend::UpdateGeometry() {
  SDL_Point out = outputSize();
  int ww = out.x, wh = out.y;
  if (window_) SDL_GetWindowSize(window_, &ww, &wh);
  float perWindow = ww > 0 ? static_cast<float>(out.x) / static_cast<float>(ww) : 1.0f;
  input_.SetGeometry(Viewport(out.x, out.y, logicalW_, logicalH_), perWindow, ww, wh);
}

bool SdlBackend::OpenWindow() {
  if (!options_.windowStateFile.empty()) {
    windowState_ = WindowState::LoadOrMove(options_.windowStateFile, options_.olderWindowStateFile);
    savedState_ = windowState_;
  }
  std::optional<WindowFit::Rect> place;
  std::optional<SDL_Point> at;
  if (windowState_.x && windowState_.y) {
    place = WindowFit::Rect{*windowState_.x, *windowState_.y, windowState_.width, windowState_.height};
    at = SDL_Point{*windowState_.x + windowState_.width / 2, *windowState_.y + windowState_.height / 2};
  }
#ifdef __EMSCRIPTEN__
  // The page sizes the canvas.
  WindowFit::Rect r{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowState_.width, windowState_.height};
#else
  // The frame is not known before the window is: room for a usual one, corrected once
  // the window manager has framed it.
  WindowFit::Rect r = WindowFit::Fit(UsableAreaAt(at), WindowFit::kGuessedFrame, windowState_.width,
                                     windowState_.height, place, kPortraitAspect);
#endif
  options_.width = r.w;
  options_.height = r.h;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (windowState_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options_.title.c_str(), r.x, r.y, r.w, r.h, flags);
  if (!window_) {
    error_ = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  // The fitted size is the window's size from now on.
  windowState_.SetSize(r.w, r.h);
  SetWindowIcon();
  // SDL keeps the screen awake by default; the system decides until the game asks.
  SDL_EnableScreenSaver();
  KeepOnScreen();
  return true;
}

void SdlBackend::KeepOnScreen() {
#ifdef __EMSCRIPTEN__
  return;  // the page places and sizes the canvas
#endif
  if (!window_ || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)))
    return;
  WindowFit::Frame frame;
  // No frame is known without a window manager, and then there is none.
  if (SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) frame = {};
  WindowFit::Rect now;
  SDL_GetWindowPosition(window_, &now.x, &now.y);
  SDL_GetWindowSize(window_, &now.w, &now.h);
  WindowFit::Rect usable = UsableAreaAt(SDL_Point{now.x + now.w / 2, now.y + now.h / 2});
  if (WindowFit::Fits(usable, frame, now)) return;
  WindowFit::Rect r = WindowFit::Fit(usable, frame, now.w, now.h, now);
  if (r.w != now.w || r.h != now.h) SDL_SetWindowSize(window_, r.w, r.h);
  if (r.x != now.x || r.y != now.y) SDL_SetWindowPosition(window_, r.x, r.y);
}

double SdlBackend::NextFrameDelta() {
  if (options_.headless) return 1.0 / 60.0;
  // Until the first screen shows, nobody sees the frames: they run unpaced (a few at
  // most, should nothing ever be drawn), so the first scene is built and its pictures
  // are asked for sooner.
  if (!stats_.showedContent() && stats_.frames() < kUnpacedFrames) return limiter_.Measure();
  return options_.externalPacing ? limiter_.Measure() : limiter_.Wait();
}

void SdlBackend::PollEvents(std::vector<InputEvent>& out) {
  UpdateGeometry();
  auto map = [&](const SDL_Event& e) {
    InputMapper::Actions actions;
    input_.Map(e, out, actions);
    if (actions.toggleFullscreen) ToggleFullscreen();
    if (actions.resized) {
      UpdateGeometry();
      RememberWindow();
    }
    if (e.type != SDL_WINDOWEVENT) return;
    // The window manager frames, places and sizes a window within a few frames.
    if (framesPolled_ < settleUntil_) KeepOnScreen();
    if (e.window.event == SDL_WINDOWEVENT_MOVED) NoteWindowPlace();
  };
  ++framesPolled_;
  SDL_Event e;
  while (SDL_PollEvent(&e)) map(e);
  // Mapped with this frame's geometry, as the window's own events are.
  for (const InputEvent& w : fromWindow_) map(input_.ToWindowEvent(w));
  fromWindow_.clear();
  out.insert(out.end(), injected_.begin(), injected_.end());
  injected_.clear();
}

void SdlBackend::FollowOrientation(const DrawList& list) {
  bool portrait = list.width <= list.height;
  if (portrait == portrait_) return;
  portrait_ = portrait;
  if (!options_.windowTurns) return;
  if (options_.headless) {
    SDL_Point out = outputSize();
    DestroyTarget();
    CreateTarget(out.y, out.x);
    return;
  }
  // A fullscreen or maximised window keeps its shape, and a window manager may refuse
  // the new size (a tiled window): the drawing and the input then share one letterbox.
  if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if ((w <= h) != portrait) SDL_SetWindowSize(window_, h, w);
  KeepOnScreen();
  settleUntil_ = framesPolled_ + kSettleFrames;
}

void SdlBackend::Present(const DrawList& list) {
  logicalW_ = list.width;
  logicalH_ = list.height;
  FollowOrientation(list);
  // Nobody sees a headless frame: pixels are drawn only when a screenshot asks.
  if (!drawer_ || (options_.headless && !options_.drawHeadless)) return;
  FrameStats::Clock::time_point start = FrameStats::Clock::now();
  SDL_Point out = outputSize();
  // Rasters are kept for a few screens' worth of pixels (labels for one): the pictures
  // of a scene that was left go when a new one needs the room.
  const size_t screen = static_cast<size_t>(out.x) * static_cast<size_t>(out.y) * 4;
  textures_->SetBudget(kScreensOfRasters * screen);
  texts_->SetBudget(screen);
  drawer_->Draw(list, out.x, out.y);
  if (!drawer_->unchanged()) SDL_RenderPresent(renderer_);
  stats_.Presented(start, FrameStats::Clock::now(), drawer_->held(), drawer_->showedContent());
}

Vec2 SdlBackend::SpriteNativeSize(const std::string& path) {
  return textures_ ? textures_->NativeSize(path) : Vec2{0, 0};
}

void SdlBackend::ToggleFullscreen() {
  if (!window_) return;
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    std::fprintf(stderr, "tilenest: cannot switch fullscreen: %s\n", SDL_GetError());
  if (full) {
    // Back to the window it was, in the scene's orientation, on screen.
    const bool landscape = logicalW_ > logicalH_;
    SDL_SetWindowSize(window_, landscape ? windowState_.height : windowState_.width,
                      landscape ? windowState_.width : windowState_.height);
    KeepOnScreen();
    settleUntil_ = framesPolled_ + kSettleFrames;
  }
  UpdateGeometry();
  RememberWindow();
}

void SdlBackend::SetWindowIcon() {
  std::optional<std::string> file = options_.assets("Sprite/app/icon");
  if (!file) return;
  SDL_RWops* rw = SDL_RWFromFile(file->c_str(), "rb");
  SDL_Surface* icon = rw ? IMG_LoadSizedSVG_RW(rw, 128, 128) : nullptr;
  // The SVG loader leaves the stream open, so it is closed here whether or not loading worked.
  if (rw) SDL_RWclose(rw);
  if (!icon) return;
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

void SdlBackend::NoteWindowPlace() {
  if (!window_ || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)))
    return;
  int x = 0, y = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  windowState_.x = x;
  windowState_.y = y;
}

void SdlBackend::RememberWindow() {
  if (!window_ || options_.windowStateFile.empty()) return;
  const Uint32 flags = SDL_GetWindowFlags(window_);
  windowState_.fullscreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
  // A fullscreen or minimised window keeps the size it had as a window; so does one
  // as large as its display (on its way into or out of fullscreen).
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (!(flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED)) && w > 0 && h > 0 && !CoversDisplay(window_, w, h))
    windowState_.SetSize(w, h);
  if (windowState_ == savedState_) return;
  if (windowState_.Save(options_.windowStateFile))
    savedState_ = windowState_;
  else
    std::fprintf(stderr, "tilenest: cannot keep the window size in %s\n", options_.windowStateFile.c_str());
}

bool SdlBackend::SaveScreenshot(const DrawList& list, const std::string& file) {
  if (!drawer_) return false;
  // Draw the frame again, every picture in it, and read it back before anything is
  // presented.
  SDL_Point out = outputSize();
  // Live mode would let the drawer go on without pictures that are still being rasterised; it is
  // put back to its usual setting straight after the draw.
  drawer_->SetLive(false);
  drawer_->Draw(list, out.x, out.y);
  drawer_->SetLive(!options_.headless);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, out.x, out.y, 24, SDL_PIXELFORMAT_RGB24);
  bool ok = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0;
  // The file is closed here, not by the image writer: a full disk shows only when the
  // last buffered bytes are flushed on close.
  SDL_RWops* rw = ok ? SDL_RWFromFile(file.c_str(), "wb") : nullptr;
  // The 0 leaves the stream open for the close below. When reading the pixels failed, rw is null
  // and no file has been touched.
  ok = rw && IMG_SavePNG_RW(shot, rw, 0) == 0;
  if (rw && SDL_RWclose(rw) != 0) ok = false;
  if (!ok) {
    std::fprintf(stderr, "tilenest: cannot write screenshot %s: %s\n", file.c_str(), SDL_GetError());
    // A cut-off image must not pass for a screenshot.
    std::error_code ec;
    // rw is already closed and serves only as a sign that the file was opened for writing; if it
    // was not, an existing file of that name is left alone. Targets that are not regular files,
    // such as a device, are not removed.
    if (rw && std::filesystem::is_regular_file(file, ec)) std::filesystem::remove(file, ec);
  }
  if (shot) SDL_FreeSurface(shot);
  return ok;
}

}  // namespace tn
