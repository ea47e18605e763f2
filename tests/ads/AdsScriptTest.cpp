/*
 * Checks the privacy popup of the main menu by building that scene, letting engine time pass and
 * calling the script's button handlers directly. The visible state of five buttons, two of them
 * hidden from the start, shows whether the script puts back what it found instead of simply
 * showing everything. Time scale, sound volume and stored consent are checked along the way.
 */
#include "ads/AdsScript.h"
#include "platform/audio/AudioSource.h"
#include "shell/ShellFixture.h"

namespace {

// The room makeover's main menu with five buttons (the second and fourth hidden from
// the start), the exit popup, the privacy popup and a sound source of the menu.
class AdsScriptTest : public ShellFixture {
 protected:
  AdsScriptTest() {
    // This builder runs at each load of the menu scene, not here, so the object pointers below are
    // filled in only once OpenMenu has loaded it.
    engine.scenes().Register(AdsScript::MENU_SCENE, [this](tn::Scene& scene) {
      for (int i = 0; i < 5; ++i) {
        tn::GameObject* b = scene.CreateObject("Button" + std::to_string(i));
        b->SetActive(i != 1 && i != 3);
        buttons.push_back(b);
      }
      exitPopUp = scene.CreateObject("ExitPopUp");
      popup = scene.CreateObject("PrivacyPopUp");
      popup->SetActive(false);
      menuSound = scene.CreateObject("Ambience")->AddComponent<tn::AudioSource>();
      script = scene.CreateObject("Ads")->AddComponent<AdsScript>();
      script->personalizeObjectPopUp = popup;
      script->exitPopUp = exitPopUp;
      for (auto* b : buttons) script->UIButtons.push_back(b);
    });
  }
  void OpenMenu() {
    // The builder appends to this list. Without clearing, a second load in the same test would
    // leave ten entries, the first five pointing at objects of the earlier scene.
    buttons.clear();
    engine.scenes().LoadScene(AdsScript::MENU_SCENE);
    Frames(2);
  }
  std::vector<bool> Visible() const {
    std::vector<bool> out;
    for (auto* b : buttons) out.push_back(b->activeSelf());
    return out;
  }
  // The states the builder sets: indexes 1 and 3 start hidden and must stay so after the popup
  // closes.
  const std::vector<bool> kStart{true, false, true, false, true};
  const std::vector<bool> kNone{false, false, false, false, false};

  std::vector<tn::GameObject*> buttons;
  tn::GameObject* exitPopUp = nullptr;
  tn::GameObject* popup = nullptr;
  tn::AudioSource* menuSound = nullptr;
  AdsScript* script = nullptr;
};

TEST_F(AdsScriptTest, PopupShowsAfterASecondAndAcceptingKeepsHiddenButtonsHidden) {
  OpenMenu();
  EXPECT_EQ(Visible(), kNone);
  EXPECT_FALSE(popup->activeSelf());
  // A little over the one-second delay, so the popup is due despite frame rounding.
  Seconds(1.05);
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_FALSE(exitPopUp->activeSelf());
  // While the popup is open the game is paused and the menu silent; accepting must undo both.
  EXPECT_EQ(engine.time().timeScale(), 0);
  EXPECT_EQ(menuSound->volume(), 0);

  // Opening it again while open must not count every button as hidden before.
  script->PrivacyPolicyButtonPressed();
  script->PrivacyPolicyPopUpButtonPressed();
  EXPECT_EQ(Visible(), kStart);
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_TRUE(exitPopUp->activeSelf());
  EXPECT_EQ(engine.time().timeScale(), 1);
  EXPECT_EQ(menuSound->volume(), 0.5f);
  EXPECT_EQ(store->GetInt("Consent", 0), 1);
  // Consent has to be flushed as well as set, or it could be lost when the app ends.
  EXPECT_TRUE(store->AllFlushed());

  // Opened again from the menu, then accepted: the same buttons come back.
  script->PrivacyPolicyButtonPressed();
  EXPECT_EQ(Visible(), kNone);
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_EQ(engine.time().timeScale(), 0);
  script->PrivacyPolicyPopUpButtonPressed();
  EXPECT_EQ(Visible(), kStart);
}

TEST_F(AdsScriptTest, AcceptedOrSwitchedOffTheMenuComesBackAtOnce) {
  // Each round leaves a single reason for no popup: stored consent with the popup switched on,
  // then no consent with it switched off.
  for (bool consent : {true, false}) {
    SCOPED_TRACE(consent ? "accepted before" : "popup switched off");
    // Removes what the round before stored, so consent from the first cannot decide the second.
    store->values.clear();
    if (consent) store->SetInt("Consent", 1);
    GameManager1::showPopUp = consent;
    OpenMenu();
    EXPECT_EQ(Visible(), kStart);
    // Longer than the popup's delay, so one that was merely late would be caught.
    Seconds(1.5);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 1);
  }
}

TEST_F(AdsScriptTest, OnlyTheMenuSceneShowsThePopupAndTheWebsiteButtonOpensThePage) {
  // These objects are made in the fixture's current scene without loading the menu, so waiting
  // past the delay must leave the popup hidden.
  tn::GameObject* popupHere = Make("PrivacyPopUp");
  popupHere->SetActive(false);
  auto* here = Make("Ads")->AddComponent<AdsScript>();
  here->personalizeObjectPopUp = popupHere;
  Seconds(1.5);
  EXPECT_FALSE(popupHere->activeSelf());
  here->websiteLink = "https://example.org/privacy";
  here->WebsiteButtonPressed();
  EXPECT_EQ(backend.device().lastOpenedUrl(), "https://example.org/privacy");
}

}  // namespace
