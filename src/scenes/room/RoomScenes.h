#pragma once

namespace tn {
class Engine;
}

// Registers the three rooms: "3.Guest Room", "4.Washroom", "5.Kitchen".
void RegisterRoomScenes(tn::Engine& engine);
