/*
 * Fills a recycling grid with one item per level and binds the grid's cells to those items when
 * the grid asks. Start hands the grid its two callbacks and begins a delayed fill. The fill builds
 * Data first and only then sets the item count and scrolls, so cells requested from that point on
 * find their item. The started_ and filled_ flags together decide whether a reopened list has to
 * wait again.
 */
#include "meta/menu/BasicGridAdapter.h"

#include <algorithm>
#include <string>

#include "meta/menu/ItemLevel.h"
#include "platform/GameObject.h"
#include "platform/ui/RecyclingGrid.h"
#include "platform/ui/Image.h"
#include "shell/Config.h"
#include "shell/kit/Widget.h"
#include "tile/Chapters.h"

void MyGridItemViewsHolder::CollectViews() {
  // A reused cell keeps the reference found on an earlier bind, so the search by name is not
  // repeated.
  if (itemLevel) return;
  if (tn::GameObject* view = gameObject()->Find("itemLevelView")) itemLevel = view->GetComponent<ItemLevel>();
}

tn::RecyclingGrid* BasicGridAdapter::Grid() const { return gameObject()->GetComponent<tn::RecyclingGrid>(); }

void BasicGridAdapter::Start() {
  started_ = true;
  if (tn::RecyclingGrid* grid = Grid()) {
    grid->bindCell = [this](tn::GameObject& cell, int index) { UpdateViewsHolder(cell, index); };
    grid->bindHeader = ShowChapterHeader;
  }
  StartRoutine(FillLater());
}

void BasicGridAdapter::OnEnable() {
  // Closed before the wait was over (which stopped it): wait again on reopening.
  if (started_ && !filled_) StartRoutine(FillLater());
}

tn::Routine BasicGridAdapter::FillLater() {
  co_await tn::WaitRealtime(fillDelay);
  Fill();
}

void BasicGridAdapter::Fill() {
  if (filled_) return;
  filled_ = true;
  Data.clear();
  Data.reserve(Config::MAX_LEVEL);
  // Index i holds level i + 1, the order UpdateViewsHolder relies on.
  for (int i = 0; i < Config::MAX_LEVEL; ++i) Data.push_back({InfoLevel(i + 1, Config::LevelStar(i + 1))});
  tn::RecyclingGrid* grid = Grid();
  if (!grid) return;
  // With currLevel 50 and 4 columns the scroll target below is index 45 (level 46), one row above
  // index 49 (level 50). On the first rows the result would be negative, and the max keeps it at
  // 0.
  grid->SetItemCount(static_cast<int>(Data.size()));
  // A player far into the game starts at the row before the current level, not at 1.
  grid->ScrollToItem(std::max(0, Config::currLevel - 1 - grid->columns));
}

void BasicGridAdapter::UpdateViewsHolder(tn::GameObject& cell, int index) {
  // Data is empty until Fill has run, so an earlier bind leaves the cell as it is.
  if (index < 0 || index >= static_cast<int>(Data.size())) return;
  auto* holder = cell.GetComponent<MyGridItemViewsHolder>();
  if (!holder) holder = cell.AddComponent<MyGridItemViewsHolder>();
  holder->CollectViews();
  if (ItemLevel* item = holder->itemLevel.get()) item->SetInitItemLevel(Data[static_cast<size_t>(index)].infoLevel);
}

void BasicGridAdapter::ShowChapterHeader(tn::GameObject& header, int section) {
  // Sections count from 0 and levels from 1: with 20 levels per chapter, section 2 looks up level
  // 41.
  const Chapters::Chapter c = Chapters::Of(section * Chapters::LEVELS_PER_CHAPTER + 1);
  Widget::SetText(header.Find("Name"), "Chapter " + std::to_string(c.number) + ": " + c.name);
  if (tn::GameObject* icon = header.Find("Icon"))
    if (auto* img = icon->GetComponent<tn::Image>()) img->sprite = "Sprite/" + Config::Name(c.theme) + "/1";
}
