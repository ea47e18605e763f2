/*
 * Keeps two separate balances. CheckAmount and ShowSubtractedCoins work on the shared
 * Config::currCoin, while currentCoin is the room's own, loaded in Start from CurrentCoinAmount.
 * AddCoins and SubtractCoins change currentCoin in memory only; SettlePending calls them, then
 * stores the result and redraws the label.
 */
#include "room/rewards/CoinCollectionSystem.h"

#include <cstdio>

#include "meta/common/Menu_CoinGroup.h"
#include "platform/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "room/rewards/RewardedVideoScript.h"
#include "room/core/RoomLinks.h"
#include "room/core/RoomMath.h"
#include "shell/Config.h"

void CoinCollectionSystem::Awake() { SetStaticInstance<CoinCollectionSystem>(instance, this, true); }

void CoinCollectionSystem::OnDestroy() {
  // Coins on their way when the room closes still count.
  SettlePending();
  SetStaticInstance<CoinCollectionSystem>(instance, this, false);
}

void CoinCollectionSystem::Start() {
  rewardScript = tn::Engine::Get().FindObjectOfType<RewardedVideoScript>(true);
  tn::PreferenceStore& prefs = tn::Engine::Get().prefs();
  const int given = prefs.GetInt("StarterCoinGiven", 0);
  // The first visit stores the starter coins, 50 by default, and sets the flag; with the flag at
  // 1, later visits just load what is stored.
  if (given == 0) {
    prefs.SetInt("StarterCoinGiven", 1);
    prefs.SetInt("CurrentCoinAmount", coinGivenToUseAtStart);
    currentCoin = prefs.GetInt("CurrentCoinAmount", 0);
  } else if (given == 1) {
    currentCoin = prefs.GetInt("CurrentCoinAmount", 0);
  }
  ShowRoomBalance();
  // Flights and texts return to these places, so they are read before the first one moves
  // anything.
  TakeRestPlaces();
}

bool CoinCollectionSystem::CheckAmount(int amount) const {
  // The balance itself, not its label's text: the label may be missing or mid-change.
  return Config::currCoin >= amount;
}

void CoinCollectionSystem::ShowSubtractedCoins(int amount) {
  // Subtracting a negative price would raise the balance: 100 - (-20) is 120.
  if (amount < 0) {
    std::fprintf(stderr, "tilenest: a negative price (%d) is not paid\n", amount);
    return;
  }
  Config::SetCoin(RoomMath::Sub(Config::currCoin, amount));
  if (Menu_CoinGroup* display = Menu_CoinGroup::instance) display->ShowCoin();
}

void CoinCollectionSystem::AddCoins(int amount) { currentCoin = RoomMath::Add(currentCoin, amount); }

void CoinCollectionSystem::SubtractCoins(int amount) { currentCoin = RoomMath::Sub(currentCoin, amount); }

void CoinCollectionSystem::ShowRoomBalance() {
  tn::GameObject* o = coinTextObject.get();
  if (auto* t = o ? o->GetComponent<tn::Text>() : nullptr) t->text = std::to_string(currentCoin);
}
