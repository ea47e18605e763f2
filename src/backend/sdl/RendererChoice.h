#pragma once
#include <SDL.h>

namespace tn {

// Which SDL renderer draws the window. With a GPU the accelerated one; without, SDL's
// software renderer drawing straight into the window's own framebuffer, which is
// several times cheaper than GL on a software rasteriser (Mesa's llvmpipe) and keeps
// the driver's memory out of the process.
class RendererChoice {
 public:
  // A renderer for the window; null (SDL_GetError says why) when none can be made.
  static SDL_Renderer* Create(SDL_Window* window);
  // Whether the machine shows a GPU device (on Linux a DRM or NVIDIA device node);
  // elsewhere assumed.
  static bool GpuPresent();
  // Whether a renderer is SDL's GL one running on a software rasteriser.
  static bool IsSoftwareGl(SDL_Renderer* renderer);

 private:
  static SDL_Renderer* CreateSoftware(SDL_Window* window);
};

}  // namespace tn
