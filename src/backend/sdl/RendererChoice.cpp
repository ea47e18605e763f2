#include "backend/sdl/RendererChoice.h"

#include <cctype>
#include <filesystem>
#include <string>

namespace tn {

namespace {

std::string Lower(const char* s) {
  std::string out = s ? s : "";
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

bool RendererChoice::GpuPresent() {
#ifdef __linux__
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::exists("/dev/nvidia0", ec)) return true;
  for (auto it = fs::directory_iterator("/dev/dri", ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
  }
  return false;
#else
  return true;
#endif
}

bool RendererChoice::IsSoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return false;
  std::string name = Lower(info.name);
  if (name.rfind("opengl", 0) != 0) return false;
  // The renderer made its context current; GL_RENDERER names the rasteriser.
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  constexpr unsigned int kGlRenderer = 0x1F01;
  std::string gl = Lower(reinterpret_cast<const char*>(getString(kGlRenderer)));
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software"})
    if (gl.find(soft) != std::string::npos) return true;
  return false;
}

SDL_Renderer* RendererChoice::CreateSoftware(SDL_Window* window) {
  // Draw into the window's own pixels rather than through a GL texture (a variable
  // set in the environment still wins).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

SDL_Renderer* RendererChoice::Create(SDL_Window* window) {
  // A renderer named in the environment is the user's choice.
  bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  if (!chosen && !GpuPresent()) return CreateSoftware(window);
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (r && !chosen && IsSoftwareGl(r)) {
    SDL_DestroyRenderer(r);
    r = nullptr;
  }
  return r ? r : CreateSoftware(window);
}

}  // namespace tn
