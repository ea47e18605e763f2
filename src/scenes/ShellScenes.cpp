/*
 * Builds the three shell scenes in code and hands their builders to the engine. Each builder turns
 * the screen first, then creates its objects and adds the component that runs the scene.
 * RegisterShellScenes only ties each builder to a scene name, so registering creates no scene
 * objects itself.
 */
#include "scenes/ShellScenes.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "shell/ConfigSnapshot.h"
#include "shell/LoadSceneManager.h"
#include "shell/LoadingScene.h"
#include "shell/PreLoadScenManager.h"
#include "shell/ScreenFader.h"
#include "shell/ShellAudio.h"

namespace {

void Orient(tn::Orientation o) { tn::Engine::Get().device().SetOrientation(o); }

void BuildPreload(tn::Scene& scene) {
  Orient(tn::Orientation::Portrait);
  // The audio objects must exist before the boot loader's first frame.
  ShellAudio::CreateAudioObjects();
  scene.CreateObject("PreLoadScenManager")->AddComponent<PreLoadScenManager>();
}

void BuildLoadScene(tn::Scene& scene) {
  Orient(tn::Orientation::Portrait);
  ShellAudio::CreateAudioObjects();  // when started here directly
  scene.CreateObject("LoadSceneManager")->AddComponent<LoadSceneManager>();
}

void BuildLoadingScene(tn::Scene& scene) {
  // Entered from a room or turned by LoadingScene::LoadScene: landscape either way.
  Orient(tn::Orientation::LandscapeLeft);
  scene.CreateObject("ScreenFader")->AddComponent<ScreenFader>();
  tn::GameObject* root = scene.CreateObject("LoadingScene");
  // The component is given its three children by pointer, so their names can change without
  // breaking it, but each field must be filled here.
  auto* loading = root->AddComponent<LoadingScene>();
  loading->loadingTextObject = scene.CreateObject("LoadingText", root);
  loading->adsTextObject = scene.CreateObject("AdsText", root);
  loading->loading_circle = scene.CreateObject("LoadingCircle", root);
}

}  // namespace

void RegisterShellScenes(tn::Engine& engine) {
  ConfigSnapshot::Register();
  engine.scenes().Register(kFirstScene, BuildPreload);
  engine.scenes().Register("LoadScene", BuildLoadScene);
  engine.scenes().Register("LoadingScene", BuildLoadingScene);
}
