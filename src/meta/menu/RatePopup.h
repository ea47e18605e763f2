#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ResetRegistry.h"

// The rating prompt: like (open the game's page and, once it is open, store the rating
// flag; a game without a page thanks the player) or close.
class RatePopup : public tn::Component {
 public:
  // The rating prompt of the running scene; set when its object is created.
  static inline RatePopup* instance = nullptr;

  // Toasts of "Like" when no page opens.
  static constexpr const char* kThanks = "Thank you for playing Tile Nest!";
  static constexpr const char* kNoPage = "The game's page could not be opened.";
  // The game's page, built when the object is created; empty when it has none.
  std::string rateLinkAndorid;
  // The other store's page; kept, not opened.
  std::string rateLinkIOS;
  // ---- Scene values (the panel carries a KwUIView; buttons carry a KwUIButton) ----
  tn::Ref<tn::GameObject> popup;
  tn::Ref<tn::GameObject> btnClose, btnLike;
  tn::Ref<tn::GameObject> lockGroup;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Opens the prompt.
  void OpenRatePopup();
  void TouchClose();
  void TouchLike();

 private:
  tn::Routine OpenSequence();
  void Wire();
  bool wired_ = false;
};

TN_RESET_INSTANCE(RatePopup);
