#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "shell/Config.h"
#include "shell/ConfigItemShopData.h"

namespace tn {
class Image;
class Text;
}  // namespace tn

// What the two booster popups of the "Play" scene share: the panel with a booster's
// picture and count, a watch-or-buy button and a close button, shown in a staged
// entrance. The controller has set the game state to SHOP before either opens.
class BoosterPopup : public tn::Component {
 public:
  // ---- Scene values (buttons are objects carrying a KwUIButton) ----
  tn::Ref<tn::GameObject> btnClose, btnWatchAds;
  // The panel: an object carrying a KwUIView with a hide animation.
  tn::Ref<tn::GameObject> popup;
  tn::Ref<tn::GameObject> lockGroup;
  tn::Ref<tn::Image> icon;
  tn::Ref<tn::Text> txtCount;
  std::string sprite_Undo, sprite_Suggest, sprite_Shuffle;

  // ---- Run time ----
  // The offer or reward being shown.
  ConfigItemShopData configItemShop;

  // Whether the popup is on screen.
  bool IsShown() const;
  // What a booster does, as the booster popups say it.
  static const char* Description(Config::SHOPITEM type);

 protected:
  // Shows the booster's picture.
  void ShowIcon(Config::SHOPITEM type);
  // Activates the popup with its sound and runs the entrance: the panel, then the
  // action button, then the close button.
  void OpenStaged();
  void Block(bool on);
  void HidePanel();

 private:
  tn::Routine ShowSequence();
};
