#include "room/RoomFixture.h"
#include "room/core/RoomRegistry.h"
#include "room/rooms/AtticRoom.h"
#include "platform/ui/Text.h"
#include "scenes/room/RoomScenes.h"
#include "shell/LoadingScene.h"
#include "shell/kit/Widget.h"

namespace {

// The attic, registered beside the shipped rooms, played from its card.
class FourthRoomTest : public RoomFixture {
 protected:
  FourthRoomTest() {
    RegisterRoomScene(engine, AtticDef());
    def = &AtticDef();
  }
  void OpenSelection() {
    engine.scenes().LoadScene("2.Selection");
    Seconds(1.5);
  }
  std::string CardText() {
    tn::GameObject* o = Obj("Rooms/Attic/Progress/Text");
    return o ? o->GetComponent<tn::Text>()->text : "(no card)";
  }
  // Runs game time until that scene is up; false when it did not come within the limit.
  bool Reaches(const std::string& scene, double limit) {
    const double start = engine.time().time();
    while (engine.scenes().activeName() != scene && engine.time().time() - start < limit) engine.Frame();
    return engine.scenes().activeName() == scene;
  }
  bool HasPiece(const std::string& name) {
    tn::GameObject* thumb = Obj("Rooms/Attic/Thumb");
    return thumb && thumb->Find(name) != nullptr;
  }
};

// The game's scenes alone.
TEST_F(RoomFixture, ShippedGameHasExactlyItsThreeRooms) {
  std::vector<std::string> scenes;
  for (const RoomDef* r : RoomRegistry::Rooms()) scenes.push_back(r->scene);
  EXPECT_EQ(scenes, (std::vector<std::string>{"3.Guest Room", "4.Washroom", "5.Kitchen"}));
  EXPECT_EQ(LoadingScene::SceneFor(6), nullptr);
  engine.scenes().LoadScene("2.Selection");
  Frames(2);
  EXPECT_EQ(engine.Find("Attic"), nullptr);
}

TEST_F(FourthRoomTest, LockedUntilTheKitchenThenCleanedPaidFurnishedAndShownOnItsCard) {
  ASSERT_TRUE(AtticDef().Problems().empty());
  store->SetInt("coin", 500);
  Reload();

  // Four cards side by side within the 1920 wide canvas, the attic last and locked
  // behind the kitchen: its press opens nothing.
  OpenSelection();
  float lastRight = -960;
  for (const char* card : {"Guest", "Washroom", "Kitchen", "Attic"}) {
    tn::GameObject* o = Obj(std::string("Rooms/") + card);
    ASSERT_NE(o, nullptr) << card;
    tn::Transform& t = o->transform();
    const float half = t.rect().sizeDelta.x * t.localScale().x / 2;
    EXPECT_GE(t.rect().anchoredPosition.x - half, lastRight) << card;
    lastRight = t.rect().anchoredPosition.x + half;
  }
  EXPECT_LE(lastRight, 960);
  EXPECT_EQ(CardText(), "Finish the Kitchen");
  ASSERT_NE(engine.Find("KitchenTask12"), nullptr) << "the lock marker watches the kitchen's last task";
  Tap(Widget::ScreenPoint(Obj("Rooms/Attic")));
  EXPECT_FALSE(Reaches("LoadingScene", 2.5));
  EXPECT_FALSE(HasPiece("trunk"));
  EXPECT_TRUE(HasPiece("dirtyWall"));

  // The kitchen done: the card opens the attic through the loading screen.
  store->SetInt("KitchenTask12", 1);
  OpenSelection();
  EXPECT_EQ(CardText(), "0/3");
  EXPECT_EQ(Obj("Rooms/Attic")->Find("Complete"), nullptr);
  Tap(Widget::ScreenPoint(Obj("Rooms/Attic")));
  ASSERT_TRUE(Reaches("LoadingScene", 3));
  EXPECT_EQ(LoadingScene::SceneNumber, 6);
  ASSERT_TRUE(Reaches("6.Attic", 8));
  Seconds(1.5);
  ASSERT_NE(Attic_Manager::instance, nullptr);
  EXPECT_EQ(Names(unlock().lockButton), Groups(0, 1));
  EXPECT_TRUE(Obj("Coins/Coin0")->activeSelf()) << "its own coin spot";

  // Cleaned, then each item paid and given its second look.
  Furnish(0, 0);
  EXPECT_TRUE(Obj("Room/cleanWall")->activeSelf());
  for (int c = 1; c <= 3; ++c) Furnish(c, 1);
  EXPECT_EQ(Stored("TaskNo3"), 4);
  for (int c = 0; c <= 3; ++c) EXPECT_EQ(Stored("AtticTask" + std::to_string(c)), 1) << c;
  for (const char* k : {"WallANo", "FloorANo", "TrunkANo"}) EXPECT_EQ(Stored(k), 1) << k;
  EXPECT_EQ(Stored("coin"), 500 - 100);
  EXPECT_EQ(SpriteOf("Room/trunk"), "Sprite/room/guest/sofa/1");
  EXPECT_EQ(Scale("Room/trunk"), 1);
  EXPECT_EQ(Stored("TaskNo"), -999) << "the guest room's keys are untouched";

  // Its card now shows it finished, in its looks.
  OpenSelection();
  EXPECT_EQ(CardText(), "3/3");
  EXPECT_NE(Obj("Rooms/Attic")->Find("Complete"), nullptr);
  EXPECT_TRUE(HasPiece("trunk"));
  EXPECT_TRUE(HasPiece("cleanWall"));
  EXPECT_FALSE(HasPiece("dirtyWall"));
}

}  // namespace
