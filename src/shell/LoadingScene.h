#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Device.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ResetRegistry.h"

namespace tn {
class GameObject;
class Image;
class Text;
}

// The loading screen in front of the room makeover's scenes: fills a bar for about
// 3.3 seconds, turns the screen to the wanted scene's orientation and opens it.
class LoadingScene : public tn::Component {
 public:
  // Number of the scene to open next (see SceneFor).
  static inline int SceneNumber = 0;
  // Set after the first completed loading screen of the process.
  static inline bool isLoading = false;

  // The progress bar (a filled image), the percentage and the captions.
  tn::Ref<tn::Image> LoadingBar;
  tn::Ref<tn::Text> percentageText;
  tn::Ref<tn::GameObject> loadingTextObject;
  tn::Ref<tn::GameObject> adsTextObject;
  // Small marker moved toward end_point (local position) while the bar fills.
  tn::Ref<tn::GameObject> loading_circle;
  tn::Vec2 end_point{0, 0};
  // Fill speed in bar lengths per second.
  float LoadingTime = 0.3f;
  bool barFilled = false;

  // A target of the loading screen: its scene name and orientation.
  struct Target {
    std::string scene;
    tn::Orientation orientation;
  };
  // The scene of a number: the fixed ones (0 the tile game's menu, 1 the room
  // selection, 5 the puzzle) and those added; null for any other number.
  static const Target* SceneFor(int sceneNumber);
  // Whether a number is one of the fixed targets, which no room may take.
  static bool IsFixedTarget(int sceneNumber);
  // Adds the target of a number (the rooms add theirs when they are registered).
  static void AddTarget(int sceneNumber, const std::string& scene, tn::Orientation orientation);
  static void ClearAddedTargets();

  // Opens the loading screen for that scene number, turning a portrait screen to
  // landscape first.
  static void LoadScene(int sceneNumber);

  void Start() override;
  void Update() override;

 private:
  void NextToGo();
  void goToNextScene();
  float Fill() const;
  void SetFill(float f);
  void ShowPercentage(float f);
};

TN_RESET_WITH(LoadingScene, [] {
  LoadingScene::SceneNumber = 0;
  LoadingScene::isLoading = false;
  LoadingScene::ClearAddedTargets();
});
