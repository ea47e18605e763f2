#pragma once
// Broken on purpose: a data tool that needs the desktop backend.
#include "backend/sdl/SpriteLoader.h"
