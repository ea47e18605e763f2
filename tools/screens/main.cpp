// Takes a headless screenshot of every screen and popup of the tile game and lays them
// out on one contact sheet with captions, to judge them side by side as a player sees
// them. Each screen runs in a fresh engine on an empty, in-memory progress.
// Usage: screens [SHEET_PNG [SHOTS_DIR]]   (default docs/screens.png, a temporary folder)
//        screens --rooms [SHEET_PNG [SHOTS_DIR]]   the room makeover (default docs/rooms.png)
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "RoomShots.h"
#include "ads/RewardedVideoPlayer.h"
#include "backend/sdl/SdlBackend.h"
#include "meta/menu/MenuManager.h"
#include "meta/spin/SpinPopup.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "scenes/GameScenes.h"
#include "scenes/play/Autoplay.h"
#include "shell/Config.h"
#include "shell/ConfigItemShopData.h"
#include "tile/GamePlayManager.h"
#include "tile/StarGroup.h"

namespace fs = std::filesystem;

namespace {

// If this font cannot be opened, Sheet still draws the pictures and leaves out the captions.
const char* kFont = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";

// One screen: the scene, the stored progress it starts on, what is done once it has
// settled, and how long the picture waits after that.
struct Recipe {
  std::string caption;
  std::string scene;
  std::map<std::string, int> prefs;
  std::function<void()> act;
  // Seconds at 60 frames each, run before `act`. Short values such as 0.85 catch an animation
  // halfway.
  double settle = 2.0;
  // Used only when `act` is set; a recipe without an action is pictured right after settling.
  double wait = 1.5;
  // The level is played by the autoplay bot through the pointer while it settles.
  bool autoplay = false;
};

// The instance is read at each call, not stored, since every shot builds its own engine and scene.
MenuManager* Menu() { return MenuManager::instance; }
GamePlayManager* Game() { return GamePlayManager::instance; }

const std::map<std::string, int> kNoTutorials{
    {Config::TUT_1, 1}, {Config::TUT_2, 1}, {Config::TUT_3, 1}, {Config::TUT_4, 1}, {Config::CURR_LEVEL, 12}};

// Progress on a level with the tutorials done.
std::map<std::string, int> OnLevel(int level) {
  // Works on a copy, so the shared map keeps its level 12.
  std::map<std::string, int> p = kNoTutorials;
  p[Config::CURR_LEVEL] = level;
  return p;
}

// The order here is the order on the sheet and of the numbered picture files. The actions are only
// stored now and run later in Shoot, once their scene has settled.
std::vector<Recipe> Recipes() {
  using Item = Config::SHOPITEM;
  // The lambda for the reward popup captures this list by value, because the local is gone by the
  // time it runs.
  const std::vector<ConfigItemShopData> prizes{{Item::COIN, 50, 0}, {Item::UNDO, 1, 0}, {Item::SHUFFLE, 2, 0}};
  return {
      {"Menu", "Menu", {{"chest_countStar", 8}}, nullptr, 2.0, 0},
      {"Menu, full chest", "Menu", {{"chest_countStar", 15}}, nullptr, 2.0, 0},
      {"Levels: chapter 2 begins", "Menu", {{Config::CURR_LEVEL, 55}}, [] { Menu()->OpenPopupLevel(); }},
      {"Settings", "Menu", {}, [] { Menu()->OpenSettingPopup(); }},
      {"Rate", "Menu", {}, [] { Menu()->OpenRatePopup(); }, 2.0, 2.0},
      {"Shop", "Menu", {}, [] { Menu()->OpenShopCoin(); }},
      {"Spin", "Menu", {}, [] { SpinPopup::instance->OpenSpinPopup(); }},
      {"Chest", "Menu", {{"chest_countStar", 15}}, [] { Menu()->OpenChestPopup(true); }, 2.0, 7.0},
      {"Reward", "Menu", {}, [prizes] { Menu()->OpenRewardPopup(prizes, false); }},
      {"Rewarded video", "Menu", {}, [] { RewardedVideoPlayer::Open({}, nullptr, nullptr); }, 2.0, 1.0},
      {"Play: floors coming in, 0.85 s", "Play", kNoTutorials, nullptr, 0.85, 0},
      {"Play: level 1", "Play", {}, nullptr, 2.5, 0},
      {"Play: level 12", "Play", kNoTutorials, nullptr, 2.5, 0},
      {"Chapter 1 begins: level 1", "Play", OnLevel(1), nullptr, 1.15, 0},
      {"Chapter 2 begins: level 51", "Play", OnLevel(51), nullptr, 1.15, 0},
      {"Chapter 6 begins: level 251", "Play", OnLevel(251), nullptr, 1.15, 0},
      {"Combo at level 795", "Play", OnLevel(795), nullptr, 3.6, 0, true},
      {"New booster!", "Play", {{Config::TUT_1, 1}, {Config::CURR_LEVEL, 3}}, nullptr, 2.8, 0},
      {"Pause", "Play", kNoTutorials, [] { Game()->TouchPause(); }},
      {"Win", "Play", kNoTutorials, [] {
         // The stars are set before the win is triggered, so it starts with three already counted.
         Game()->starGroup->currStar = 3;
         Game()->SetGameWin();
       }, 2.5, 3.0},
      {"Lose", "Play", kNoTutorials, [] { Game()->SetGameLose(); }, 2.5, 3.0},
      {"Buy booster", "Play", kNoTutorials, [] { Game()->OpenBuyItemPopup(Config::ITEMHELP_TYPE::UNDO); }, 2.5, 2.0},
      {"Free booster", "Play", kNoTutorials, [] { Game()->OpenFreeItemPopup(Config::ITEMHELP_TYPE::SHUFFLE); }, 2.5, 2.0},
      {"Shop in play", "Play", kNoTutorials, [] { Game()->OpenShopPopup(); }, 2.5, 1.5},
  };
}

// Counts frames rather than real time, so a shot is taken at the same frame however slow the
// machine is. Adding 0.5 rounds to the nearest frame: 0.85 s is 51 frames, and 0 s runs none.
void Run(tn::Engine& engine, double seconds) {
  for (int f = 0; f < static_cast<int>(seconds * 60 + 0.5); ++f) engine.Frame();
}

// Takes one picture with its own backend and engine, so nothing stored in one engine's prefs
// reaches the next shot. The engine is declared after the backend it refers to, and so is
// destroyed first. Returns false if the backend fails to start or the picture cannot be saved.
bool Shoot(const Recipe& r, const std::string& file) {
  tn::SdlBackend::Options bo;
  bo.headless = true;
  tn::SdlBackend backend(bo);
  if (!backend.ok()) {
    std::fprintf(stderr, "screens: %s\n", backend.error().c_str());
    return false;
  }
  tn::Engine engine(backend);
  engine.SetPrefs(std::make_unique<tn::MemoryPreferenceStore>());
  // A fixed seed gives the engine's random generator the same sequence on each run, which keeps
  // pictures comparable.
  engine.random().Seed(3);
  // The recipe's values must be in the store before LoadProgress and LoadScene, so that the scene
  // starts on them.
  for (const auto& [key, value] : r.prefs) engine.prefs().SetInt(key, value);
  Config::LoadProgress();
  RegisterGameScenes(engine);
  engine.scenes().LoadScene(r.scene);
  // Installed before the first frame runs, so the bot has the whole settle time to play. Its
  // events go in through the backend.
  if (r.autoplay) Autoplay::Install([&backend](const tn::InputEvent& e) { backend.Inject(e); });
  Run(engine, r.settle);
  if (r.act) {
    r.act();
    Run(engine, r.wait);
  }
  return backend.SaveScreenshot(engine.drawList(), file);
}

// Lays the pictures out row by row, given pairs of caption and file path. kCell is the cell width
// in pixels; one unreadable picture gives up the whole sheet.
bool Sheet(const std::vector<std::pair<std::string, std::string>>& shots, const std::string& out, int kCols = 5,
           int kCell = 270) {
  constexpr int kCaption = 34, kGap = 12;
  std::vector<SDL_Surface*> pics;
  // Follows from the first picture: one of 1080 x 1920 in cells 270 wide gives 1920 * 270 / 1080 =
  // 480.
  int cellH = 0;
  for (const auto& s : shots) {
    SDL_Surface* p = IMG_Load(s.second.c_str());
    if (!p) {
      std::fprintf(stderr, "screens: cannot read %s: %s\n", s.second.c_str(), IMG_GetError());
      return false;
    }
    // The cells take the first picture's shape; another shape fits inside its cell.
    if (pics.empty()) cellH = p->h * kCell / p->w;
    pics.push_back(p);
  }
  // Rounds up so a partly filled last row gets its space: 11 pictures in 5 columns need (11 + 4) /
  // 5 = 3 rows.
  const int rows = (static_cast<int>(pics.size()) + kCols - 1) / kCols;
  // A gap follows each cell and one more comes first, so 5 columns of 270 make 5 * 282 + 12 = 1422
  // pixels.
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, kCols * (kCell + kGap) + kGap,
                                                      rows * (cellH + kCaption + kGap) + kGap, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 250, 244, 236));
  TTF_Font* font = TTF_OpenFont(kFont, 20);
  for (size_t i = 0; i < pics.size(); ++i) {
    // Picture 7 in 5 columns lands in column 2, row 1, so x is 12 + 2 * 282 = 576.
    const int x = kGap + static_cast<int>(i) % kCols * (kCell + kGap);
    const int y = kGap + static_cast<int>(i) / kCols * (cellH + kCaption + kGap);
    // The smaller ratio keeps the picture's proportions and keeps it inside the cell; the space
    // left over is split evenly on both sides below.
    const double fit = std::min(double(kCell) / pics[i]->w, double(cellH) / pics[i]->h);
    const int w = static_cast<int>(pics[i]->w * fit), h = static_cast<int>(pics[i]->h * fit);
    SDL_Rect dst{x + (kCell - w) / 2, y + (cellH - h) / 2, w, h};
    SDL_BlitScaled(pics[i], nullptr, sheet, &dst);
    // A missing font or a failed rendering yields null, which skips just this caption.
    if (SDL_Surface* t = font ? TTF_RenderUTF8_Blended(font, shots[i].first.c_str(), SDL_Color{60, 36, 20, 255}) : nullptr) {
      SDL_Rect at{x + (kCell - t->w) / 2, y + cellH + 6, t->w, t->h};
      SDL_BlitSurface(t, nullptr, sheet, &at);
      SDL_FreeSurface(t);
    }
    SDL_FreeSurface(pics[i]);
  }
  // The font has to be closed before main calls TTF_Quit.
  if (font) TTF_CloseFont(font);
  const bool ok = IMG_SavePNG(sheet, out.c_str()) == 0;
  if (!ok) std::fprintf(stderr, "screens: cannot write %s: %s\n", out.c_str(), IMG_GetError());
  SDL_FreeSurface(sheet);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const bool rooms = argc > 1 && std::string(argv[1]) == "--rooms";
  // Dropping the flag lets the sheet path and the shots folder be read from the same positions in
  // both modes.
  if (rooms) --argc, ++argv;
  const std::string out = argc > 1 ? argv[1] : rooms ? "docs/rooms.png" : "docs/screens.png";
  const fs::path dir = argc > 2 ? fs::path(argv[2]) : fs::temp_directory_path() / (rooms ? "tilenest-rooms" : "tilenest-screens");
  std::vector<Recipe> recipes;
  if (!rooms) recipes = Recipes();
  else
    for (const RoomShots::Shot& s : RoomShots::Shots()) recipes.push_back({s.caption, s.scene, s.prefs, s.act, s.settle, s.wait});
  std::error_code ec;
  // With an error code this overload does not throw, and a folder that already exists is fine.
  fs::create_directories(dir, ec);
  std::vector<std::pair<std::string, std::string>> shots;
  int n = 0;
  for (const Recipe& r : recipes) {
    const std::string file = (dir / ("screen" + std::to_string(++n) + ".png")).string();
    // The first failed shot ends the run before any sheet is made.
    if (!Shoot(r, file)) {
      std::fprintf(stderr, "screens: no picture of %s\n", r.caption.c_str());
      return 1;
    }
    shots.emplace_back(r.caption, file);
  }
  // Runs after the last Shoot, when its backend is already destroyed. Sheet only works on surfaces
  // in memory, so no SDL subsystem is asked for.
  if (SDL_Init(0) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "screens: cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  // Room pictures get fewer, wider cells: 4 columns of 440 pixels instead of 5 of 270.
  const bool ok = rooms ? Sheet(shots, out, 4, 440) : Sheet(shots, out);
  TTF_Quit();
  SDL_Quit();
  return ok ? 0 : 1;
}
