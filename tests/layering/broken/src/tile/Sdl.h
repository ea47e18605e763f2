#pragma once
// Broken on purpose: game code includes SDL.
#include <SDL.h>
