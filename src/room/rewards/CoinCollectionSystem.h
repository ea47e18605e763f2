#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ResetRegistry.h"

class RewardedVideoScript;

// The room's coin service: the price check and payment from the shared balance, and
// the room balance with its label, its eight-coin reward flight and the rising text
// that shows a gain or a loss.
class CoinCollectionSystem : public tn::Component {
 public:
  static inline CoinCollectionSystem* instance = nullptr;
  int coinGivenToUseAtStart = 50;
  // The room balance label (an object with a text); reward coins fly to it.
  tn::Ref<tn::GameObject> coinTextObject;
  // The floating "+ N" / "- N" text.
  tn::Ref<tn::GameObject> amountAddOrSubractText;
  // The coins of the reward flight (eight fly) and the panel holding them.
  std::vector<tn::Ref<tn::GameObject>> rewardCoins;
  tn::Ref<tn::GameObject> rewardedCoinParent;
  // Seconds of one coin's flight.
  float coinAnimationSpeed = 0.15f;
  // Rest places of the floating text and the reward coins, taken at start.
  tn::Vec3 previousPosition{};
  std::vector<tn::Vec3> coinPositions;
  int currentCoin = 0;
  bool isAdding = false;
  tn::Ref<RewardedVideoScript> rewardScript;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Whether the shared balance covers the amount.
  bool CheckAmount(int amount) const;
  // Takes the amount from the shared balance.
  void ShowSubtractedCoins(int amount);
  // The reward flight of eight coins into the room label, then the rising text; a loss
  // shows only the text.
  void ShowOnDisplay(int amount, bool isAdded);
  // Shows "+ N" or "- N" rising, then changes and stores the room balance; a single
  // coin's text fades without releasing the pop-up lock.
  void JustAddOrSubractCoin(int amount, bool choice, bool singleCoin);
  // Fades the floating text out and releases the video pop-up lock.
  void FadeOutText();
  // Fades the floating text out.
  void NewFadeOutText();
  // Changes the room balance in memory.
  void AddCoins(int amount);
  void SubtractCoins(int amount);
  // Writes the room balance on its label.
  void ShowRoomBalance();

 private:
  // Credits or charges the amounts whose rising text has not arrived yet: a new text
  // replaces the old one's animation, never its coins.
  void SettlePending();
  struct Pending {
    int amount;
    bool add;
  };
  std::vector<Pending> pending_;
  void FlyCoin(size_t k, int amount);
  void TakeRestPlaces();
  void FadeText(bool releaseLock);
};

TN_RESET_INSTANCE(CoinCollectionSystem);
