#pragma once
#include <string>

#include "platform/DrawList.h"
#include "platform/ui/Graphic.h"

namespace tn {

// A UI label drawn in its rect.
class Text : public Graphic {
 public:
  // Labels do not catch the pointer unless asked to.
  Text() : Graphic(Kind::Text) { raycastTarget = false; }
  std::string text;
  // Canvas units.
  float fontSize = 40;
  TextAlign alignment = TextAlign::Center;
  bool bold = false;
  // Shrinks the size (between minSize and maxSize) until the text fits its rect; a long
  // text that would shrink a lot wraps onto the lines the rect has room for instead.
  bool bestFit = false;
  float minSize = 10;
  float maxSize = 40;

  // Font size in canvas units that the text is drawn at inside a rect of that size.
  float FittedSize(Vec2 rectSize) const;
};

}  // namespace tn
