#pragma once
#include <string>

namespace tn {

// The window's size and fullscreen choice, kept between runs in a small text file of
// the data folder (apart from the player's progress). Sizes are stored for portrait:
// width is the short side; the window turns with the scene.
struct WindowState {
  int width = 540;
  int height = 960;
  bool fullscreen = false;

  // Reads the file; the defaults when it is missing, and when it is damaged (said once
  // on stderr, and the next save writes a good one).
  static WindowState Load(const std::string& file);
  // Writes the file in one piece (a new file renamed over the old); false on failure.
  bool Save(const std::string& file) const;
  // Takes a window size in either orientation.
  void SetSize(int w, int h);
};

}  // namespace tn
