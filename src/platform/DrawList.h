#pragma once
#include <string>
#include <vector>

#include "platform/Math.h"

namespace tn {

class GameObject;

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
enum class TextAlign { Left, Center, Right };

// One thing to draw, already placed in logical screen pixels (top left origin). The
// draw list builder reuses items and resets them field by field: a new field needs
// its reset there too.
struct DrawItem {
  enum class Kind { Sprite, Text, ScreenTexture } kind = Kind::Sprite;
  std::string sprite;  // resource path; empty draws a plain rectangle in `color`
  std::string text;
  float fontSize = 40;  // pixels
  TextAlign align = TextAlign::Center;
  bool bold = false;
  Color color;
  Vec2 center;  // pixels
  Vec2 size;    // pixels, before rotation
  float rotation = 0;  // degrees counter-clockwise
  bool flipX = false;  // mirrored sprites
  bool flipY = false;
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;
  int fillOrigin = 0;  // see FillShape.h
  bool fillClockwise = true;  // radial fills
  bool clipped = false;  // drawn only inside `clip` (scroll view masks)
  Rect clip;            // pixels, y down
  int layer = 0;  // index in the sorting layer list
  int order = 0;
  const GameObject* source = nullptr;
};

// Everything one frame draws, back to front.
struct DrawList {
  int width = 1080;
  int height = 1920;
  Color clearColor = Color::Hex(0x202838);
  std::vector<DrawItem> items;
  void Clear() { items.clear(); }
};

}  // namespace tn
