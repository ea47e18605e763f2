/*
 * Plays the effects of a match in two delayed steps: a burst and flash where the three tiles meet,
 * and a pop of the tiles left in the bar. OnMatch reads the place and colours at once and
 * schedules both steps. Emit then builds short-lived objects under this component's object and
 * schedules their removal. The combo count scales size, speed, brightness and particle count, and
 * stops adding from combo 5 on.
 */
#include "tile/MatchBurst.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Ref.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/ParticleEmitter.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/UiTweens.h"
#include "tile/GameLevelManager.h"
#include "tile/ItemData.h"
#include "tile/ItemTile.h"
#include "tile/ItemTileSlot.h"

namespace {

// Above the bar and the tiles in it, under the screen's buttons and popups.
constexpr const char* kLayer = "Move";
// The particles draw at this order and the flash one below it, so the light stays behind them.
constexpr int kOrder = 900;
// The bar closes the gap this long after the match.
constexpr float kGapCloses = 0.3f;

}  // namespace

tn::Color MatchBurst::BurstColour(int type) {
  // One hue per fruit picture, in picture order.
  static constexpr unsigned kHues[] = {0xe8392e, 0xf5d142, 0x8e4cc4, 0xf0435a, 0xd0203a, 0x4d6fd8, 0xf3b233,
                                       0x7cbf3a, 0x52c15a, 0xf7e04b, 0xf7931e, 0xb4d44a, 0xa8744a, 0x6fae3e,
                                       0x7a3f9e, 0xf27a1a, 0xf5c530, 0xd8866a, 0xc4803c, 0xf08fb6};
  // Types count from 1 and the table from 0; a type outside 1 to 20 takes the nearest end, so 0
  // gives the first hue and 25 the last.
  const int i = std::clamp(type, 1, 20) - 1;
  return tn::Color::Hex(kHues[i]);
}

// Combo 1 gives 12, combo 3 gives 24, and combo 5 or more gives 36.
int MatchBurst::BurstCount(int combo) { return 12 + 6 * std::clamp(combo - 1, 0, 4); }

std::pair<tn::Color, tn::Color> MatchBurst::BurstColours(Config::THEME_TYPE theme, int type) {
  // Each set's list is read once per assets folder.
  static std::map<std::string, std::map<int, std::pair<tn::Color, tn::Color>>> lists;
  tn::Resources& res = tn::Engine::Get().resources();
  const std::string path = "Sprite/" + Config::Name(theme) + "/colours";
  // The assets root is part of the key, so the same theme under another root gets its own list.
  const std::string key = res.root() + "|" + path;
  auto found = lists.find(key);
  if (found == lists.end()) {
    std::map<int, std::pair<tn::Color, tn::Color>> list;
    if (std::optional<std::string> text = res.FindFile(path) ? res.LoadText(path) : std::nullopt) {
      std::istringstream lines(*text);
      std::string line;
      while (std::getline(lines, line)) {
        std::istringstream in(line);
        int n = 0;
        std::string a, b;
        // A line holds a type number and two colours of seven characters each, "#" and six hex
        // digits; blank lines, "#" comments and lines that don't fit are skipped. When a type is
        // listed twice, the later line wins.
        if (line.empty() || line[0] == '#' || !(in >> n >> a >> b) || a.size() != 7 || b.size() != 7) continue;
        const auto hex = [](const std::string& h) { return tn::Color::Hex(std::stoul(h.substr(1), nullptr, 16)); };
        if (a[0] == '#' && b[0] == '#' && a.find_first_not_of("#0123456789abcdefABCDEF") == std::string::npos &&
            b.find_first_not_of("#0123456789abcdefABCDEF") == std::string::npos)
          list[n] = {hex(a), hex(b)};
      }
    }
    // A missing file is stored as an empty list, so it is looked for once and later calls go
    // straight to the fallback.
    found = lists.emplace(key, std::move(list)).first;
  }
  auto c = found->second.find(type);
  if (c != found->second.end()) return c->second;
  const tn::Color hue = BurstColour(type);
  // Types the list lacks pair their fruit hue with plain white.
  return {hue, {1, 1, 1, 1}};
}

void MatchBurst::OnMatch(const std::vector<ItemTileSlot*>& matched, int combo) {
  // The three meet on the middle slot, which stands still from now on.
  ItemTileSlot* middle = matched.size() == 3 ? matched[1] : (matched.empty() ? nullptr : matched[0]);
  ItemTile* t = middle ? middle->itemTile.get() : nullptr;
  if (t && t->itemData) {
    const tn::Vec3 p = middle->transform().position();
    // Place and colours are copied now, so the delayed burst needs neither the slot nor the tile,
    // which is vanishing by then.
    const auto colours = BurstColours(Config::currTheme, t->itemData->Number());
    tn::Ref<MatchBurst> self(this);
    Invoke(
        [self, at = tn::Vec2{p.x, p.y}, colours, combo] {
          if (self) self->Emit(at, colours, combo);
        },
        ItemTile::MATCH_MEET_SECONDS);
  }
  // Scheduled even when no tile was found for the burst, since the bar closes its gap either way.
  Invoke([this] { PopBar(); }, kGapCloses);
}

tn::GameObject* MatchBurst::Emitter(tn::Vec2 at, tn::Color colour, int combo, int count) {
  tn::GameObject* o = tn::GameObject::Create("Burst", gameObject());
  o->transform().SetPosition({at.x, at.y, 0});
  auto* e = o->AddComponent<tn::ParticleEmitter>();
  // From 1.0 at combo 1 to 1.6 at combo 5 and above; it multiplies the speed and the starting
  // size.
  const float boost = 1.0f + 0.15f * static_cast<float>(std::clamp(combo - 1, 0, 4));
  e->sprite = "Sprite/ui/star_on";
  e->sortingLayerName = kLayer;
  e->sortingOrder = kOrder;
  e->lifetime = {0.3f, 0.55f};
  e->speed = {3.0f * boost, 6.5f * boost};
  e->direction = 90;
  e->spread = 360;
  e->gravity = {0, -9};
  e->startSize = 0.34f * boost;
  e->endSize = 0.06f;
  // Brighter towards white while the combo grows.
  const float white = 0.12f * static_cast<float>(std::clamp(combo - 1, 0, 4));
  // Moves each channel part of the way to 1: at combo 5 white is 0.48, so a channel of 0.5 becomes
  // 0.74. The end colour keeps the plain hue and only loses its opacity.
  e->startColor = {colour.r + (1 - colour.r) * white, colour.g + (1 - colour.g) * white,
                   colour.b + (1 - colour.b) * white, 1};
  e->endColor = {colour.r, colour.g, colour.b, 0};
  e->Emit(count);
  return o;
}

void MatchBurst::Emit(tn::Vec2 at, std::pair<tn::Color, tn::Color> colours, int combo) {
  // Two thirds in the picture's main colour, a third in its second one.
  const int count = BurstCount(combo) * 3 / 2;
  // At combo 1 the count is 12 * 3 / 2 = 18, split into 12 and 6. The second share is what the
  // first leaves, so rounding can't lose a particle.
  tn::GameObject* main = Emitter(at, colours.first, combo, count * 2 / 3);
  tn::GameObject* second = Emitter(at, colours.second, combo, count - count * 2 / 3);
  // The flash: a soft white light that swells and fades where the three met.
  tn::GameObject* flash = tn::GameObject::Create("Flash", gameObject());
  flash->transform().SetPosition({at.x, at.y, 0});
  auto* light = flash->AddComponent<tn::SpriteRenderer>();
  light->sprite = "Sprite/ui/glow";
  light->size = {1.6f, 1.6f};
  light->sortingLayerName = kLayer;
  light->sortingOrder = kOrder - 1;
  light->color = {1, 1, 0.95f, 0.95f};
  // The flash swells from 0.5 to 1.6 at combo 1, and to 2.4 from combo 5 on.
  const float grow = 1.6f + 0.2f * static_cast<float>(std::clamp(combo - 1, 0, 4));
  flash->transform().SetLocalScale(0.5f);
  tn::DOScale(flash->transform(), grow, 0.22f).SetEase(tn::Ease::OutQuad);
  tn::DOFade(*light, 0.0f, 0.25f).SetEase(tn::Ease::InQuad);
  // 0.7 s outlasts the longest particle life of 0.55 s and the flash's fade of 0.25 s, so nothing
  // is cut off while visible.
  for (tn::GameObject* o : {main, second, flash}) {
    tn::Ref<tn::GameObject> gone(o);
    Invoke(
        [gone] {
          if (gone) tn::GameObject::Destroy(gone.get());
        },
        0.7f);
  }
}

void MatchBurst::PopBar() {
  GameLevelManager* board = gameObject()->GetComponent<GameLevelManager>();
  if (!board) return;
  for (ItemTileSlot* s : board->listItemSlots) {
    ItemTile* t = s->itemTile.get();
    // A tile still flying in keeps its own scale animation.
    if (!t || !t->objGroup || t->itemTileState != Config::ITEMTILE_STATE::SLOT) continue;
    // The punch acts on the tile's inner group, not on the tile's own transform.
    tn::DOPunchScale(t->objGroup->transform(), {0.12f, 0.12f, 0}, 0.25f, 4, 0.5f);
  }
}
