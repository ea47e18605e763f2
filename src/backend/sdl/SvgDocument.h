#pragma once
#include <SDL.h>

#include <memory>
#include <string>

namespace tn {

// An SVG file's text with its root element's geometry, so that it can be rasterised
// at any w × h (stretched to exactly that size, not fitted into it) and in bands of
// rows: each band is the whole picture seen through a window of its rows, so bands
// made on different threads join without a seam. Rendering is safe from any thread.
class SvgDocument {
 public:
  // The document in `file`; null when it cannot be read or its root has no size.
  static std::shared_ptr<const SvgDocument> Read(const std::string& file);
  // The document in `text`; null when its root element has no size.
  static std::shared_ptr<const SvgDocument> Parse(std::string text);

  // Rasterises rows [y0, y0 + rows) of the picture drawn at w × h into the same rows
  // of `out` (a w × h ARGB8888 surface); false when the rasteriser fails.
  bool RenderRows(int w, int h, int y0, int rows, SDL_Surface* out) const;
  // Size the root declares (its width and height, else its viewBox).
  int width() const { return width_; }
  int height() const { return height_; }
  // Whether the root holds nothing at all, so nothing shows (a placeholder).
  bool blank() const { return blank_; }

 private:
  // The text with the root's own size attributes taken out: before and after the
  // point where a band's are put.
  std::string head_, tail_;
  double viewX_ = 0, viewY_ = 0, viewW_ = 0, viewH_ = 0;
  int width_ = 0, height_ = 0;
  bool blank_ = false;
};

}  // namespace tn
