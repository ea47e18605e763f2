#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace tn {
class SpriteRenderer;
}

// One tile of the three-of-a-kind toy: its picture, its highlight frame and its type.
class AdTile : public tn::Component {
 public:
  tn::Ref<tn::SpriteRenderer> icon;
  tn::Ref<tn::GameObject> boder;
  // One picture per type.
  std::vector<std::string> spriteList;
  int type = 0;

  // Sets the type and its picture (a type without a picture keeps the current one).
  void InIt(int t);
  // Hides the frame.
  void UnSelected();
  // Sets the picture only.
  void ChangeIcon(const std::string& sprite);
  // A tap: frames the tile and tells the board.
  void OnMouseDown() override;
};
