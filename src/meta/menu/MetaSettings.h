#pragma once
#include <string>

// Web addresses the tile game's screens open. The game's page is the ads settings'
// store page base followed by the application identifier, or the game's homepage when
// no store is set (the desktop).
struct MetaSettings {
  // The contact page and the follow page of the settings popup.
  std::string contactUrl = "https://tilenest.example/contact";
  std::string followUrl = "https://tilenest.example/follow";
  // The store page of the other platform's store; kept, not opened.
  std::string rateLinkIOS = "https://apps.apple.com/app/id0000000000";

  // The settings in use by the process.
  static MetaSettings& Current();
  // The game's page: the store page base and the package name (or the application
  // identifier when no package name is set), else the homepage; empty when the game
  // has no page.
  static std::string StorePageUrl();
  // Opens a web page in the system browser; a page that cannot be opened is
  // reported on stderr. Returns whether it opened.
  static bool OpenPage(const std::string& url);
};
