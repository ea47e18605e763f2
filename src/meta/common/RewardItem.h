#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "shell/ConfigItemShopData.h"

class KwUIView;
namespace tn {
class Text;
}

// A reward label in the chest and reward popups: hidden until its popup shows it.
class RewardItem : public tn::Component {
 public:
  tn::Ref<tn::Text> txtCountItem;
  ConfigItemShopData configItemShopData;
  tn::Ref<KwUIView> view;

  // Stores the reward, shows its amount and hides the label.
  void InitSpinItem(const ConfigItemShopData& data);
  // Shows the label with its view's animation.
  void ShowView();
};
