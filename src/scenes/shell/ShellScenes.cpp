#include "scenes/shell/ShellScenes.h"

#include <iterator>

#include "ads/AdsObjects.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "room/core/RoomDef.h"
#include "room/core/RoomProgress.h"
#include "room/core/RoomRegistry.h"
#include "scenes/kit/Kit.h"
#include "scenes/room/RoomThumbnail.h"
#include "shell/ConfigSnapshot.h"
#include "shell/LoadSceneManager.h"
#include "shell/LoadingScene.h"
#include "shell/PreLoadScenManager.h"
#include "shell/ShellAudio.h"

namespace {

using namespace Kit;

// Short tips for the wait, one a visit, chosen by where the player is headed and how far
// they are, so it changes as they play and never by chance.
constexpr const char* kTips[] = {
    "Tip: tap a bubble, then drag the piece onto its spot",
    "Tip: tap any placed item to change its look",
    "Tip: win puzzles to earn coins for your rooms",
    "Tip: finish a room to open the next one",
    "Tip: three stars earn the most coins",
};

// The room the loading screen leads to, as it stands now, with a tip under it.
void BuildRoomPreview(tn::GameObject* canvas) {
  const RoomDef* def = RoomRegistry::BySceneNumber(LoadingScene::SceneNumber);
  const int done = def ? RoomProgress::Done(*def) : 0;
  const size_t tip = static_cast<size_t>(LoadingScene::SceneNumber + done) % std::size(kTips);
  tn::Text* text = Label(canvas, "Tip", kTips[tip], {0, -172}, {1300, 64}, 44, kWhite);
  text->bold = false;
  if (!def) return;
  Plate(canvas, "PreviewCard", "Sprite/ui/panel", {0, 140}, {780, 560});
  RoomThumbnail::Build(canvas, *def, {0, 140}, 720)->name();
}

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
  tn::GameObject* canvas = Canvas(scene, "Canvas", tn::Orientation::Portrait);
  // The menu's scenery with its clouds kept clear of the title.
  Backdrop(canvas, "Background", kBootBackground);
  Label(canvas, "Title", "Tile Nest", {0, 250}, {900, 200}, 120, tn::Color::Hex(0x8a4516));
  scene.CreateObject("LoadSceneManager")->AddComponent<LoadSceneManager>();
}

void BuildLoadingScene(tn::Scene& scene) {
  // Entered from a room or turned by LoadingScene::LoadScene: landscape either way.
  const tn::Orientation o = tn::Orientation::LandscapeLeft;
  Orient(o);
  tn::GameObject* canvas = Canvas(scene, "Canvas", o);
  // Each orientation has its own picture, so neither is stretched over the other's shape.
  Backdrop(canvas, "Background", o == tn::Orientation::Portrait ? "Sprite/bg/loading" : "Sprite/bg/loading_land");
  Plate(canvas, "LoadingBarBack", "Sprite/ui/loading_bar_bg", {0, -330}, {1100, 64});
  tn::Image* bar = FillBar(canvas, "LoadingBar", "Sprite/ui/loading_bar_fill", {0, -330}, {1076, 44});
  tn::Image* marker = Plate(canvas, "LoadingCircle", "Sprite/ui/loading_marker", {-560, -330}, {96, 96});
  // The loading screen's texts are white, in the regular weight.
  BuildRoomPreview(canvas);
  tn::Text* percent = Label(canvas, "Percentage", "0%", {0, -410}, {400, 80}, 56, kWhite);
  tn::Text* caption = Label(canvas, "LoadingText", "Loading...", {0, -250}, {800, 80}, 60, kWhite);
  tn::Text* ads = Label(canvas, "AdsText", "A short video may play", {0, -250}, {1000, 80}, 48, kWhite);
  for (tn::Text* t : {percent, caption, ads}) t->bold = false;
  ads->gameObject()->SetActive(false);

  auto* loading = scene.CreateObject("LoadingScene")->AddComponent<LoadingScene>();
  loading->LoadingBar = bar;
  loading->percentageText = percent;
  loading->loadingTextObject = caption->gameObject();
  loading->adsTextObject = ads->gameObject();
  loading->loading_circle = marker->gameObject();
  loading->end_point = {560, -330};
  Fader(scene);
}

}  // namespace

void RegisterShellScenes(tn::Engine& engine) {
  ConfigSnapshot::Register();
  engine.scenes().Register(kFirstScene, BuildPreload);
  engine.scenes().Register("LoadScene", BuildLoadScene);
  engine.scenes().Register("LoadingScene", BuildLoadingScene);
}
