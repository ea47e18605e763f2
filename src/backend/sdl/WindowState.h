#pragma once
#include <optional>
#include <string>

namespace tn {

// The window's size, place and fullscreen choice, kept between runs in a small text
// file of the state folder (apart from the player's progress). Sizes are stored for
// portrait: width is the short side; the window turns with the scene. The place is the
// top left of the window's inside on the desktop, when one was noted.
struct WindowState {
  int width = 540;
  int height = 960;
  bool fullscreen = false;
  std::optional<int> x, y;

  // Reads the file; the defaults when it is missing, and when it is damaged (said once
  // on stderr, and the next save writes a good one).
  static WindowState Load(const std::string& file);
  // Load from file; when it is missing and the older place holds one, that one is read
  // and moved to file (a folder the user alone may read is made for it).
  static WindowState LoadOrMove(const std::string& file, const std::string& older);
  // Writes the file in one piece (a new file renamed over the old); false on failure.
  bool Save(const std::string& file) const;
  // Takes a window size in either orientation.
  void SetSize(int w, int h);
  bool operator==(const WindowState&) const = default;
};

}  // namespace tn
