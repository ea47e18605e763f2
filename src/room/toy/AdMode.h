#pragma once
#include <array>
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ResetRegistry.h"

// The three-of-a-kind toy: a 6 x 6 board of picture tiles. Three taps in a row on one
// picture make the tapped tiles vanish; a tap on another picture cancels the selection.
// It keeps no score and stores nothing.
class AdMode : public tn::Component {
 public:
  static constexpr int kSize = 6;
  static constexpr int kTypes = 7;
  // The board of the current scene: the first board created, until it is gone.
  static inline AdMode* instance = nullptr;
  // Builds one tile (an object carrying an AdTile) under a parent.
  std::function<tn::GameObject*(tn::GameObject* parent)> tilePrb;
  // The tiles, [column][row].
  std::array<std::array<tn::Ref<tn::GameObject>, kSize>, kSize> adTiles{};
  // Tiles of the current selection in tap order (a tile may be there more than once).
  std::vector<tn::Ref<tn::GameObject>> SelectedTiles;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // A tile of that type was tapped.
  void TileSelected(int type, tn::GameObject* tile);
};

TN_RESET_INSTANCE(AdMode);
