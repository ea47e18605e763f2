#pragma once
// Broken on purpose: the engine reaches up into the game.
#include "tile/ItemTile.h"
