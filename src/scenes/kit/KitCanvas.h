#pragma once
#include <string>

#include "platform/Device.h"
#include "platform/Math.h"

namespace tn {
class GameObject;
class Scene;
}  // namespace tn

// Canvases of a scene, scaled from the reference resolution of an orientation
// (portrait 1080 x 1920, landscape 1920 x 1080).
namespace Kit {

// The reference resolution of an orientation.
tn::Vec2 ReferenceOf(tn::Orientation o);
// Turns the device to the scene's orientation; a scene builder calls it first.
void Orient(tn::Orientation o);
// A screen-space canvas drawn over the game at that order among overlays. Portrait
// canvases adapt to the screen's shape (wide screens match the height).
tn::GameObject* Canvas(tn::Scene& scene, const std::string& name, tn::Orientation o, int order = 0);
// A canvas the camera draws among the world's sorting layers, at that order of a layer.
tn::GameObject* CameraCanvas(tn::Scene& scene, const std::string& name, tn::Orientation o, const std::string& layer,
                             int order);
// The scene's full-screen fader (starts covered and uncovers the scene).
void Fader(tn::Scene& scene);

}  // namespace Kit
