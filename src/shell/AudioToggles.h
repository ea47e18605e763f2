#pragma once

// The music and sound switches of the settings and pause popups. Each flips the
// stored setting and returns the new state so the caller can refresh its icon.
class AudioToggles {
 public:
  // Flips music; starts or stops the background music to match.
  static bool ToggleMusic();
  // Flips sound; the next effect obeys it without any audio call.
  static bool ToggleSound();
};
