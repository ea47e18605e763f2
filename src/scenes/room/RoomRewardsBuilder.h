#pragma once

namespace tn {
class Scene;
}
struct RoomDef;
class CoinCollectionSystem;
class EnableDisableItems;

// Adds a room's rewards to its scene: the video button with its yes/no and error
// pop-ups, the eight reward coins, the rising amount text by the room balance label,
// and the tappable coins lying in the room. Call it after the HUD is built (it uses the
// room balance label and the HUD buttons the pop-ups lock).
void BuildRoomRewards(tn::Scene& scene, const RoomDef& def, CoinCollectionSystem& coins, EnableDisableItems& items);
