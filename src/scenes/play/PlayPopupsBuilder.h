#pragma once

class GamePlayManager;
namespace tn {
class GameObject;
class Scene;
}  // namespace tn

// Adds the popups of the "Play" scene (win, lose, pause, the rating prompt), the
// toast host and the balance display (under hudTop, the game screen's top bar), and
// wires the controller's popup calls to them.
void AddPlayPopups(tn::Scene& scene, GamePlayManager& controller, tn::GameObject* hudTop);
