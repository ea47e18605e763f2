#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "shell/ConfigItemShopData.h"

namespace tn {
class Text;
}

// A prize label on a slot of the spin wheel: the prize and its "+N".
class SpinItem : public tn::Component {
 public:
  tn::Ref<tn::Text> txtCountItem;
  ConfigItemShopData configItemShopData;

  // Stores the prize and shows its amount.
  void InitSpinItem(const ConfigItemShopData& data);
};
