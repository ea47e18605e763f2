/*
 * Plays a level without a player: a component that outlives scene changes looks at the board, asks
 * strategy_ for a move and taps it through injected pointer events. Each Update does at most one
 * of these: carry on a tap under way, end or abandon the run, wait, close a popup, or hand over to
 * Act. A move is counted later, by what it changed in the game. The run ends in Finish, with a
 * JSON result line, or in GiveUp, with a reason on stderr.
 */
#include "scenes/play/Autoplay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "meta/shop/NewBoosterPopup.h"
#include "platform/GameObject.h"
#include "shell/Config.h"
#include "shell/kit/Widget.h"
#include "tile/GameLevelManager.h"
#include "tile/GamePlayManager.h"
#include "tile/ItemData.h"
#include "tile/ItemTile.h"
#include "tile/ItemTileSlot.h"
#include "tile/StarGroup.h"

namespace {

using State = Config::GAME_STATE;
using HelpType = Config::ITEMHELP_TYPE;

// Pauses after a move before the next look at the board: a tile's flight, a booster's
// click animation and hand-over.
constexpr double kAfterTap = 0.12;
constexpr double kAfterBooster = 0.9;

double GameTime() { return tn::Engine::Get().time().time(); }

double WallSeconds() {
  using Clock = std::chrono::steady_clock;
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

bool Usable(HelpType type, int level) {
  return level >= GamePlayManager::UnlockLevel(type) && Config::GetCount_ItemHelp(type) >= 1;
}

// Tap and None would also come out as SHUFFLE, so callers pass booster moves only; CountLastMove
// leaves on None before it asks.
HelpType BoosterOf(AutoplayMove::Kind kind) {
  switch (kind) {
    case AutoplayMove::Kind::Undo: return HelpType::UNDO;
    case AutoplayMove::Kind::Suggest: return HelpType::SUGGEST;
    default: return HelpType::SHUFFLE;
  }
}

}  // namespace

// With an empty inject callback the component stays idle, since Update returns at once. Both
// clocks are noted here: game time for the start timeout, wall time for the speed printed at the
// end.
Autoplay* Autoplay::Install(Inject inject) {
  // The run starts in "Play" without the boot loader: load the progress it would have
  // loaded, so that a win raises the stored level and keeps the balance.
  Config::LoadProgress();
  tn::GameObject* o = tn::GameObject::Create("Autoplay");
  tn::GameObject::DontDestroyOnLoad(o);
  Autoplay* a = o->AddComponent<Autoplay>();
  a->inject_ = std::move(inject);
  a->startedAt_ = WallSeconds();
  a->startedGameAt_ = GameTime();
  return a;
}

// Only queues the tap: DrivePointer sends the press on the next Update and the release on the one
// after. Callers set nextActionAt_ themselves, counted from the queuing and not from the release.
void Autoplay::Tap(tn::Vec2 screen) {
  pointAt_ = screen;
  pointerStep_ = 1;
}

void Autoplay::DrivePointer() {
  using Type = tn::InputEvent::Type;
  if (pointerStep_ == 1) {
    inject_({Type::PointerMove, pointAt_});
    inject_({Type::PointerDown, pointAt_});
    pointerStep_ = 2;
  } else if (pointerStep_ == 2) {
    inject_({Type::PointerUp, pointAt_});
    pointerStep_ = 0;
  }
}

void Autoplay::Update() {
  if (finished_ || !inject_) return;
  // A press gets its release before anything else is decided, even when the level has just ended.
  if (pointerStep_ != 0) return DrivePointer();
  GamePlayManager* game = GamePlayManager::instance;
  const bool inPlay = game && Config::gameState != State::START;
  if (!inPlay && GameTime() - startedGameAt_ > NO_GAME_SECONDS) {
    GiveUp(game ? "the level did not start" : "there is no level to play in this scene");
    return;
  }
  if (!game) return;
  level_ = game->level;
  if (Config::gameState == State::WIN || Config::gameState == State::LOSE) {
    // Negative until the verdict is first seen. Result and stars are taken once, at that moment,
    // and Finish follows two seconds later: a verdict at 40.0 ends the run at 42.0.
    if (endAt_ < 0) {
      won_ = Config::gameState == State::WIN;
      stars_ = won_ && game->starGroup ? game->starGroup->currStar : 0;
      endAt_ = GameTime() + 2.0;
    }
    if (GameTime() >= endAt_) Finish();
    return;
  }
  if (GameTime() > GIVE_UP_SECONDS) {
    std::fprintf(stderr, "autoplay: level %d did not end after %.0f s\n", level_, GIVE_UP_SECONDS);
    GiveUp("no verdict");
    return;
  }
  if (GameTime() < nextActionAt_) return;
  // A new booster's popup is closed the way a player does: with its button.
  if (NewBoosterPopup* fresh = NewBoosterPopup::instance; fresh && fresh->IsShown()) {
    tn::GameObject* ok = fresh->btnWatchAds.get();
    if (ok && ok->activeInHierarchy() && Widget::Interactable(ok)) {
      Tap(Widget::ScreenPoint(ok));
      nextActionAt_ = GameTime() + kAfterBooster;
    }
    return;
  }
  if (Config::gameState != State::PLAYING) return;
  Act();
}

// Settles the previous move once its effect can be seen, so a tap the game ignored adds nothing. A
// booster counts only if its stock fell: 3 at the press and 2 now is one use. Clearing tapped_ and
// pressed_ keeps a move from being counted twice.
void Autoplay::CountLastMove() {
  // A tapped tile that left its cell (or already vanished in a triple) was picked.
  if (tapped_.Raw() && (!tapped_ || tapped_->itemTileState != Config::ITEMTILE_STATE::FLOOR)) ++picks_;
  tapped_ = nullptr;
  if (pressed_ == AutoplayMove::Kind::None) return;
  const HelpType type = BoosterOf(pressed_);
  if (Config::GetCount_ItemHelp(type) < countAtPress_) {
    int& used = type == HelpType::UNDO ? undo_ : type == HelpType::SUGGEST ? suggest_ : shuffle_;
    ++used;
  }
  pressed_ = AutoplayMove::Kind::None;
}

// Without a button nothing is recorded and no pause is set, so the next Update may try again. The
// stock is read before the tap goes out, for CountLastMove to compare with.
void Autoplay::PressBooster(tn::GameObject* button, AutoplayMove move) {
  if (!button) return;
  pressed_ = move.kind;
  countAtPress_ = Config::GetCount_ItemHelp(BoosterOf(move.kind));
  Tap(Widget::ScreenPoint(button));
  nextActionAt_ = GameTime() + kAfterBooster;
}

void Autoplay::Act() {
  GamePlayManager* game = GamePlayManager::instance;
  GameLevelManager* board = GameLevelManager::instance;
  if (!board || !tn::Camera::main()) return;
  CountLastMove();

  // A tutorial overlay of a booster: only its button reacts.
  using Kind = AutoplayMove::Kind;
  // These forced presses go round strategy_, which hears of them neither through Choose nor
  // through Done.
  if (Config::CheckTutorial_2() && Config::isShowTut2) return PressBooster(game->btnUndo.get(), {Kind::Undo});
  if (Config::CheckTutorial_3() && Config::isShowTut3) return PressBooster(game->btnSuggest.get(), {Kind::Suggest});
  if (Config::CheckTutorial_4() && Config::isShowTut4) return PressBooster(game->btnShuffle.get(), {Kind::Shuffle});

  AutoplayView view;
  view.onBoard.assign(32, 0);
  std::vector<ItemTile*> tiles = board->TilesOnBoard();
  const bool tutorial1 = Config::CheckTutorial_1();
  for (size_t i = 0; i < tiles.size(); ++i) {
    ItemTile* t = tiles[i];
    if (!t->itemData) continue;
    const int type = t->itemData->Number();
    // Counted ahead of the filters below, so tiles that cannot be touched yet are included. A type
    // outside 0 to 31 is left out here but can still enter free.
    if (type >= 0 && type < 32) ++view.onBoard[static_cast<size_t>(type)];
    if (t->itemTileState != Config::ITEMTILE_STATE::FLOOR || !t->GetTouch_Avaiable()) continue;
    if (tutorial1 && !t->isTileTutorial) continue;
    // Stores the index in tiles, not in free, because the chosen move is looked up in tiles below.
    view.free.push_back({static_cast<int>(i), type, t->floorIndex});
  }
  for (ItemTileSlot* s : board->listItemSlots)
    if (s->itemTile && s->itemTile->itemData) view.bar.push_back(s->itemTile->itemData->Number());
  // A triple whose last tile is still flying is as good as gone.
  std::vector<int> settled;
  // A bar of 4, 4, 7, 4 settles to just 7. This keeps a full bar with a completed triple from
  // being taken as lost below. The result goes to a second list because the count still reads
  // view.bar.
  for (int type : view.bar)
    if (std::count(view.bar.begin(), view.bar.end(), type) < 3) settled.push_back(type);
  view.bar = settled;
  const int level = game->level;
  view.canUndo = Usable(HelpType::UNDO, level) && board->CheckUndoAvaiable();
  view.canSuggest = Usable(HelpType::SUGGEST, level);
  view.canShuffle = Usable(HelpType::SHUFFLE, level);
  if (view.bar.size() >= 7) return;  // lost; the verdict follows
  view.suggestAvailable = view.canSuggest && view.bar.size() >= 5 && board->CheckSuggestAvaiable();

  const AutoplayMove move = strategy_.Choose(view);
  switch (move.kind) {
    case AutoplayMove::Kind::Tap: {
      ItemTile* t = tiles[static_cast<size_t>(move.tile)];
      tapped_ = t;
      Tap(tn::Camera::main()->WorldToScreenPoint(t->transform().position()));
      nextActionAt_ = GameTime() + kAfterTap;
      break;
    }
    case AutoplayMove::Kind::Undo: {
      // The type is 0 when the undo list is empty or its last slot holds no tile with data.
      const auto& undo = board->listCheckUndo_ItemTileSlots;
      undoneType_ = !undo.empty() && undo.back()->itemTile && undo.back()->itemTile->itemData
                        ? undo.back()->itemTile->itemData->Number()
                        : 0;
      PressBooster(game->btnUndo.get(), move);
      break;
    }
    case AutoplayMove::Kind::Suggest: PressBooster(game->btnSuggest.get(), move); break;
    case AutoplayMove::Kind::Shuffle: PressBooster(game->btnShuffle.get(), move); break;
    case AutoplayMove::Kind::None: nextActionAt_ = GameTime() + 0.25; break;
  }
  strategy_.Done(move, undoneType_);
}

// Anything but a win reads "lose".
std::string Autoplay::ResultJson() const {
  char buf[256];
  std::snprintf(buf, sizeof buf,
                "{\"level\": %d, \"result\": \"%s\", \"stars\": %d, \"picks\": %d, \"boosters\": {\"undo\": %d, "
                "\"suggest\": %d, \"shuffle\": %d}}",
                level_, won_ ? "win" : "lose", stars_, picks_, undo_, suggest_, shuffle_);
  return buf;
}

// Prints no result line and quits whatever quitWhenDone says; finished_ stops further Updates.
void Autoplay::GiveUp(const char* why) {
  finished_ = true;
  failed_ = true;
  std::fprintf(stderr, "autoplay: giving up: %s\n", why);
  tn::Engine::Get().device().Quit();
}

void Autoplay::Finish() {
  // The move that ended the level has not been counted yet, as Act does not run after the verdict.
  CountLastMove();
  finished_ = true;
  const std::string line = ResultJson();
  if (onFinished)
    onFinished(line);
  else
    std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  // 120 s of game time in 4 s of wall time prints as 30 times real time.
  const double wall = WallSeconds() - startedAt_;
  const double game = GameTime() - startedGameAt_;
  std::fprintf(stderr, "autoplay: %.1f s of game time in %.2f s (%.0f times real time)\n", game, wall,
               wall > 0 ? game / wall : 0.0);
  if (quitWhenDone) tn::Engine::Get().device().Quit();
}
