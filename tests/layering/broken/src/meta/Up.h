#pragma once
// Broken on purpose: meta reaches the scene builders.
#include "scenes/GameScenes.h"
