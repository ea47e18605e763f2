/*
 * Shows one tile and passes its taps to the board, which calls back UnSelected when a selection is
 * cancelled.
 */
#include "room/toy/AdTile.h"

#include <cstdio>

#include "platform/ui/SpriteRenderer.h"
#include "room/toy/AdMode.h"

void AdTile::InIt(int t) {
  type = t;
  if (t < 0 || static_cast<size_t>(t) >= spriteList.size()) {
    std::fprintf(stderr, "tilenest: toy tile type %d has no picture (%zu pictures)\n", t, spriteList.size());
    return;
  }
  ChangeIcon(spriteList[static_cast<size_t>(t)]);
}

void AdTile::UnSelected() {
  if (tn::GameObject* b = boder.get()) b->SetActive(false);
}

void AdTile::ChangeIcon(const std::string& sprite) {
  if (tn::SpriteRenderer* r = icon.get()) r->sprite = sprite;
}

void AdTile::OnMouseDown() {
  // Comes before the report: on a mismatch TileSelected hides this frame too, and the reverse
  // order would leave it lit.
  if (tn::GameObject* b = boder.get()) b->SetActive(true);
  if (AdMode* board = AdMode::instance) board->TileSelected(type, gameObject());
}
