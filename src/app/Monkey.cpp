/*
 * Drives the running program with seeded random input and stops at the first broken rule of the
 * game. Run loops over Act, which picks a room gesture, a tap, a drag, a key or a wait; Send
 * injects one event and runs a frame through Frames, and Frames calls Check after the frame. Break
 * records the first failure in broken_, and the loops test that string to stop. Choices come from
 * the one generator rng_, so adding, dropping or reordering a Roll changes what a given seed
 * plays.
 */
#include "app/Monkey.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/FrameRunner.h"
#include "app/SnapshotWriter.h"
#include "backend/sdl/SdlBackend.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Selectable.h"
#include "shell/Config.h"
#include "shell/KwUIButton.h"
#include "tile/GameLevelManager.h"
#include "tile/GamePlayManager.h"
#include "tile/ItemData.h"
#include "tile/ItemTile.h"
#include "tile/ItemTileSlot.h"
#include "tile/StarGroup.h"

namespace {

using Type = tn::InputEvent::Type;

// Whether an object takes a tap now: an enabled button, or a collider (tiles, room items).
bool TakesTap(const tn::GameObject& o) {
  // The first component found decides alone: an object with a disabled Selectable is refused even
  // if it also has an enabled collider.
  if (auto* sel = o.GetComponent<tn::Selectable>()) return sel->isActiveAndEnabled() && sel->IsInteractable();
  if (auto* kit = o.GetComponent<KwUIButton>()) return kit->isActiveAndEnabled() && kit->Interactable();
  if (auto* box = o.GetComponent<tn::BoxCollider2D>()) return box->isActiveAndEnabled();
  return false;
}

// Whether something below o (o included) takes a tap.
bool AnyTakesTap(const tn::GameObject& o) {
  if (o.destroyed() || !o.activeInHierarchy()) return false;
  if (TakesTap(o)) return true;
  for (const tn::GameObject* child : o.children())
    if (AnyTakesTap(*child)) return true;
  return false;
}

// Visits o before its children, and skips the whole subtree of an inactive or destroyed object.
void Walk(const tn::GameObject& o, const std::function<void(const tn::GameObject&)>& visit) {
  if (o.destroyed() || !o.activeInHierarchy()) return;
  visit(o);
  for (const tn::GameObject* child : o.children()) Walk(*child, visit);
}

// Gives 0 for a null tile or one without data, so callers may pass an empty slot's tile.
int TypeOf(const ItemTile* t) { return t && t->itemData ? t->itemData->Number() : 0; }

}  // namespace

Monkey::Monkey(FrameRunner& runner, tn::Engine& engine, tn::SdlBackend& backend, int64_t events, uint64_t seed)
    : runner_(runner), engine_(engine), backend_(backend), wanted_(events), rng_(seed) {}

bool Monkey::Run() {
  // Baseline for the "level lowered" check, taken before any frame can change the level.
  maxLevel_ = Config::currLevel;
  // The first scene's own start (boot, fly-in) before the first event; the scene asked
  // for is loaded on the first frame.
  Frames(2);
  firstScene_ = engine_.scenes().activeName();
  interactableAt_ = engine_.time().time();
  // RestartOnQuit runs before each test of the condition, so a quit the game asked for is
  // withdrawn before runner_.over() is read and does not end the run.
  for (RestartOnQuit(); sent_ < wanted_ && broken_.empty() && !runner_.over(); RestartOnQuit()) Act();
  std::printf("%s\n", ResultJson().c_str());
  std::fflush(stdout);
  return broken_.empty();
}

std::string Monkey::ResultJson() const {
  nlohmann::json j;
  j["events"] = sent_;
  j["frames"] = frames_;
  j["scenes"] = scenes_;
  j["popups"] = popups_;
  j["wins"] = wins_;
  j["losses"] = losses_;
  j["restarts"] = restarts_;
  j["tasksPaid"] = rooms_.tasksPaid();
  // "broken" is present either way, as null or as an object, so a reader of the line can test it
  // without looking for the key.
  if (broken_.empty())
    j["broken"] = nullptr;
  else
    j["broken"] = {{"event", brokenAt_}, {"what", broken_}};
  // Added only when the run stopped short of its events without a broken rule.
  if (runner_.over() && sent_ < wanted_ && broken_.empty()) j["ended"] = "the game quit or the run limit was reached";
  return j.dump();
}

bool Monkey::ActInRoom() {
  std::optional<RoomMonkey::Gesture> g = rooms_.Next(Roll(1000));
  if (!g) return false;
  Send({Type::PointerMove, g->from});
  Send({Type::PointerDown, g->from});
  if (g->to) {
    // Moves in 15 equal parts, one frame per event: from x 100 to x 400 the pointer goes to 120,
    // 140 and so on, and i = 15 lands on the target itself. The whole drag uses 18 events of the
    // budget.
    constexpr int kSteps = 15;
    for (int i = 1; i <= kSteps; ++i) {
      const float f = static_cast<float>(i) / kSteps;
      Send({Type::PointerMove, {g->from.x + (g->to->x - g->from.x) * f, g->from.y + (g->to->y - g->from.y) * f}});
    }
    Send({Type::PointerUp, *g->to});
    // The item flies to its place and the look strip rises.
    Frames(100);
    return true;
  }
  Send({Type::PointerUp, g->from});
  Frames(20 + Roll(20));
  return true;
}

void Monkey::Act() {
  // When no room gesture is available ActInRoom sends nothing and returns false, and the turn goes
  // on to the general choices below.
  if (Roll(100) < 55 && ActInRoom()) return;
  const std::vector<Target> targets = Targets();
  // The bands below are cumulative: 45 in 100 a targeted tap, 20 a random tap, 13 a drag, 5
  // Escape, 5 an odd event, 2 another key and 10 a wait. Without targets the first 45 fall through
  // to the random tap.
  const int roll = Roll(100);
  if (roll < 45 && !targets.empty()) {
    // A tap on something that takes it; after a tile, let it fly to the bar.
    tn::Vec2 at = Pick(targets);
    Send({Type::PointerMove, at});
    Send({Type::PointerDown, at});
    Send({Type::PointerUp, at});
    Frames(Roll(3) == 0 ? 20 + Roll(40) : 1 + Roll(4));
  } else if (roll < 65) {
    tn::Vec2 at = RandomPoint();
    Send({Type::PointerDown, at});
    Send({Type::PointerUp, at});
  } else if (roll < 78) {
    // A drag: press, a few moves, release somewhere.
    tn::Vec2 at = targets.empty() || Roll(2) ? RandomPoint() : Pick(targets);
    Send({Type::PointerDown, at});
    // Roll(4) gives 0 to 3 and the loop includes 0, so there are one to four moves.
    for (int i = Roll(4); i >= 0; --i) Send({Type::PointerMove, RandomPoint()});
    Send({Type::PointerUp, RandomPoint()});
  } else if (roll < 83) {
    Send({Type::KeyDown, {}, tn::Key::Escape});
    Send({Type::KeyUp, {}, tn::Key::Escape});
  } else if (roll < 88) {
    // Odd sequences: a lone move, a release without a press, a press left held.
    const Type odd[] = {Type::PointerMove, Type::PointerUp, Type::PointerDown};
    Send({odd[Roll(3)], RandomPoint()});
  } else if (roll < 90) {
    Send({Type::KeyDown, {}, tn::Key::Other});
    Send({Type::KeyUp, {}, tn::Key::Other});
  } else {
    // Time for animations, popups and scene changes to run their course.
    Frames(10 + Roll(110));
  }
}

void Monkey::RestartOnQuit() {
  // The game asked to quit (a quit button): start it again as a player would, on the
  // stored progress, and go on.
  if (!engine_.device().quitRequested()) return;
  engine_.device().CancelQuit();
  ++restarts_;
  // maxLevel_ is kept across the restart, so stored progress that comes back with a lower level is
  // reported by Check.
  Config::LoadProgress();
  engine_.scenes().LoadScene(firstScene_);
}

// Drops the event once the budget is spent, a rule is broken or the run is over, so callers can
// send a whole gesture without testing in between; its tail may then be missing. sent_ is raised
// before the frame, which makes brokenAt_ the number, counted from 1, of the last event sent
// before the failure.
void Monkey::Send(const tn::InputEvent& e) {
  RestartOnQuit();
  if (sent_ >= wanted_ || !broken_.empty() || runner_.over()) return;
  backend_.InjectFromWindow(e);
  ++sent_;
  Frames(1);
}

void Monkey::Frames(int n) {
  for (int i = 0; i < n && broken_.empty(); ++i) {
    RestartOnQuit();
    if (!runner_.Step()) return;
    ++frames_;
    Check();
  }
}

void Monkey::Break(const std::string& what) {
  // The first failure is kept; later ones may be mere consequences of it.
  if (!broken_.empty()) return;
  broken_ = what + " (scene \"" + engine_.scenes().activeName() + "\")";
  brokenAt_ = sent_;
}

void Monkey::Check() {
  const std::string& scene = engine_.scenes().activeName();
  // insert reports true only for a new name, so scenes_ lists each scene once, in order of first
  // visit.
  if (seen_.insert(scene).second) scenes_.push_back(scene);
  if (Config::currCoin < 0) Break("coins negative: " + std::to_string(Config::currCoin));
  if (Config::currLevel < maxLevel_)
    Break("level lowered from " + std::to_string(maxLevel_) + " to " + std::to_string(Config::currLevel));
  maxLevel_ = std::max(maxLevel_, Config::currLevel);
  for (const auto& [level, stars] : Config::currDic_LevelStars.Entries())
    if (stars < 0 || stars > 3) Break("level " + std::to_string(level) + " has " + std::to_string(stars) + " stars");
  if (GamePlayManager* game = GamePlayManager::instance)
    if (StarGroup* s = game->starGroup.get(); s && (s->currStar < 0 || s->currStar > 3))
      Break("the star meter holds " + std::to_string(s->currStar) + " stars");
  if (GameLevelManager* board = GameLevelManager::instance) CheckBoard(*board);
  if (std::string what = rooms_.Check(engine_); !what.empty()) Break(what);
  // Counts changes of state, not frames: a WIN that lasts 200 frames adds one win. lastState_
  // starts at -1.
  if (static_cast<int>(Config::gameState) != lastState_) {
    wins_ += Config::gameState == Config::GAME_STATE::WIN;
    losses_ += Config::gameState == Config::GAME_STATE::LOSE;
    lastState_ = static_cast<int>(Config::gameState);
  }
  // A popup enters the list only if it is up on a frame whose count is a multiple of 15.
  if (frames_ % 15 == 0) NotePopups();

  const double now = engine_.time().time();
  bool any = false;
  // The persistent scene counts too, since objects there can take taps whatever scene is active.
  for (tn::Scene* s : {&engine_.scenes().active(), &engine_.scenes().persistent()})
    for (const tn::GameObject* root : s->roots()) any = any || AnyTakesTap(*root);
  if (any) interactableAt_ = now;
  if (now - interactableAt_ > STUCK_SECONDS)
    Break("nothing to interact with for " + std::to_string(static_cast<int>(STUCK_SECONDS)) + " s");
}

void Monkey::CheckBoard(GameLevelManager& board) {
  // Another board means another level: drop the old counts and wait for a new deal.
  if (board_.get() != &board) {
    board_ = tn::Ref<GameLevelManager>(&board);
    counted_ = false;
    dealt_.clear();
  }
  std::map<int, int> now;
  for (ItemTile* t : board.TilesOnBoard()) ++now[TypeOf(t)];
  for (ItemTileSlot* s : board.listItemSlots)
    if (s->itemTile) ++now[TypeOf(s->itemTile.get())];
  if (!counted_) {
    // Counted once the tiles are dealt and play has started.
    if (!board.boardCreated || Config::gameState != Config::GAME_STATE::PLAYING) return;
    counted_ = true;
    dealt_ = now;
    for (const auto& [type, n] : dealt_)
      if (n % 3 != 0) Break("level dealt " + std::to_string(n) + " tiles of type " + std::to_string(type));
    return;
  }
  // The count test comes first so that dealt_[type] does not insert an entry for an unknown type.
  for (const auto& [type, n] : now)
    if (dealt_.count(type) == 0 || n > dealt_[type]) Break("more tiles of type " + std::to_string(type) + " than dealt");
  for (const auto& [type, n] : dealt_) {
    auto it = now.find(type);
    // A type absent from the map is wholly gone and counts as 0 left. With 9 dealt and 6 left, 3
    // are removed, which is fine; with 7 left, 2 are removed and the rule is broken.
    const int removed = n - (it == now.end() ? 0 : it->second);
    if (removed % 3 != 0)
      Break(std::to_string(removed) + " tiles of type " + std::to_string(type) + " gone, not a multiple of three");
  }
}

void Monkey::NotePopups() {
  for (tn::Scene* s : {&engine_.scenes().active(), &engine_.scenes().persistent()})
    for (const tn::GameObject* root : s->roots())
      Walk(*root, [&](const tn::GameObject& o) {
        const std::string& name = o.name();
        const bool popup = name.find("Popup") != std::string::npos && name.find("Canvas") == std::string::npos;
        if (popup && seenPopups_.insert(name).second) popups_.push_back(name);
      });
}

std::vector<Monkey::Target> Monkey::Targets() const {
  std::vector<Target> out;
  const tn::Device& dev = engine_.device();
  auto onScreen = [&](tn::Vec2 p) { return p.x >= 0 && p.y >= 0 && p.x < dev.width() && p.y < dev.height(); };
  for (tn::Scene* s : {&engine_.scenes().active(), &engine_.scenes().persistent()})
    for (const tn::GameObject* root : s->roots())
      Walk(*root, [&](const tn::GameObject& o) {
        // Tiles are left out here because the second pass adds them with their fit; listing them
        // twice would skew the odds.
        if (!TakesTap(o) || o.GetComponent<ItemTile>()) return;
        if (auto p = ScreenPoint(o); p && onScreen(*p)) out.push_back({*p});
      });
  // Free tiles of the running level, with how well each fits the bar.
  GameLevelManager* board = GameLevelManager::instance;
  if (board && Config::gameState == Config::GAME_STATE::PLAYING && tn::Camera::main()) {
    std::map<int, int> inBar;
    // Empty slots are counted under type 0, as TypeOf gives for a null tile.
    for (ItemTileSlot* slot : board->listItemSlots) ++inBar[TypeOf(slot->itemTile.get())];
    for (ItemTile* t : board->TilesOnBoard()) {
      if (t->itemTileState != Config::ITEMTILE_STATE::FLOOR || !t->GetTouch_Avaiable()) continue;
      tn::Vec2 p = tn::Camera::main()->WorldToScreenPoint(t->transform().position());
      if (onScreen(p)) out.push_back({p, true, inBar[TypeOf(t)]});
    }
  }
  return out;
}

tn::Vec2 Monkey::RandomPoint() {
  const tn::Device& dev = engine_.device();
  std::uniform_real_distribution<float> x(0, static_cast<float>(dev.width())), y(0, static_cast<float>(dev.height()));
  // Braces evaluate left to right, so x is drawn before y and a seed gives the same points.
  return {x(rng_), y(rng_)};
}

// targets must not be empty, as Roll(0) would ask for a number from an empty range; Act checks
// this before calling. With tiles of fit 0, 1, 2 and 2, the two of fit 2 share eight picks in ten,
// and the other picks are drawn from all targets, tiles included.
tn::Vec2 Monkey::Pick(const std::vector<Target>& targets) {
  // In a level, most taps play it like a player would: a tile that joins its kind in
  // the bar, else any free tile; the rest go to any object that takes a tap.
  std::vector<const Target*> tiles;
  int best = 0;
  for (const Target& t : targets)
    if (t.tile) best = std::max(best, t.fit);
  for (const Target& t : targets)
    if (t.tile && t.fit == best) tiles.push_back(&t);
  if (!tiles.empty() && Roll(10) < 8) return tiles[static_cast<size_t>(Roll(static_cast<int>(tiles.size())))]->at;
  return targets[static_cast<size_t>(Roll(static_cast<int>(targets.size())))].at;
}
