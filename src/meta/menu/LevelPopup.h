#pragma once
#include "meta/menu/InfoLevel.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ResetRegistry.h"

namespace tn {
class Text;
}

// Why the level popup's panel is hiding.
enum class LEVELPOPUP_ACTION_TYPE { SelectLevel = 0, Close = 1 };

// The level select: a scrolling grid of every level with its stars and locks, and the
// star count; choosing an open level plays it.
class LevelPopup : public tn::Component {
 public:
  // The level popup of the running scene; set when its object is created.
  static inline LevelPopup* instance = nullptr;

  // ---- Scene values (the panel and the close button carry a KwUIView) ----
  tn::Ref<tn::GameObject> btnClose;
  tn::Ref<tn::GameObject> popup;
  tn::Ref<tn::GameObject> lockGroup;
  tn::Ref<tn::Text> txtCounStar;

  LEVELPOPUP_ACTION_TYPE typeAction = LEVELPOPUP_ACTION_TYPE::Close;
  // The level chosen by the last cell tap.
  InfoLevel infoLevelSelect;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Opens the popup (the menu's level button).
  void ShowLevelPopup();
  // A cell was tapped: the panel hides, then that level plays.
  void SelectLevel(InfoLevel infoLevel);
  void TouchClose();
  // The panel has hidden.
  void HidePopup_Finished();

 private:
  tn::Routine ShowSequence();
  void Wire();
  bool wired_ = false;
};

TN_RESET_INSTANCE(LevelPopup);
