/*
 * Fills a scroll view with a grid of items while keeping live objects just for the rows in view,
 * plus section headers if sections are on. Layout sizes the scroll content for the whole list;
 * Sync turns the scroll offset into a range of rows, hides what left it and binds objects to what
 * entered it. Hidden objects wait in spare lists and are reused before new ones are made. RowTop
 * and RowAt convert between rows and heights and must stay each other's inverse, since placing and
 * range finding both rest on them.
 */
#include "platform/ui/RecyclingGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/PrefabRegistry.h"
#include "platform/ui/ScrollRect.h"

namespace tn {

namespace {

// Hides the objects bound outside [first, last] (or whose object is gone) and keeps the
// live ones for reuse.
void ReleaseOutside(std::map<int, Ref<GameObject>>& bound, std::vector<Ref<GameObject>>& spare, int first, int last) {
  // An empty range such as 0 to -1 releases everything. Entries whose object was destroyed are
  // erased but not kept as spares, so what remains bound afterwards can be dereferenced.
  for (auto it = bound.begin(); it != bound.end();) {
    GameObject* o = it->second.get();
    if (o && it->first >= first && it->first <= last) {
      ++it;
      continue;
    }
    if (o) {
      o->SetActive(false);
      spare.push_back(it->second);
    }
    it = bound.erase(it);
  }
}

// A kept object that still exists, or null when none is left.
GameObject* TakeSpare(std::vector<Ref<GameObject>>& spare) {
  GameObject* o = nullptr;
  // Spares may have been destroyed while hidden; those are dropped on the way to a live one.
  while (!o && !spare.empty()) {
    o = spare.back().get();
    spare.pop_back();
  }
  return o;
}

}  // namespace

ScrollRect* RecyclingGrid::Scroll() const { return gameObject()->GetComponent<ScrollRect>(); }

void RecyclingGrid::Start() {
  Layout();
  Sync(false);
}

void RecyclingGrid::LateUpdate() { Sync(false); }

void RecyclingGrid::SetItemCount(int n) {
  count_ = std::max(0, n);
  // The content needs its new height before the scroll position is clamped against it.
  Layout();
  // A shorter list may leave the view past its end.
  if (ScrollRect* s = Scroll()) s->SetNormalizedPosition(s->normalizedPosition());
  Sync(true);
}

void RecyclingGrid::RefreshCells() { Sync(true); }

// Null for an item out of view as well as for one whose object was destroyed.
GameObject* RecyclingGrid::CellFor(int index) const {
  auto it = bound_.find(index);
  return it == bound_.end() ? nullptr : it->second.get();
}

GameObject* RecyclingGrid::HeaderFor(int section) const {
  auto it = headers_.find(section);
  return it == headers_.end() ? nullptr : it->second.get();
}

float RecyclingGrid::HeaderTop(int section) const {
  const float step = cellSize.y + spacing.y;
  // A section takes its header plus its full rows, each with its spacing. With 3 rows of step 100,
  // a header of 40 and top padding of 10, section 1 starts at 10 + 340 = 350.
  return paddingTop + static_cast<float>(section) * (rowsPerSection * step + headerHeight);
}

float RecyclingGrid::RowTop(int row) const {
  const float step = cellSize.y + spacing.y;
  if (!Sectioned()) return paddingTop + row * step;
  // With those numbers row 4 is the second row of section 1: 350 + 40 + 100 = 490.
  return HeaderTop(row / rowsPerSection) + headerHeight + static_cast<float>(row % rowsPerSection) * step;
}

int RecyclingGrid::RowAt(float y) const {
  const float step = cellSize.y + spacing.y;
  if (step <= 0) return 0;
  if (!Sectioned()) return static_cast<int>(std::floor((y - paddingTop) / step));
  const float sectionStep = rowsPerSection * step + headerHeight;
  const int section = static_cast<int>(std::floor((y - paddingTop) / sectionStep));
  const float within = y - HeaderTop(section) - headerHeight;
  // A height inside a header gives a negative row, and the clamp assigns it to the section's first
  // row. With the numbers above, 360 lies 30 above row 3 and yields row 3, so a visible header
  // keeps its section in range.
  return section * rowsPerSection + std::clamp(static_cast<int>(std::floor(within / step)), 0, rowsPerSection - 1);
}

void RecyclingGrid::Layout() {
  ScrollRect* s = Scroll();
  GameObject* content = s ? s->content.get() : nullptr;
  if (!content) return;
  // The content spans the view's width and hangs from its top.
  int rows = columns > 0 ? (count_ + columns - 1) / columns : 0;
  // The old anchors must be compared before they are overwritten below, or a takeover would go
  // unnoticed.
  RectLayout& l = content->transform().rect();
  // Taking over a content laid out otherwise starts at the top of the list.
  if (l.anchorMin != Vec2{0, 1} || l.anchorMax != Vec2{1, 1} || l.pivot != Vec2{0.5f, 1}) l.anchoredPosition = {0, 0};
  l.anchorMin = {0, 1};
  l.anchorMax = {1, 1};
  l.pivot = {0.5f, 1};
  const int sections = Sectioned() ? (rows + rowsPerSection - 1) / rowsPerSection : 0;
  l.sizeDelta = {0, paddingTop + paddingBottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y +
                        static_cast<float>(sections) * headerHeight};
}

// Needs columns above zero, which Sync checks first. The row block is centred: in a width of 1000,
// four cells of 200 with spacing 20 take 860, leaving 70 on each side, so column 2 starts at 70 +
// 440 = 510.
void RecyclingGrid::Place(GameObject& cell, int index) const {
  GameObject* content = cell.parent();
  float width = content ? content->transform().CanvasRect().Width() : 0;
  float rowWidth = columns * cellSize.x + (columns - 1) * spacing.x;
  int row = index / columns, col = index % columns;
  RectLayout& l = cell.transform().rect();
  l.anchorMin = l.anchorMax = {0, 1};
  l.pivot = {0, 1};
  l.sizeDelta = cellSize;
  l.anchoredPosition = {(width - rowWidth) * 0.5f + col * (cellSize.x + spacing.x), -RowTop(row)};
}

void RecyclingGrid::ScrollToItem(int index) {
  ScrollRect* s = Scroll();
  GameObject* content = s ? s->content.get() : nullptr;
  if (!content || columns <= 0) return;
  // An index out of range goes to the nearest item, and an empty list to row 0.
  int row = std::clamp(index, 0, std::max(0, count_ - 1)) / columns;
  content->transform().rect().anchoredPosition.y = RowTop(row) - paddingTop;
  // The first row of a section shows its header too.
  if (Sectioned() && row % rowsPerSection == 0) content->transform().rect().anchoredPosition.y -= headerHeight;
  s->StopMovement();
  s->SetNormalizedPosition(s->normalizedPosition());  // pulls it back inside the limits
  Sync(false);
}

void RecyclingGrid::Sync(bool rebindAll) {
  ScrollRect* s = Scroll();
  GameObject* content = s ? s->content.get() : nullptr;
  if (!content || columns <= 0 || (!makeCell && cellPrefab.empty())) return;
  // Without a viewport the grid's own rect serves as the view.
  GameObject* view = s->viewport.get() ? s->viewport.get() : gameObject();
  // How far the content is scrolled, in canvas units from its top.
  float offset = content->transform().rect().anchoredPosition.y;
  float viewHeight = view->transform().CanvasRect().Height();
  float step = cellSize.y + spacing.y;
  int first = 0, last = -1;
  int firstRow = 0, lastRow = -1;
  if (count_ > 0 && step > 0) {
    firstRow = RowAt(offset);
    lastRow = RowAt(offset + viewHeight);
    first = std::max(0, firstRow * columns);
    // Whole rows are bound, cut at the last item: with 4 columns, rows 2 to 5 give items 8 to 23.
    // Scrolling above the top makes firstRow negative, hence the lower bound on first.
    last = std::min(count_ - 1, (lastRow + 1) * columns - 1);
  }
  // The last row is capped to the list's real rows so that no header appears for a section without
  // items.
  SyncHeaders(firstRow, std::min(lastRow, (count_ - 1) / columns), rebindAll);
  // Free the cells that left the view (or whose object is gone).
  ReleaseOutside(bound_, spare_, first, last);
  for (int i = first; i <= last; ++i) {
    auto found = bound_.find(i);
    if (found != bound_.end()) {
      // Cells that stay in view are left alone on ordinary frames.
      if (!rebindAll) continue;
      // The list changed: its layout may have too.
      Place(*found->second.get(), i);
      if (bindCell) bindCell(*found->second.get(), i);
      continue;
    }
    GameObject* cell = TakeSpare(spare_);
    if (cell) {
      cell->SetActive(true);
    } else {
      cell = makeCell ? makeCell(content) : PrefabRegistry::Instantiate(cellPrefab, content);
      if (!cell) return;  // nothing to make cells from (reported by the registry)
      ++created_;
    }
    // Recorded before binding, so CellFor already finds the cell from within bindCell.
    bound_[i] = Ref<GameObject>(cell);
    Place(*cell, i);
    // A reused cell still carries what its previous item left on it, so bindCell has to set
    // everything that differs between items.
    if (bindCell) bindCell(*cell, i);
  }
}

void RecyclingGrid::SyncHeaders(int firstRow, int lastRow, bool rebindAll) {
  ScrollRect* s = Scroll();
  GameObject* content = s ? s->content.get() : nullptr;
  const bool on = Sectioned() && makeHeader && content && lastRow >= firstRow;
  // Rows 2 to 7 with 3 rows per section need headers 0 to 2. When headers are off the range is
  // empty and the release below hides them all.
  const int first = on ? std::max(0, firstRow) / rowsPerSection : 0, last = on ? lastRow / rowsPerSection : -1;
  ReleaseOutside(headers_, spareHeaders_, first, last);
  const float width = content ? content->transform().CanvasRect().Width() : 0;
  const float rowWidth = columns * cellSize.x + (columns - 1) * spacing.x;
  for (int k = first; k <= last; ++k) {
    auto found = headers_.find(k);
    if (found != headers_.end()) {
      if (rebindAll && bindHeader) bindHeader(*found->second.get(), k);
      continue;
    }
    GameObject* h = TakeSpare(spareHeaders_);
    if (h) {
      h->SetActive(true);
    } else {
      h = makeHeader(content);
      if (!h) return;
    }
    headers_[k] = Ref<GameObject>(h);
    RectLayout& l = h->transform().rect();
    l.anchorMin = l.anchorMax = {0, 1};
    l.pivot = {0, 1};
    l.sizeDelta = {rowWidth, headerHeight};
    l.anchoredPosition = {(width - rowWidth) * 0.5f, -HeaderTop(k)};
    if (bindHeader) bindHeader(*h, k);
  }
}

}  // namespace tn
