// The browser's entry point: the page has mounted the browser's storage at /data and
// found out whether this tab owns it; the game then runs one frame per animation frame.
#include <emscripten.h>

#include <cstdio>
#include <memory>

#include "ads/AdsSettings.h"
#include "app/FrameRunner.h"
#include "app/SaveNotice.h"
#include "app/SnapshotWriter.h"
#include "app/web/SyncedStore.h"
#include "backend/sdl/SdlBackend.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "scenes/GameScenes.h"
#include "shell/Config.h"

namespace {

// Set by the page before the program starts (Module.tnOwner).
EM_JS(int, PageOwnsStore, (), { return Module.tnOwner ? 1 : 0; });
// Copies /data to IndexedDB; a copy asked for while one runs follows it.
EM_JS(void, SyncStorage, (), { Module.tnSync(); });
// Tells the page what is on screen (for its tests, its loading cover and the hint to
// turn a phone for a landscape scene).
EM_JS(void, PublishState, (const char* scene, int coin, int level, int frame, int landscape), {
  if (!Module.tnFirstFrame) Module.tnFirstFrame = performance.now();
  Module.tnState = {scene : UTF8ToString(scene), coin : coin, level : level, frame : frame, landscape : !!landscape};
  if (Module.tnLandscape !== !!landscape) {
    Module.tnLandscape = !!landscape;
    Module.tnTurnHint();
  }
});

struct WebGame {
  std::unique_ptr<tn::SdlBackend> backend;
  std::unique_ptr<tn::Engine> engine;
  std::unique_ptr<FrameRunner> runner;
  SyncedStore* store = nullptr;
};

WebGame* g_game = nullptr;

void Tick(void* arg) {
  auto* game = static_cast<WebGame*>(arg);
  game->runner->Step();
  if (game->store && game->store->TakeDirty()) SyncStorage();
  tn::Engine& e = *game->engine;
  const tn::Vec2 screen = e.device().screenSize();
  PublishState(e.scenes().activeName().c_str(), Config::currCoin, Config::currLevel,
               static_cast<int>(e.time().frameCount()), screen.x > screen.y ? 1 : 0);
}

}  // namespace

// Writes a snapshot of the running game (the desktop's --dump) for the page's tests.
extern "C" EMSCRIPTEN_KEEPALIVE int tn_dump(const char* file) {
  return g_game && WriteSnapshot(*g_game->engine, file) ? 1 : 0;
}

// Writes a balance and a level through the game's own store, as play would (the page's
// test of what survives a reload).
extern "C" EMSCRIPTEN_KEEPALIVE void tn_test_set_progress(int coin, int level) {
  Config::SetCoin(coin);
  Config::SetCurrLevel(level);
}

int main() {
  auto* game = new WebGame;  // lives as long as the page
  g_game = game;
  tn::SdlBackend::Options bo;
  bo.externalPacing = true;  // the browser paces frames; nothing may sleep
  bo.windowTurns = false;     // the canvas keeps the page's shape
  game->backend = std::make_unique<tn::SdlBackend>(bo);
  if (!game->backend->ok()) {
    std::fprintf(stderr, "tilenest: %s\n", game->backend->error().c_str());
    return 1;
  }
  // No threads in the page: the ad network's jobs run on the frames.
  AdsSettings::Current().frameLockedClock = true;
  game->engine = std::make_unique<tn::Engine>(*game->backend);
  const bool owner = PageOwnsStore() != 0;
  if (!owner) std::fprintf(stderr, "tilenest: another tab has this game open; this one will not save progress\n");
  auto store = std::make_unique<SyncedStore>(tn::SqlitePreferenceStore::Open("/data"), owner);
  game->store = store.get();
  game->engine->SetPrefs(std::move(store));
  SaveNotice::Install(*game->engine);
  Config::LoadProgress();
  RegisterGameScenes(*game->engine);
  game->engine->scenes().LoadScene("Preload");
  game->runner = std::make_unique<FrameRunner>(*game->engine, *game->backend, std::nullopt, std::nullopt);
  emscripten_set_main_loop_arg(Tick, game, 0, 0);
  return 0;
}
