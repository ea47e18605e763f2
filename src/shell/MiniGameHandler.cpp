/*
 * Makes the button's handler callable by name and starts the fade-out to scene number 1,
 * "2.Selection".
 */
#include "shell/MiniGameHandler.h"

#include "shell/SceneTransition.h"

void MiniGameHandler::Awake() { Bind("MiniGameButtonPressed", [this] { MiniGameButtonPressed(); }); }

void MiniGameHandler::MiniGameButtonPressed() { StartRoutine(SceneTransition(1)); }
