#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Synth.h"

// The sound effect clips: name (file name without extension), what plays it, and how it sounds.
class Effects {
 public:
  struct Clip {
    std::string name;
    std::string usage;               // the sound manager operation and when it plays
    double seconds;
    std::function<void(Synth&)> make;
    double reverb = 0.15;            // reverb mix added after synthesis
  };
  // Every effect clip, in catalogue order.
  static std::vector<Clip> All();
};
