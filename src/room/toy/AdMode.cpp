/*
 * Deals the toy's board and judges the taps on it. Start builds the tiles from the template and
 * gives each a random type. A tapped AdTile then reports through instance to TileSelected, which
 * extends, cancels or completes the selection.
 */
#include "room/toy/AdMode.h"

#include <algorithm>
#include <cstdio>

#include "platform/Engine.h"
#include "platform/Random.h"
#include "room/toy/AdTile.h"

void AdMode::Awake() {
  if (!instance) instance = this;
}

void AdMode::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void AdMode::Start() {
  SelectedTiles.clear();
  if (!tilePrb) {
    std::fprintf(stderr, "tilenest: the toy board has no tile template\n");
    return;
  }
  tn::Random& random = tn::Engine::Get().random();
  for (int i = 0; i < kSize; ++i) {
    for (int j = 0; j < kSize; ++j) {
      tn::GameObject* o = tilePrb(gameObject());
      if (!o) continue;
      adTiles[static_cast<size_t>(i)][static_cast<size_t>(j)] = o;
      if (AdTile* tile = o->GetComponent<AdTile>()) {
        // A template with fewer pictures deals only the types it can show.
        const int types = std::min<int>(kTypes, static_cast<int>(tile->spriteList.size()));
        // With no pictures at all, max keeps the range from being empty and InIt reports the
        // missing picture.
        tile->InIt(random.Range(0, std::max(types, 1)));
      }
      o->transform().SetLocalScale(0.8f);
      // Columns go right and rows down, from (-5, 7) to (3.75, -1.75).
      o->transform().SetPosition({i * 1.75f - 5, -1.75f * j + 7, 0});
    }
  }
}

void AdMode::TileSelected(int type, tn::GameObject* tile) {
  SelectedTiles.push_back(tile);
  int count = 0;
  for (auto& r : SelectedTiles) {
    AdTile* t = r ? r->GetComponent<AdTile>() : nullptr;
    if (t && t->type == type) {
      ++count;
      continue;
    }
    for (auto& s : SelectedTiles)
      if (AdTile* u = s ? s->GetComponent<AdTile>() : nullptr) u->UnSelected();
    SelectedTiles.clear();
    // Needed right after the clear, which invalidates the loop's iterators.
    break;
  }
  if (count < 3) return;
  for (auto& r : SelectedTiles)
    if (tn::GameObject* o = r.get()) o->SetActive(false);
  SelectedTiles.clear();
}
