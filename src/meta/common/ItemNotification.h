#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace tn {
class Image;
class Text;
}  // namespace tn

// One toast: a background with a message on it.
class ItemNotification : public tn::Component {
 public:
  tn::Ref<tn::Image> bg;
  tn::Ref<tn::Text> txtContent;
};
