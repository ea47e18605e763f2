#include "app/App.h"

#include <signal.h>

#include <algorithm>
#include <cstdio>

#include "ads/AdsSettings.h"
#include "app/AssetCheck.h"
#include "app/CommandLine.h"
#include "app/DemoScene.h"
#include "app/FrameRunner.h"
#include "app/Monkey.h"
#include "app/PrefsCommand.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/SaveNotice.h"
#include "app/SnapshotWriter.h"
#include "backend/sdl/SdlBackend.h"
#include "platform/AssetRoot.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/prefs/DataDir.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/prefs/StoreLock.h"
#include "scenes/GameScenes.h"
#include "scenes/play/Autoplay.h"
#include "scenes/shell/ShellScenes.h"
#include "shell/Config.h"

namespace {

// The scene a run starts in: the one asked for, else the game's first scene.
std::string FirstScene(tn::Engine& engine, const std::string& asked) {
  tn::SceneManager& scenes = engine.scenes();
  if (!asked.empty() && scenes.IsRegistered(asked)) return asked;
  std::string first = scenes.IsRegistered("Preload") ? "Preload" : "Demo";
  if (!asked.empty()) std::fprintf(stderr, "tilenest: no scene '%s'; starting in '%s'\n", asked.c_str(), first.c_str());
  return first;
}

int Play(const AppOptions& o) {
  ScriptParse script;
  if (!o.script.empty()) {
    script = LoadScript(o.script);
    if (!script.error.empty()) {
      std::fprintf(stderr, "tilenest: %s\n", script.error.c_str());
      return 2;
    }
  }
  tn::AssetRootSearch assets = tn::FindAssetRoot();
  if (!assets.found) {
    std::string places;
    for (const std::string& t : assets.tried) places += "\n  " + t;
    std::fprintf(stderr, "tilenest: cannot find the game's assets folder; looked in:%s\n", places.c_str());
    return 1;
  }
  if (std::vector<std::string> missing = MissingGameAssets(*assets.found); !missing.empty()) {
    std::fprintf(stderr, "tilenest: %s\n", MissingAssetsMessage(*assets.found, missing).c_str());
    return 1;
  }
  const std::string dataDir = o.dataDir.empty() ? tn::DefaultDataDir() : o.dataDir;
  // Two games on one store would overwrite each other's coins and levels.
  tn::StoreLock lock(dataDir);
  if (lock.state() == tn::StoreLock::State::InUse) {
    std::fprintf(stderr, "tilenest: the game is already open on %s; close it there first\n", dataDir.c_str());
    return 1;
  }
  tn::SdlBackend::Options bo;
  bo.headless = o.headless;
  bo.verbose = o.verbose;
  // The window's size is state, not progress; a run pointed at a data folder keeps
  // everything there.
  if (o.dataDir.empty()) {
    bo.windowStateFile = tn::DefaultStateDir() + "/window.ini";
    bo.olderWindowStateFile = dataDir + "/window.ini";
  } else {
    bo.windowStateFile = dataDir + "/window.ini";
  }
  // Only a screenshot looks at a headless frame.
  bo.keepDrawLists = !o.screenshot.empty() || std::any_of(script.commands.begin(), script.commands.end(),
                                                          [](const ScriptCommand& c) { return c.op == ScriptCommand::Op::Screenshot; });
  // A run from the start shows the boot loader first: its background is made while
  // the window opens.
  if (o.scene.empty() && !o.autoplay) bo.firstPictures = {kBootBackground};
  tn::SdlBackend backend(bo);
  if (!backend.ok()) {
    std::fprintf(stderr, "tilenest: %s\n", backend.error().c_str());
    return backend.noDisplay() ? 2 : 1;
  }
  // Headless runs repeat exactly: the ad network's clock follows the frames.
  if (o.headless) AdsSettings::Current().frameLockedClock = true;
  tn::Engine engine(backend);
  engine.SetPrefs(tn::SqlitePreferenceStore::Open(dataDir));
  if (o.killAt) {
    // A crash at a known point: right after that save is durable, before anything else.
    if (auto* sql = dynamic_cast<tn::SqlitePreferenceStore*>(&engine.prefs())) {
      sql->SetCommitHook([n = *o.killAt](int commits) {
        if (commits == n) raise(SIGKILL);
      });
    }
  }
  SaveNotice::Install(engine);
  if (o.seed) engine.random().Seed(*o.seed);
  // Whatever scene comes first, the game works on the stored progress.
  Config::LoadProgress();
  RegisterGameScenes(engine);
  RegisterDemoScene(engine);
  engine.scenes().LoadScene(FirstScene(engine, o.autoplay && o.scene.empty() ? "Play" : o.scene));
  Autoplay* autoplay = nullptr;
  if (o.autoplay) autoplay = Autoplay::Install([&backend](const tn::InputEvent& e) { backend.Inject(e); });

  // Headless runs end with the script or the limit, or after one frame.
  std::optional<int64_t> frames = o.frames;
  if (o.headless && !o.frames && !o.seconds && o.script.empty() && !o.autoplay && !o.monkey) frames = 1;
  FrameRunner runner(engine, backend, frames, o.seconds);
  bool ok = true;
  ScriptRunner::Status status = ScriptRunner::kOk;
  if (!script.commands.empty()) status = ScriptRunner(runner, engine, backend).Run(script);
  ok = status == ScriptRunner::kOk;
  if (o.monkey && status != ScriptRunner::kNoObject)
    ok = Monkey(runner, engine, backend, *o.monkey, o.seed.value_or(1)).Run() && ok;
  // A script that named a missing object stops the run where it is; the monkey ends it.
  if (status != ScriptRunner::kNoObject && !o.monkey && (!o.headless || frames || o.seconds || o.autoplay)) {
    while (runner.Step()) {
    }
  }
  if (autoplay && autoplay->failed()) ok = false;
  if (!o.dump.empty()) ok = WriteSnapshot(engine, o.dump) && ok;
  if (!o.screenshot.empty()) ok = backend.SaveScreenshot(engine.drawList(), o.screenshot) && ok;
  if (o.frameStats) std::printf("%s\n", backend.stats().Json().c_str());
  if (status == ScriptRunner::kNoObject) return 2;
  // A store that cannot save was told on stderr and on screen when it was found out.
  if (!engine.prefs().SaveProblem().empty()) ok = false;
  return ok ? 0 : 1;
}

}  // namespace

int RunApp(const std::vector<std::string>& args) {
  if (!args.empty() && args[0] == "prefs") return RunPrefsCommand({args.begin() + 1, args.end()});
  CommandLineResult cl = ParseCommandLine(args);
  if (!cl.error.empty()) {
    std::fprintf(stderr, "tilenest: %s\n", cl.error.c_str());
    return 2;
  }
  if (cl.options.help) {
    std::fputs(HelpText().c_str(), stdout);
    return 0;
  }
  if (cl.options.version) {
    std::printf("tilenest %s\n", TN_VERSION);
    return 0;
  }
  return Play(cl.options);
}
