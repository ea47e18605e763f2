#pragma once
#include <string>

// The configuration of advertising: network identifiers, the store page, the privacy
// page and how the built-in desktop networks behave. Every default lives here.
struct AdsSettings {
  // Primary network: the rewarded-video unit.
  std::string rewardedUnitId = "tilenest-desktop-rewarded";
  // Second network: the game and its rewarded placement.
  std::string secondNetworkGameId = "tilenest-desktop";
  std::string rewardedPlacementId = "Rewarded_Desktop";
  // Starts the second network in its test mode.
  bool testMode = false;
  // The game's identifier in the app store; empty means the application identifier.
  std::string packageName;
  // The game's own web page, given when the game is built (TN_HOMEPAGE); empty when
  // it has none.
  std::string homepage = BuiltHomepage();
  // The store page of a game is this address followed by its identifier. The desktop
  // game is in no store: empty, and its page is the homepage.
  std::string storePageBase;
  // The privacy-policy page of the room makeover's main menu, given when the game is
  // built (TN_PRIVACY_URL); empty when it has none.
  std::string privacyPolicyUrl = BuiltPrivacyUrl();

  // Built-in desktop networks: share of loads that get a video (0..1) and how long a
  // load takes on the network's own thread.
  double fill = 1.0;
  double loadSeconds = 1.0;
  // Length of a built-in video, when the second network's skip button appears, and
  // how long a loaded video stays showable.
  double videoSeconds = 6.0;
  double skipAfterSeconds = 2.0;
  double expirySeconds = 3600.0;
  // The built-in networks' clock follows the engine's frames instead of real time, so
  // a headless run is the same every time.
  bool frameLockedClock = false;

  // The page where players rate the game: the store page of id when a store is set,
  // else the homepage (empty when there is none).
  std::string GamePageUrl(const std::string& id) const { return storePageBase.empty() ? homepage : storePageBase + id; }

  // The settings in use by the process.
  static AdsSettings& Current();
  // The addresses the build gave.
  static std::string BuiltHomepage();
  static std::string BuiltPrivacyUrl();
  // Sets the fill of the built-in networks; false (and the settings unchanged) unless
  // 0 <= fill <= 1.
  static bool SetFill(double fill, std::string& error);
  // Sets the load delay of the built-in networks; false unless 0 <= seconds <= 600.
  static bool SetLoadSeconds(double seconds, std::string& error);
  // Applies a command-line option "--ads-fill" or "--ads-load-seconds" with its text
  // value; false with a message for an unknown option or a bad value.
  static bool ApplyOption(const std::string& option, const std::string& value, std::string& error);
};
