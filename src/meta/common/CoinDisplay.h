#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "shell/Event.h"

namespace tn {
class Text;
}

// Base of the coin displays: a label that follows the coin balance. It subscribes to
// Config::OnChangeCoin on its first frame (and unsubscribes when destroyed, so a
// display of an unloaded scene never hears of a change) and pops its number on
// every redraw. Displays with an add-coins button open their scene's shop with it.
class CoinDisplay : public tn::Component {
 public:
  tn::Ref<tn::Text> txtCoin;
  // The add-coins button (an object carrying a KwUIButton); absent on plain labels.
  tn::Ref<tn::GameObject> btnAddCoin;
  // Opens the shop of this display's scene; the scene builder sets it.
  std::function<void()> openShop;

  void Start() override;
  void OnDestroy() override;

  // Redraws the amount with its punch.
  void ShowCoin();
  // The balance has changed.
  void OnChangeCoin(int coinValue);
  // Opens the shop of the scene.
  void TouchAddCoin();

 protected:
  // The amount the label shows.
  virtual int AmountShown() const;
  // Sets and clears the class's static instance.
  virtual void SetInstance(bool on) = 0;

 private:
  Event<int>::Token token_ = 0;
  bool subscribed_ = false;
};
