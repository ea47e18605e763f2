#pragma once
// The scene kit: canvases, places, one builder per widget kind, popup pieces and the
// shared look. Every scene builder makes its widgets with it.
#include "scenes/kit/KitCanvas.h"
#include "scenes/kit/KitLayout.h"
#include "scenes/kit/KitPopup.h"
#include "scenes/kit/KitStyle.h"
#include "scenes/kit/KitWidgets.h"
#include "scenes/kit/KitWorld.h"
