#include "backend/sdl/SdlBackend.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>

namespace tn {

SdlBackend::SdlBackend(Options options) : options_(std::move(options)), device_(options_.headless) {
  if (options_.headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  }
  // Touch arrives as touch only, the mouse as mouse only.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = std::string("cannot start SDL video: ") + SDL_GetError();
    return;
  }
  sdlUp_ = true;
  if (TTF_Init() != 0) std::fprintf(stderr, "tilenest: SDL_ttf: %s; text is not drawn\n", TTF_GetError());
  IMG_Init(IMG_INIT_PNG);
  if (!options_.assets) options_.assets = DefaultAssetLookup();
  if (!options_.headless) {
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                               options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
      error_ = std::string("cannot open a window: ") + SDL_GetError();
      return;
    }
    // SDL keeps the screen awake by default; the system decides until the game asks.
    SDL_EnableScreenSaver();
  }
  if (!CreateTarget(options_.width, options_.height)) return;
  audio_ = std::make_unique<SdlAudioOutput>(options_.assets);
  UpdateGeometry();
}

SdlBackend::~SdlBackend() {
  audio_.reset();
  DestroyTarget();
  if (window_) SDL_DestroyWindow(window_);
  if (!sdlUp_) return;
  if (TTF_WasInit()) TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

bool SdlBackend::CreateTarget(int w, int h) {
  if (options_.headless) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  } else {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    error_ = std::string("cannot create a renderer: ") + SDL_GetError();
    return false;
  }
  textures_ = std::make_unique<TextureCache>(renderer_, options_.assets);
  texts_ = std::make_unique<TextCache>(renderer_);
  drawer_ = std::make_unique<DrawListRenderer>(renderer_, *textures_, *texts_);
  return true;
}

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

void SdlBackend::UpdateGeometry() {
  SDL_Point out = outputSize();
  int ww = out.x, wh = out.y;
  if (window_) SDL_GetWindowSize(window_, &ww, &wh);
  float perWindow = ww > 0 ? static_cast<float>(out.x) / static_cast<float>(ww) : 1.0f;
  input_.SetGeometry(Viewport(out.x, out.y, logicalW_, logicalH_), perWindow, ww, wh);
}

double SdlBackend::NextFrameDelta() { return options_.headless ? 1.0 / 60.0 : limiter_.Wait(); }

void SdlBackend::PollEvents(std::vector<InputEvent>& out) {
  UpdateGeometry();
  auto map = [&](const SDL_Event& e) {
    InputMapper::Actions actions;
    input_.Map(e, out, actions);
    if (actions.toggleFullscreen) ToggleFullscreen();
    if (actions.resized) UpdateGeometry();
  };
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
  if (options_.headless) {
    SDL_Point out = outputSize();
    DestroyTarget();
    CreateTarget(out.y, out.x);
    return;
  }
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if ((w <= h) != portrait) SDL_SetWindowSize(window_, h, w);
}

void SdlBackend::Present(const DrawList& list) {
  logicalW_ = list.width;
  logicalH_ = list.height;
  FollowOrientation(list);
  // Nobody sees a headless frame: pixels are drawn only when a screenshot asks.
  if (!drawer_ || options_.headless) return;
  SDL_Point out = outputSize();
  drawer_->Draw(list, out.x, out.y);
  SDL_RenderPresent(renderer_);
}

Vec2 SdlBackend::SpriteNativeSize(const std::string& path) {
  return textures_ ? textures_->NativeSize(path) : Vec2{0, 0};
}

void SdlBackend::ToggleFullscreen() {
  if (!window_) return;
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    std::fprintf(stderr, "tilenest: cannot switch fullscreen: %s\n", SDL_GetError());
  UpdateGeometry();
}

bool SdlBackend::SaveScreenshot(const DrawList& list, const std::string& file) {
  if (!drawer_) return false;
  // Draw the frame again and read it back before anything is presented.
  SDL_Point out = outputSize();
  drawer_->Draw(list, out.x, out.y);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, out.x, out.y, 24, SDL_PIXELFORMAT_RGB24);
  bool ok = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0 &&
            IMG_SavePNG(shot, file.c_str()) == 0;
  if (!ok) std::fprintf(stderr, "tilenest: cannot write screenshot %s: %s\n", file.c_str(), SDL_GetError());
  if (shot) SDL_FreeSurface(shot);
  return ok;
}

}  // namespace tn
