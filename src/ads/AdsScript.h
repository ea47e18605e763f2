#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

// The privacy-policy popup of the room makeover's main menu: shown until the player
// accepts, which is stored under "Consent". While it is open the menu's buttons and
// its exit popup are hidden and the game clock stands still.
class AdsScript : public tn::Component {
 public:
  static constexpr const char* CONSENT = "Consent";
  static constexpr const char* MENU_SCENE = "1. Main Menu Scene";

  tn::Ref<tn::GameObject> personalizeObjectPopUp;
  std::vector<tn::Ref<tn::GameObject>> UIButtons;
  // Indexes into UIButtons of the buttons already hidden when the popup opened.
  std::vector<int> buttonsWhichAreFalse;
  tn::Ref<tn::GameObject> exitPopUp;
  std::string websiteLink;

  // Takes the privacy page's address from the ads settings.
  AdsScript();

  void Start() override;

  // Accept: stores the consent and gives the menu back.
  void PrivacyPolicyPopUpButtonPressed();
  // Opens the popup again.
  void PrivacyPolicyButtonPressed();
  // Opens the privacy-policy page.
  void WebsiteButtonPressed();

 private:
  tn::Routine ShowPopupLater();
  bool PopupOpen() const;
  void HideButtons();
  void RestoreButtons();
  void OpenPopup();
  static void SetOtherSourcesVolume(float volume);
};
