/*
 * Carries out device requests through SDL and the system's interface list. The setters and Vibrate
 * pass the call to the Device base first and then add the desktop effect, while headless the
 * network answer comes from the base alone.
 */
#include "backend/sdl/SdlDevice.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cstdio>

namespace tn {

void SdlDevice::SetSleepTimeout(int seconds) {
  Device::SetSleepTimeout(seconds);
  // A negative timeout other than "system setting" (-2) keeps the screen awake.
  if (seconds == -1)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void SdlDevice::Vibrate() {
  Device::Vibrate();
  if (vibrationLogged_) return;
  vibrationLogged_ = true;
  std::fprintf(stderr, "tilenest: vibrate (no vibration on the desktop; further ones are not shown)\n");
}

void SdlDevice::SetCursorVisible(bool on) {
  Device::SetCursorVisible(on);
  // Headless there is no pointer to hide; the flag is all there is.
  if (!headless_) SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE);
}

bool SdlDevice::NetworkReachable() const {
  if (headless_) return Device::NetworkReachable();
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  // Stops at the first interface that is up and running. Loopback is skipped because it is there
  // without any network; entries without an address are skipped too.
  for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
    if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK)) continue;
    up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
  }
  freeifaddrs(list);
  return up;
}

bool SdlDevice::OpenURL(const std::string& url) {
  // An empty address still reaches the base class, but the result is false.
  if (headless_ || url.empty()) return Device::OpenURL(url) && !url.empty();
  Device::OpenURL(url);
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  std::fprintf(stderr, "tilenest: cannot open %s: %s\n", url.c_str(), SDL_GetError());
  return false;
}

}  // namespace tn
