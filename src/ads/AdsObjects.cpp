/*
 * Builds the ads facade once and gives both built-in networks the same worker, so their jobs share
 * one clock and one due order.
 */
#include "ads/AdsObjects.h"

#include "ads/AdClockDriver.h"
#include "ads/AdWorker.h"
#include "ads/AdsSettings.h"
#include "ads/BuiltInPrimaryNetwork.h"
#include "ads/BuiltInSecondNetwork.h"
#include "ads/MobAdsNetwork.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

MobAdsNetwork* AdsObjects::CreateAdsObjects(std::shared_ptr<AdWorker> worker) {
  // A repeated call changes nothing: its worker argument is ignored and the first setup stands.
  if (MobAdsNetwork::instance) return MobAdsNetwork::instance;
  const AdsSettings& s = AdsSettings::Current();
  tn::GameObject* obj = tn::Engine::Get().scenes().persistent().CreateObject("MobAdsNetwork");
  if (!worker) {
    worker = std::make_shared<AdWorker>(s.frameLockedClock ? AdWorker::Clock::Manual : AdWorker::Clock::Real);
    // Only a manual-clock worker made here gets a driver; a caller that passes its own worker has
    // to advance it.
    if (s.frameLockedClock) obj->AddComponent<AdClockDriver>(worker);
  }
  auto* ads = obj->AddComponent<MobAdsNetwork>();
  ads->primaryNetwork = std::make_shared<BuiltInPrimaryNetwork>(
      worker, BuiltInPrimaryNetwork::Tuning{s.fill, s.loadSeconds, s.videoSeconds, s.expirySeconds});
  ads->secondNetwork = std::make_shared<BuiltInSecondNetwork>(
      worker, BuiltInSecondNetwork::Tuning{s.fill, s.loadSeconds, s.videoSeconds, s.skipAfterSeconds});
  return ads;
}
