#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "shell/Event.h"
#include "platform/ResetRegistry.h"

class KwUIView;
namespace tn {
class ScrollRect;
}

// The booster shop of both tile-game scenes: a scrolling list of entries (packs for
// coins, a daily free reward, rewards for videos) and a load-more row that reveals a
// further group. It reports nothing to the scene when it closes.
class ShopPopup2 : public tn::Component {
 public:
  // The shop of the running scene; set when its object is created.
  static inline ShopPopup2* instance = nullptr;

  // ---- Scene values ----
  tn::Ref<KwUIView> popup;
  // The close button: an object carrying a KwUIButton and a KwUIView.
  tn::Ref<tn::GameObject> btnClose;
  tn::Ref<tn::GameObject> lockGroup;
  tn::Ref<tn::ScrollRect> scrollView;
  // The load-more button (an object carrying a KwUIButton) and the row holding it.
  tn::Ref<tn::GameObject> btnLoadMores;
  tn::Ref<tn::GameObject> loadMoreObj;
  // Entries hidden until the load-more button is pressed.
  std::vector<tn::Ref<tn::GameObject>> listLoadMore_ItemShops;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Opens the shop at the top of its list, with the further group hidden.
  void OpenPopup();
  // Whether the shop is on screen.
  bool IsShown() const;

  // ---- Buttons ----
  void TouchLoadMore();
  void TouchClose();

 private:
  // The player shops with the balance in view: it is lifted over the dimmer while the
  // shop is open, and put back when it closes.
  void LiftCoins();
  void PutBackCoins();
  void OnDisable() override;
  tn::Ref<tn::GameObject> liftedCoins_, coinsHome_;
  int coinsIndex_ = 0;
  tn::Routine OpenSequence();
  void Block(bool on);
  void ScrollToTop();

  bool wired_ = false;
  Event<>::Token showToken_ = 0, hideToken_ = 0;
};

TN_RESET_INSTANCE(ShopPopup2);
