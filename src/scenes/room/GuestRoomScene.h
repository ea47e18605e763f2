#pragma once

namespace tn {
class Engine;
}

// Registers "3.Guest Room".
void RegisterGuestRoomScene(tn::Engine& engine);
