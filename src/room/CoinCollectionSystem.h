#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ResetRegistry.h"

// The room's coin service: the price check and payment from the shared balance, and
// the room balance with its label.
class CoinCollectionSystem : public tn::Component {
 public:
  static inline CoinCollectionSystem* instance = nullptr;
  int coinGivenToUseAtStart = 50;
  // The room balance label (an object with a text).
  tn::Ref<tn::GameObject> coinTextObject;
  tn::Ref<tn::GameObject> amountAddOrSubractText;
  int currentCoin = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Whether the shared balance covers the amount.
  bool CheckAmount(int amount) const;
  // Takes the amount from the shared balance.
  void ShowSubtractedCoins(int amount);
  // Changes the room balance in memory.
  void AddCoins(int amount);
  void SubtractCoins(int amount);
  // Writes the room balance on its label.
  void ShowRoomBalance();
};

TN_RESET_INSTANCE(CoinCollectionSystem);
