#pragma once
#include <functional>

#include "platform/Routine.h"

// The fade-out before a scene change: wait 0.8 s of game time, start covering the
// screen, wait the fader's 0.8 s in real time, then open the loading screen with
// that scene number. Run it as a routine of the component that asks.
// beforeLoad, when given, runs right before the loading screen opens.
tn::Routine SceneTransition(int sceneNumber, std::function<void()> beforeLoad = {});
