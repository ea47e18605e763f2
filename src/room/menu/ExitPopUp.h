#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

// The quit pop-up: the back key (Escape) or an exit button opens it, No closes it,
// Yes ends the program.
class ExitPopUp : public tn::Component {
 public:
  tn::Ref<tn::GameObject> ExitPopBg;
  tn::Ref<tn::GameObject> blackTexture;
  // Hidden while the pop-up is open.
  std::vector<tn::Ref<tn::GameObject>> arrayOfButtonsToHide;

  void Start() override;
  void Update() override;

  void ExitButtonPressed();
  void YesButton();
  void NoButton();

 private:
  void Open();
};
