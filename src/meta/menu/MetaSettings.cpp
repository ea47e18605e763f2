/*
 * Works out the game's page from the ads settings and the device, and opens web pages for the
 * popups.
 */
#include "meta/menu/MetaSettings.h"

#include <cstdio>

#include "ads/AdsSettings.h"
#include "platform/Engine.h"

MetaSettings& MetaSettings::Current() {
  // Created on the first call and shared from then on: a change made through the returned
  // reference is seen by later callers.
  static MetaSettings settings;
  return settings;
}

std::string MetaSettings::StorePageUrl() {
  const AdsSettings& ads = AdsSettings::Current();
  const std::string& id = ads.packageName.empty() ? tn::Engine::Get().device().applicationId() : ads.packageName;
  return ads.GamePageUrl(id);
}

bool MetaSettings::OpenPage(const std::string& url) {
  if (tn::Engine::Get().device().OpenURL(url)) return true;
  std::fprintf(stderr, "tilenest: could not open %s\n", url.c_str());
  return false;
}
