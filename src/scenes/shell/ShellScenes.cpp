#include "scenes/shell/ShellScenes.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/shell/ShellWidgets.h"
#include "shell/ConfigSnapshot.h"
#include "shell/KwCanvasScaler.h"
#include "shell/LoadSceneManager.h"
#include "shell/LoadingScene.h"
#include "shell/PreLoadScenManager.h"
#include "shell/ScreenFader.h"
#include "shell/ShellAudio.h"
#include "ads/AdsObjects.h"

namespace {

void Orient(tn::Orientation o) { tn::Engine::Get().device().SetOrientation(o); }

void BuildPreload(tn::Scene& scene) {
  Orient(tn::Orientation::Portrait);
  // The audio objects must exist before the boot loader's first frame.
  ShellAudio::CreateAudioObjects();
  AdsObjects::CreateAdsObjects();
  scene.CreateObject("PreLoadScenManager")->AddComponent<PreLoadScenManager>();
}

void BuildLoadScene(tn::Scene& scene) {
  Orient(tn::Orientation::Portrait);
  ShellAudio::CreateAudioObjects();  // when started here directly
  AdsObjects::CreateAdsObjects();
  tn::GameObject* canvas = ShellWidgets::Canvas(scene, "Canvas", {1080, 1920});
  canvas->AddComponent<KwCanvasScaler>();
  ShellWidgets::Stretched(canvas, "Background", "Sprite/bg/menu");
  tn::Text* title = ShellWidgets::Label(canvas, "Title", "Tile Nest", {0, 250}, {900, 200}, 120);
  title->bold = true;
  title->color = tn::Color::Hex(0x8a4516);
  scene.CreateObject("LoadSceneManager")->AddComponent<LoadSceneManager>();
}

void BuildLoadingScene(tn::Scene& scene) {
  // Entered from a room or turned by LoadingScene::LoadScene: landscape either way.
  Orient(tn::Orientation::LandscapeLeft);
  tn::GameObject* canvas = ShellWidgets::Canvas(scene, "Canvas", {1920, 1080});
  ShellWidgets::Stretched(canvas, "Background", "Sprite/bg/loading");
  ShellWidgets::Image(canvas, "LoadingBarBack", "Sprite/ui/loading_bar_bg", {0, -330}, {1100, 64});
  tn::Image* bar = ShellWidgets::Image(canvas, "LoadingBar", "Sprite/ui/loading_bar_fill", {0, -330}, {1076, 44});
  bar->type = tn::ImageType::Filled;
  bar->fillMethod = tn::FillMethod::Horizontal;
  bar->fillOrigin = 0;
  tn::Image* marker = ShellWidgets::Image(canvas, "LoadingCircle", "Sprite/ui/loading_marker", {-560, -330}, {96, 96});
  tn::Text* percent = ShellWidgets::Label(canvas, "Percentage", "0%", {0, -410}, {400, 80}, 56);
  tn::Text* caption = ShellWidgets::Label(canvas, "LoadingText", "Loading...", {0, -250}, {800, 80}, 60);
  tn::Text* ads = ShellWidgets::Label(canvas, "AdsText", "A short video may play", {0, -250}, {1000, 80}, 48);
  ads->gameObject()->SetActive(false);

  auto* loading = scene.CreateObject("LoadingScene")->AddComponent<LoadingScene>();
  loading->LoadingBar = bar;
  loading->percentageText = percent;
  loading->loadingTextObject = caption->gameObject();
  loading->adsTextObject = ads->gameObject();
  loading->loading_circle = marker->gameObject();
  loading->end_point = {560, -330};
  ShellWidgets::Fader(scene);
}

}  // namespace

void RegisterShellScenes(tn::Engine& engine) {
  ConfigSnapshot::Register();
  engine.scenes().Register(kFirstScene, BuildPreload);
  engine.scenes().Register("LoadScene", BuildLoadScene);
  engine.scenes().Register("LoadingScene", BuildLoadingScene);
}
