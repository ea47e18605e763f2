/*
 * Describes the live scenes as JSON and finds the screen point of an object by its path.
 * MakeSnapshot walks the active scene and then the persistent one through AddObject, and adds
 * device and game state; SnapshotText lays the result out as text and WriteSnapshot saves it.
 * ScreenPoint serves both the snapshot and FindScreenPoint, so both place an object by the same
 * rule. The snapshot lists inactive objects too, while the path search skips them with everything
 * below them.
 */
#include "app/SnapshotWriter.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SnapshotRegistry.h"
#include "platform/anim/Animation.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEmitter.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWalker.h"
#include "shell/KwUIButton.h"

namespace {

using nlohmann::json;

// The keys of an object, in the order they are written.
constexpr const char* kObjectKeys[] = {"path",  "active", "pos",          "screen",   "scale",   "layer",
                                       "order", "sprite", "alpha",        "text",     "interactable",
                                       "collider", "enabled", "playing",  "clip"};

// Compact JSON; a label holding broken UTF-8 is written with replacement characters
// rather than failing the whole snapshot.
template <class J>
std::string Text(const J& j) {
  // An indent of -1 keeps the value on one line, which the one-object-a-line layout of
  // SnapshotText depends on.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Three decimals are enough to place an object, and keep the file readable.
double Round(float v) { return std::round(static_cast<double>(v) * 1000.0) / 1000.0; }

json Screen(tn::Vec2 p) { return json::array({std::lround(p.x), std::lround(p.y)}); }

// The depth-first search of FindScreenPoint: `path` is o's path.
std::optional<tn::Vec2> FindBelow(const tn::GameObject& o, const std::string& path, const std::string& wanted) {
  if (o.destroyed() || !o.activeInHierarchy()) return std::nullopt;
  // A match without a screen point does not end the search: the length test below returns nothing
  // and the caller goes on to the next sibling. Among objects sharing a path, the first active one
  // with a point is found.
  if (path == wanted)
    if (auto p = ScreenPoint(o)) return p;
  // Only a path that starts the wanted one can lead to it.
  if (wanted.size() <= path.size() || wanted.compare(0, path.size(), path) != 0 || wanted[path.size()] != '/')
    return std::nullopt;
  // Reached only when the wanted path goes on with a slash: Board/Tile1 does not lead to
  // Board/Tile12, because the next character there is 2.
  for (const tn::GameObject* child : o.children())
    if (auto p = FindBelow(*child, path + "/" + child->name(), wanted)) return p;
  return std::nullopt;
}

// The colour alpha of the object's sprite renderer, else of its image, else of its text.
std::optional<float> Alpha(const tn::GameObject& o) {
  if (auto* sr = o.GetComponent<tn::SpriteRenderer>()) return sr->color.a;
  if (auto* img = o.GetComponent<tn::Image>()) return img->color.a;
  if (auto* txt = o.GetComponent<tn::Text>()) return txt->color.a;
  return std::nullopt;
}

// Appends o and then its descendants, so a parent precedes its children in the list. Optional keys
// are left out when they do not apply or hold the plain value: no scale key means 1, 1, 1.
void AddObject(const tn::GameObject& o, json& objects) {
  json j;
  j["path"] = o.Path();
  j["active"] = o.activeInHierarchy();
  tn::Vec3 p = o.transform().position();
  j["pos"] = json::array({Round(p.x), Round(p.y), Round(p.z)});
  if (auto* box = o.GetComponent<tn::BoxCollider2D>()) j["collider"] = box->isActiveAndEnabled();
  if (auto screen = ScreenPoint(o)) j["screen"] = Screen(*screen);
  tn::Vec3 sc = o.transform().localScale();
  // The test uses the unrounded values, so a scale of 1.0001 still writes the key, although it
  // reads as 1.0.
  if (sc.x != 1 || sc.y != 1 || sc.z != 1) j["scale"] = json::array({Round(sc.x), Round(sc.y), Round(sc.z)});
  // One source gives layer and order: the sprite renderer, else an emitter outside a canvas, else
  // a canvas that is a root or overrides sorting. A nested canvas without its own sorting writes
  // neither.
  if (auto* sr = o.GetComponent<tn::SpriteRenderer>()) {
    j["layer"] = sr->sortingLayerName;
    j["order"] = sr->sortingOrder;
    j["sprite"] = sr->sprite;
  } else if (auto* fx = o.GetComponent<tn::ParticleEmitter>(); fx && !fx->inCanvas()) {
    j["layer"] = fx->sortingLayerName;
    j["order"] = fx->sortingOrder;
  } else if (auto* canvas = o.GetComponent<tn::Canvas>(); canvas && (canvas->isRootCanvas() || canvas->overrideSorting)) {
    j["layer"] = canvas->sortingLayerName;
    j["order"] = canvas->sortingOrder;
  }
  if (auto* img = o.GetComponent<tn::Image>(); img && !img->sprite.empty()) j["sprite"] = img->sprite;
  if (auto* txt = o.GetComponent<tn::Text>()) j["text"] = txt->text;
  if (auto alpha = Alpha(o); alpha && *alpha != 1) j["alpha"] = Round(*alpha);
  if (auto* sel = o.GetComponent<tn::Selectable>()) {
    j["interactable"] = sel->interactable;
  } else if (auto* kit = o.GetComponent<KwUIButton>()) {
    // The game's kit buttons keep the flag themselves when they have no platform button.
    j["interactable"] = kit->Interactable();
  }
  // The first component that reports an enabled flag decides the key; later ones are ignored.
  for (const auto& c : o.components())
    if (c->ReportsEnabled()) {
      j["enabled"] = c->enabled();
      break;
    }
  if (auto* fx = o.GetComponent<tn::ParticleEmitter>()) j["playing"] = fx->isPlaying();
  if (auto* anim = o.GetComponent<tn::Animation>()) {
    // Must follow the emitter's line above, since it reads back the value written there: an object
    // with both an emitter and an animation counts as playing when either is.
    j["playing"] = anim->IsPlaying() || j.value("playing", false);
    if (anim->IsPlaying()) j["clip"] = anim->playingClip();
  }
  objects.push_back(std::move(j));
  for (const tn::GameObject* child : o.children())
    if (!child->destroyed()) AddObject(*child, objects);
}

}  // namespace

std::optional<tn::Vec2> ScreenPoint(const tn::GameObject& o) {
  tn::UiNodeState ui;
  // UI objects use the centre of their on-screen bounds. Others, and rects for which no UI state
  // is found, fall back to the centre of their box collider, converted from world to screen;
  // without one there is no point.
  if (o.transform().IsRect() && tn::UiWalker::StateOf(o, ui)) return tn::UiWalker::ScreenBounds(ui, ui.rect).Center();
  if (auto* box = o.GetComponent<tn::BoxCollider2D>())
    return tn::UiWalker::WorldToScreen().Apply(box->bounds().Center());
  return std::nullopt;
}

std::optional<tn::Vec2> FindScreenPoint(tn::Engine& engine, const std::string& path) {
  // The active scene comes first, so it wins when both scenes hold the same path.
  for (tn::Scene* s : {&engine.scenes().active(), &engine.scenes().persistent()})
    for (const tn::GameObject* root : s->roots())
      if (auto p = FindBelow(*root, root->name(), path)) return p;
  return std::nullopt;
}

nlohmann::json MakeSnapshot(tn::Engine& engine) {
  json snap;
  snap["scene"] = engine.scenes().activeName();
  tn::Device& dev = engine.device();
  snap["screen"] = {{"width", dev.width()},
                    {"height", dev.height()},
                    {"orientation", dev.orientation() == tn::Orientation::Portrait ? "portrait" : "landscape"}};
  json objects = json::array();
  for (tn::Scene* s : {&engine.scenes().active(), &engine.scenes().persistent()})
    for (const tn::GameObject* root : s->roots())
      if (!root->destroyed()) AddObject(*root, objects);
  snap["objects"] = std::move(objects);
  json game = json::object();
  game["timeScale"] = Round(engine.time().timeScale());
  game["cursorVisible"] = dev.cursorVisible();
  game["vibrations"] = dev.vibrations();
  game["quitRequested"] = dev.quitRequested();
  try {
    tn::SnapshotRegistry::Write(game);
  } catch (const std::exception& e) {
    // One subsystem's broken state must not cost the rest of the snapshot.
    std::fprintf(stderr, "tilenest: snapshot game state: %s\n", e.what());
    game["error"] = e.what();
  }
  snap["game"] = std::move(game);
  return snap;
}

std::string SnapshotText(const nlohmann::json& snap) {
  // Keys in a fixed order and one object a line, so a snapshot reads (and greps) well.
  nlohmann::ordered_json screen;
  // The keys are read from a const object without a check, so snap must have the shape that
  // MakeSnapshot builds.
  for (const char* key : {"width", "height", "orientation"}) screen[key] = snap["screen"][key];
  std::string out = "{\"scene\": " + Text(snap["scene"]) + ", \"screen\": " + Text(screen) + ",\n \"objects\": [";
  const json& objects = snap["objects"];
  for (size_t i = 0; i < objects.size(); ++i) {
    nlohmann::ordered_json o;
    // json sorts its keys by name while ordered_json keeps insertion order, so kObjectKeys sets
    // the order here. It is also a filter: a key that AddObject writes but the table lacks never
    // reaches the text.
    for (const char* key : kObjectKeys)
      if (objects[i].contains(key)) o[key] = objects[i][key];
    out += (i ? ",\n  " : "\n  ") + Text(o);
  }
  out += objects.empty() ? "],\n" : "\n ],\n";
  out += " \"game\": " + Text(snap["game"]) + "}\n";
  return out;
}

bool WriteSnapshot(tn::Engine& engine, const std::string& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (out) out << SnapshotText(MakeSnapshot(engine));
  // Closing flushes the buffer, so a failure such as a full disk may show only now; the stream is
  // therefore tested again before success is reported. The old content is gone by then, as the
  // file was truncated on opening.
  if (out) out.close();
  if (out) return true;
  std::fprintf(stderr, "tilenest: cannot write snapshot %s\n", file.c_str());
  return false;
}
