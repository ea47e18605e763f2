#include <gtest/gtest.h>

#include <map>

#include "platform/ui/RecyclingGrid.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "UiFixture.h"

using namespace tn;

namespace {

// 1000 levels in a 4-column grid behind an 800 tall view.
struct RecyclingGridTest : UiFixture {
  RecyclingGridTest() {
    auto* view = MakeImage(MakeCanvas("canvas"), "view", {0, 0}, {1000, 800});
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->inertia = false;
    scroll->content = Make("content", view->gameObject());
    scroll->content->transform().rect();
    grid = view->gameObject()->AddComponent<RecyclingGrid>();
    grid->makeCell = [this](GameObject* parent) {
      auto* cell = Make("cell", parent);
      cell->AddComponent<Image>();
      Make("label", cell)->AddComponent<Text>();
      return cell;
    };
    // A reused cell still shows its previous item, so everything that depends on the index must be
    // set here. Indices start at 0, labels at 1.
    grid->bindCell = [this](GameObject& cell, int index) {
      cell.Find("label")->GetComponent<Text>()->text = std::to_string(index + 1);
      ++binds;
    };
    Frames(1);
    grid->SetItemCount(1000);
    Frames(1);
  }
  // Empty when the item has no cell at present, which is normal for items out of sight.
  std::string Label(int index) {
    GameObject* c = grid->CellFor(index);
    return c ? c->Find("label")->GetComponent<Text>()->text : "";
  }
  ScrollRect* scroll;
  RecyclingGrid* grid;
  int binds = 0;
};

}  // namespace

TEST_F(RecyclingGridTest, MakesOnlyTheCellsInSight) {
  EXPECT_EQ(Label(0), "1");
  EXPECT_EQ(Label(15), "16");
  EXPECT_EQ(grid->CellFor(40), nullptr);
  // Rows repeat every 220, so an 800 tall view touches five at most, or 20 cells; 24 allows one
  // spare row.
  EXPECT_LE(grid->createdCellCount(), 24);
  // 1000 items in 4 columns make 250 rows of 200 with 249 gaps of 20, plus 40 of padding: 55020.
  EXPECT_FLOAT_EQ(scroll->content->transform().rect().sizeDelta.y, 40 + 250 * 200 + 249 * 20);
}

TEST_F(RecyclingGridTest, ScrollingReusesCellsForTheItemsComingIntoSight) {
  int made = grid->createdCellCount();
  scroll->SetVerticalNormalizedPosition(0);  // the end of the list
  Frames(1);
  EXPECT_EQ(Label(999), "1000");
  EXPECT_EQ(grid->CellFor(0), nullptr);
  // Jumping across the whole list must not create a single extra cell.
  EXPECT_EQ(grid->createdCellCount(), made);
  grid->ScrollToItem(500);
  Frames(1);
  EXPECT_EQ(Label(500), "501");
  // A changed list rebinds what is in sight.
  int before = binds;
  // The count is unchanged, yet each visible cell is bound again exactly once, and without waiting
  // for a frame.
  grid->SetItemCount(1000);
  EXPECT_EQ(binds - before, grid->visibleCellCount());
}

TEST_F(RecyclingGridTest, DragStartedOnARecycledCellKeepsScrollingAndEnds) {
  backend.Press({540, 700});
  Frames(1);
  for (int y = 690; y >= -2000; y -= 60) {  // far enough that the pressed cell is reused
    backend.Move({540, float(y)});
    Frames(1);
  }
  EXPECT_TRUE(scroll->dragging());
  float moved = scroll->content->transform().rect().anchoredPosition.y;
  // The last move is to y -1950, 2650 above the press, so the drag must have carried on long after
  // the pressed cell left the view.
  EXPECT_GT(moved, 2500);
  backend.Release({540, -2000});
  Frames(1);
  EXPECT_FALSE(scroll->dragging());
}

// Sections of rows under headers of their own: rows sit below their header, headers
// come and go with their rows, and scrolling to a section's first item shows its header.
TEST_F(RecyclingGridTest, SectionsSitUnderHeadersThatComeAndGoWithTheirRows) {
  std::map<const GameObject*, int> bound;  // header -> section
  grid->rowsPerSection = 10;
  grid->headerHeight = 60;
  grid->makeHeader = [this](GameObject* parent) { return Make("header", parent); };
  grid->bindHeader = [&bound](GameObject& header, int section) { bound[&header] = section; };
  grid->SetItemCount(1000);
  Frames(1);
  const float step = 200 + 20;
  // 4 columns of 10 rows: a section of 40 items; the content grows by a header each.
  EXPECT_FLOAT_EQ(scroll->content->transform().rect().sizeDelta.y, 40 + 250 * 200 + 249 * 20 + 25 * 60);
  EXPECT_FLOAT_EQ(grid->HeaderTop(0), 20);
  EXPECT_FLOAT_EQ(grid->RowTop(0), 20 + 60);
  EXPECT_FLOAT_EQ(grid->RowTop(9), 20 + 60 + 9 * step);
  EXPECT_FLOAT_EQ(grid->HeaderTop(1), 20 + 60 + 10 * step);
  EXPECT_FLOAT_EQ(grid->RowTop(10), 20 + 2 * 60 + 10 * step);
  ASSERT_NE(grid->HeaderFor(0), nullptr);
  EXPECT_EQ(grid->HeaderFor(1), nullptr);
  EXPECT_FLOAT_EQ(grid->CellFor(0)->transform().rect().anchoredPosition.y, -grid->RowTop(0));
  // Item 200 opens section 5: its header is in sight above it, section 0's is gone.
  grid->ScrollToItem(200);
  Frames(1);
  GameObject* header = grid->HeaderFor(5);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(bound[header], 5);
  EXPECT_FLOAT_EQ(header->transform().rect().anchoredPosition.y, -grid->HeaderTop(5));
  EXPECT_FLOAT_EQ(scroll->content->transform().rect().anchoredPosition.y, grid->HeaderTop(5) - 20);
  EXPECT_EQ(grid->HeaderFor(0), nullptr);
  EXPECT_EQ(Label(200), "201");
  EXPECT_FLOAT_EQ(grid->CellFor(200)->transform().rect().anchoredPosition.y, -grid->RowTop(50));
}
