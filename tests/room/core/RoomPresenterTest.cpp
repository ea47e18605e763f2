// How a room shows its progress on top of the task flow: the task bar and the pulsing
// bubble, the worn pieces that give way, the refused payment's message and close, the
// badges out of the way of the grids, and the one celebration of a finished room.
#include <gtest/gtest.h>

#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "room/RoomFixture.h"
#include "room/core/RoomPresenter.h"

namespace {

class RoomPresenterTest : public RoomFixture {
 protected:
  RoomPresenter& p() { return *RoomPresenter::instance; }
  bool Active(const std::string& path) { return Obj(path)->activeSelf(); }
  float BadgeAlpha(int g) {
    return Obj("AfterButtons/After" + std::to_string(g) + "/Badge")->GetComponent<tn::SpriteRenderer>()->color.a;
  }
};

// The bar counts placed items as the room's card does; the next task's bubble pulses;
// an item's worn piece stands until the new one arrives and stays gone on the next visit.
TEST_F(RoomPresenterTest, TaskBarCountsItemsAndOldPiecesGiveWayForGood) {
  Enter({}, 1000);
  Seconds(0.5);
  EXPECT_EQ(p().TaskBarText(), "0/11");
  EXPECT_EQ(Obj("HUD/TaskBar/Text")->GetComponent<tn::Text>()->text, "0/11");
  EXPECT_EQ(p().Pulsing(), 0);
  EXPECT_TRUE(Active("Room/sofaOld"));
  for (int c = 0; c <= 4; ++c) Furnish(c, 1);
  Seconds(0.5);
  EXPECT_EQ(p().TaskBarText(), "4/11");
  EXPECT_EQ(p().Pulsing(), 5);
  EXPECT_FALSE(Active("Room/sofaOld")) << "the new sofa replaced it";
  EXPECT_TRUE(Active("Room/sideChairOld")) << "not paid yet";
  EXPECT_NEAR(Scale(Item(4)), 1, 1e-3) << "the landing squashes the picture, not the object";
  EXPECT_EQ(Obj(Item(4))->GetComponent<tn::SpriteRenderer>()->size.x, def->Item(4)->size.x);

  Enter({}, 1000);
  Seconds(0.3);
  EXPECT_FALSE(Active("Room/sofaOld"));
  EXPECT_TRUE(Active("Room/tableOld"));
}

// The cleaning sweeps the dirt away over about a second; a room entered clean does not.
TEST_F(RoomPresenterTest, TheCleaningSweepsOnceAndACleanRoomDoesNot) {
  Enter({}, 100);
  Seconds(0.3);
  EXPECT_FALSE(Active("Sweep/Panel/Dirt"));
  OpenAndDrop(0);
  Seconds(0.5);
  EXPECT_TRUE(Active("Sweep/Panel/Dirt")) << "half way";
  Seconds(0.7);
  EXPECT_FALSE(Active("Sweep/Panel/Dirt"));
  Enter(DoneUpTo(1));
  Frames(2);
  EXPECT_FALSE(Active("Sweep/Panel/Dirt")) << "nothing to sweep";
}

// Ten coins against the floor's fifty: the pop-up says what is missing and closes.
TEST_F(RoomPresenterTest, ARefusedPaymentSaysHowManyCoinsAreMissingAndCloses) {
  Enter(DoneUpTo(2), 10);
  OpenAndDrop(2);
  Seconds(1.2);
  ASSERT_TRUE(Active("MiniGamePop"));
  EXPECT_EQ(Obj("MiniGamePop/Panel/Title")->GetComponent<tn::Text>()->text, "You need 40 more coins");
  EXPECT_EQ(Stored("coin"), 10) << "nothing is paid";
  Press(Obj("MiniGamePop/Panel/btnClose"));
  EXPECT_FALSE(Active("MiniGamePop"));
}

// Badges are faint at rest, gone while a grid is open, and back after its tick.
TEST_F(RoomPresenterTest, BadgesHideWhileAGridIsOpen) {
  Enter(DoneUpTo(def->N() + 1));
  Seconds(0.5);
  EXPECT_TRUE(p().BadgesShown());
  EXPECT_GT(BadgeAlpha(3), 0.2f);
  EXPECT_LT(BadgeAlpha(3), 0.6f) << "faint until hovered";
  TapObj("AfterButtons/After3");
  Seconds(0.5);
  EXPECT_EQ(room().gridNumber, 3) << "the badge's spot belongs to its own item";
  EXPECT_FALSE(p().BadgesShown());
  for (int g = 0; g < def->N(); ++g) EXPECT_EQ(BadgeAlpha(g), 0) << g;
  Press(Obj("GridsSecond/Grid3/Tick"));
  Seconds(0.6);
  EXPECT_GT(BadgeAlpha(3), 0.2f);
}

// The last tick brings the celebration once; a later re-edit brings none.
TEST_F(RoomPresenterTest, AFinishedRoomCelebratesOnce) {
  Enter(DoneUpTo(def->N()), 1000);
  Seconds(0.5);
  EXPECT_FALSE(p().Celebrated());
  Furnish(def->N(), 0);
  Seconds(1);
  ASSERT_TRUE(p().Celebrated());
  auto rooms = [&] {
    int n = 0;
    for (tn::GameObject* r : engine.scenes().active().roots()) n += r->name() == "RoomComplete" ? 1 : 0;
    return n;
  };
  EXPECT_EQ(rooms(), 1);
  Seconds(3);
  Press(Obj("RoomComplete/Compare/btnClose"));
  TapObj("AfterButtons/After0");
  Seconds(0.5);
  Press(Obj("GridsSecond/Grid0/Tick"));
  Seconds(1);
  EXPECT_EQ(rooms(), 1);

  Enter(DoneUpTo(def->N() + 1));
  Seconds(2);
  EXPECT_FALSE(p().Celebrated()) << "a room finished before the visit does not celebrate again";
}

}  // namespace
