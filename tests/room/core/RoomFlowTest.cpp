#include "room/RoomFixture.h"

#include "platform/anim/Animation.h"
#include "platform/physics/BoxCollider2D.h"
#include "shell/KwUIButton.h"
#include "platform/ui/ParticleEmitter.h"
#include "platform/ui/Text.h"
#include "shell/Config.h"
#include "shell/GameManager1.h"

namespace {

int Hits(const RecordingAudio& a) {
  int n = 0;
  for (const auto& v : a.voices) n += v.clip.rfind("Sound/hit", 0) == 0;
  return n;
}

}  // namespace

TEST_F(RoomFixture, FreshRoomThenCleaningThenTheWall) {
  Enter();
  EXPECT_TRUE(Obj("Room/dirtyWall")->activeSelf());
  EXPECT_FALSE(Obj("Room/cleanWall")->activeSelf());
  EXPECT_EQ(Names(unlock().lockButton), Groups(0, 1));
  EXPECT_TRUE(Obj(Task(0))->activeSelf() && Obj(Task(1))->activeSelf() && !Obj(Task(2))->activeSelf());
  for (const char* item : {"rug", "sofa", "cussions", "roofLamp"}) EXPECT_EQ(Scale(std::string("Room/") + item), 0);
  EXPECT_EQ(CameraY(), 0);
  EXPECT_FALSE(store->HasKey("TaskNo"));

  // Cleaning: the other group stays up while the broom's pop-up is open.
  TapObj(Task(0) + "/FrontBtn");
  Seconds(0.5);
  EXPECT_TRUE(Obj(Task(1))->activeSelf());
  EXPECT_NEAR(Scale(Task(0) + "/DragPopUp"), 0.8f, 1e-3);
  Drag(Draggable(0), Target(0));
  EXPECT_EQ(drag_btn::instance->gameObject()->name(), "0");
  EXPECT_EQ(Config::currCoin, 80);
  EXPECT_EQ(Stored("coin"), 80);
  EXPECT_EQ(Stored("GuestTask0"), 1);
  EXPECT_EQ(Stored("TaskNo"), 1);
  EXPECT_TRUE(Obj("Room/cleanWall")->activeSelf());
  EXPECT_FALSE(Obj("Room/dirtyWall")->activeSelf());
  EXPECT_FALSE(Obj(Task(0))->activeSelf());
  EXPECT_TRUE(Obj(Task(1))->activeSelf());
  EXPECT_TRUE(room().cloudParticles->isPlaying());
  EXPECT_FALSE(room().test);
  EXPECT_TRUE(store->AllFlushed());

  // The wall: paid, its grid rises without a camera move, a look is chosen.
  TapObj(Task(1) + "/FrontBtn");
  Seconds(0.5);
  Drag(Draggable(1), Target(1));
  EXPECT_EQ(Config::currCoin, 40);
  EXPECT_EQ(Stored("TaskNo"), 2);
  Seconds(0.5);
  EXPECT_NEAR(RoomGrid::Y(*Obj("Grids/Grid0")), 40.11f, 1e-3);
  EXPECT_EQ(CameraY(), 0);
  Press(Obj("Grids/Grid0/Variant1"));
  EXPECT_EQ(Stored("Wall"), 1);
  EXPECT_EQ(Stored("WallNo"), 1);
  EXPECT_EQ(SpriteOf("Room/wall"), "Sprite/room/guest/wall/1");
  Press(Obj("Grids/Grid0/Tick"));
  Seconds(0.5);
  EXPECT_NEAR(RoomGrid::Y(*Obj("Grids/Grid0")), -209, 1e-3);
  EXPECT_TRUE(Obj(Task(2))->activeSelf());
  EXPECT_TRUE(Obj("AfterButtons/After0")->activeSelf());
  EXPECT_FALSE(Obj("AfterButtons/After1")->activeSelf());
  EXPECT_EQ(Names(unlock().lockButton), Groups(0, 2));
}

TEST_F(RoomFixture, FloorRefusedOnFortyCoinsOffersThePuzzle) {
  Enter(DoneUpTo(2), 40);
  TapObj(Task(2) + "/FrontBtn");
  Seconds(0.5);
  tn::GameObject* floor = Draggable(2);
  const tn::Vec3 home = floor->transform().position();
  Drag(floor, Target(2));
  tn::GameObject* less = Obj("LessText");
  EXPECT_TRUE(less->activeSelf());
  EXPECT_EQ(Obj("LessText/Panel/Label")->GetComponent<tn::Text>()->text, "50");
  EXPECT_EQ(Config::currCoin, 40);
  EXPECT_EQ(Stored("TaskNo"), 2);
  EXPECT_EQ(Stored("btnSelectedNo"), 2);
  EXPECT_TRUE(room().test);
  // Home at 20 units a second, collider off on the way; the offer half a second
  // after the drop.
  const tn::Vec3 from = floor->transform().position();
  const float dist = std::hypot(from.x - home.x, from.y - home.y);
  const float flight = dist / 20;
  ASSERT_GT(flight, 0.4f);
  EXPECT_FALSE(floor->GetComponent<tn::BoxCollider2D>()->enabled());
  Seconds(0.25);
  const tn::Vec3 mid = floor->transform().position();
  EXPECT_NEAR(std::hypot(mid.x - home.x, mid.y - home.y), dist - 0.25f * 20, 0.4f);
  Seconds(0.2);
  EXPECT_FALSE(Obj("MiniGamePop")->activeSelf());
  Seconds(0.1);
  EXPECT_TRUE(Obj("MiniGamePop")->activeSelf());
  Seconds(std::max(0.0f, flight - 0.55f) + 0.05f);
  EXPECT_NEAR(floor->transform().position().x, home.x, 1e-3);
  EXPECT_TRUE(floor->GetComponent<tn::BoxCollider2D>()->enabled());
  Seconds(0.5);
  EXPECT_NEAR(Scale("MiniGamePop/Panel"), 0.6f, 1e-3);
  EXPECT_FALSE(less->activeSelf());

  Press(Obj("MiniGamePop/Panel/btnPlay"));
  Seconds(1.6);
  EXPECT_EQ(engine.scenes().active().name(), "LoadingScene");
  Seconds(3.6);
  EXPECT_EQ(engine.scenes().active().name(), "Play");
  EXPECT_EQ(engine.device().orientation(), tn::Orientation::Portrait);
}

namespace {

const RoomDef* const kRooms[] = {&GuestRoomDef(), &WashroomDef(), &KitchenDef()};
constexpr RoomPresentation kClasses[] = {RoomPresentation::Plain, RoomPresentation::Camera,
                                         RoomPresentation::CameraThenPop, RoomPresentation::Pop};

// The first item of a room with that presentation.
int FirstOf(const RoomDef& d, RoomPresentation p) {
  for (int c = 1; c <= d.N(); ++c)
    if (d.Item(c)->presentation == p) return c;
  return -1;
}

}  // namespace

class RoomShowTest : public RoomFixture,
                     public ::testing::WithParamInterface<std::tuple<const RoomDef*, RoomPresentation>> {};

// Camera move then pop, pop at once, camera only, nothing: timed from the drop.
TEST_P(RoomShowTest, PaidItemShowsByItsClass) {
  def = std::get<0>(GetParam());
  const RoomPresentation cls = std::get<1>(GetParam());
  const int c = FirstOf(*def, cls);
  ASSERT_GE(c, 1);
  const bool camera = cls == RoomPresentation::Camera || cls == RoomPresentation::CameraThenPop;
  const bool pops = cls == RoomPresentation::CameraThenPop || cls == RoomPresentation::Pop;
  Enter(DoneUpTo(c), 5000);
  const float before = Scale(Item(c));
  TapObj(Task(c) + "/FrontBtn");
  Seconds(0.5);
  const int hits0 = Hits(audio());
  Drag(Draggable(c), Target(c));
  Seconds(0.2);
  EXPECT_EQ(Hits(audio()) - hits0, cls == RoomPresentation::Pop ? 1 : 0);
  Seconds(0.3);
  // Half way through the 1 s move (out-quad), or no move at all.
  EXPECT_NEAR(CameraY(), camera ? -2.0f : 0.0f, 0.25f);
  const float popAtHalf = cls == RoomPresentation::Pop ? 1.0f : cls == RoomPresentation::CameraThenPop ? 0.0f : before;
  EXPECT_NEAR(Scale(Item(c)), popAtHalf, 0.02f);
  Seconds(0.55);
  EXPECT_NEAR(CameraY(), camera ? -2.7f : 0.0f, 0.01f);
  Seconds(0.45);
  EXPECT_NEAR(Scale(Item(c)), 1, 1e-3);
  EXPECT_EQ(Hits(audio()) - hits0, pops ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomShowTest, ::testing::Combine(::testing::ValuesIn(kRooms), ::testing::ValuesIn(kClasses)));

class RoomReEditTest : public RoomFixture, public ::testing::WithParamInterface<const RoomDef*> {};

// Every placed item reopens its re-edit grid; the camera goes down unless it pops.
TEST_P(RoomReEditTest, EveryItemReEditsAndMovesTheCameraUnlessItPops) {
  def = GetParam();
  Enter(DoneUpTo(def->N() + 1));
  Seconds(0.3);
  for (int g = 0; g < def->N(); ++g) {
    TapObj("AfterButtons/After" + std::to_string(g));
    Seconds(0.45);
    EXPECT_EQ(room().gridNumber, g);
    EXPECT_NEAR(RoomGrid::Y(*Obj("GridsSecond/Grid" + std::to_string(g))), def->gridShownY, 1e-3);
    const bool pops = def->Item(g + 1)->presentation == RoomPresentation::Pop;
    EXPECT_NEAR(CameraY(), pops ? 0.0f : -2.7f, 1e-3) << def->Item(g + 1)->object;
    Press(Obj("GridsSecond/Grid" + std::to_string(g) + "/Tick"));
    Seconds(0.6);
    EXPECT_NEAR(RoomGrid::Y(*Obj("GridsSecond/Grid" + std::to_string(g))), def->secondGridHiddenY, 1e-3);
    EXPECT_NEAR(CameraY(), 0, 1e-3);
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomReEditTest, ::testing::ValuesIn(kRooms));

// The answer to a drop is the unlock controller's return value; the shared flag is
// written for its readers but a stale value steers nothing.
TEST_F(RoomFixture, TheDropIsAnsweredByItsReturnValueNotByTheSharedFlag) {
  Enter(DoneUpTo(2), 40);
  EXPECT_FALSE(unlock().LockButtonPressed(2)) << "50 on 40 coins";
  EXPECT_FALSE(GameManager1::instance->is_coll);
  EXPECT_EQ(Stored("TaskNo"), 2);
  EXPECT_FALSE(unlock().LockButtonPressed(99)) << "no price";
  Config::SetCoin(60);
  EXPECT_TRUE(unlock().LockButtonPressed(2));
  EXPECT_TRUE(GameManager1::instance->is_coll);
  EXPECT_EQ(Stored("TaskNo"), 3);
  EXPECT_EQ(Stored("GuestTask2"), 1);

  // The flag still reads "accepted": a picture let go off its ring flies home all the same.
  Seconds(1.2);
  Press(Obj("Grids/Grid1/Tick"));
  Seconds(0.6);
  TapObj(Task(3) + "/FrontBtn");
  Seconds(0.5);
  tn::GameObject* rug = Draggable(3);
  const tn::Vec3 home = rug->transform().position();
  GameManager1::instance->is_coll = true;
  Drag(rug, tn::Vec2{200, 200});
  Seconds(2);
  EXPECT_NEAR(rug->transform().position().x, home.x, 1e-3);
  EXPECT_NEAR(rug->transform().position().y, home.y, 1e-3);
}

TEST_F(RoomFixture, APlacedItemIsNotReEditedWhileATaskPopUpIsOpen) {
  Enter(DoneUpTo(4));
  TapObj(Task(4) + "/FrontBtn");
  Seconds(0.5);
  ASSERT_TRUE(room().test);
  const size_t voices = audio().voices.size();
  TapObj("AfterButtons/After2");  // the rug, placed; its badge stays on screen
  Seconds(0.5);
  EXPECT_NEAR(RoomGrid::Y(*Obj("GridsSecond/Grid2")), -207, 1e-3);
  EXPECT_EQ(room().gridNumber, 0);
  EXPECT_EQ(CameraY(), 0);
  EXPECT_EQ(audio().voices.size(), voices) << "ignored without feedback";
  EXPECT_TRUE(Obj(Task(4))->activeSelf());
}

TEST_F(RoomFixture, ReEditMovesTheCameraOnlyForItemsThatDoNotPop) {
  Enter(DoneUpTo(12));
  Seconds(0.3);
  TapObj("AfterButtons/After8");
  Seconds(0.5);
  EXPECT_EQ(CameraY(), 0);
  EXPECT_EQ(room().gridNumber, 8);
  EXPECT_NEAR(RoomGrid::Y(*Obj("GridsSecond/Grid8")), 40.11f, 1e-3);
  EXPECT_FALSE(Obj("AfterButtons/After3")->GetComponent<MyButton>()->enabled());
  Press(Obj("GridsSecond/Grid8/Variant2"));
  EXPECT_EQ(Stored("WallArtNo"), 2);
  EXPECT_EQ(SpriteOf("Room/wallArt"), "Sprite/room/guest/wallArt/2");
  // The chosen look plays the item's clip; it ends at the rest scale.
  EXPECT_EQ(Obj("Room/wallArt")->GetComponent<tn::Animation>()->playingClip(), "choose");
  Seconds(0.4);
  EXPECT_FLOAT_EQ(Scale("Room/wallArt"), 1);
  Press(Obj("GridsSecond/Grid8/Tick"));
  Seconds(0.5);
  EXPECT_NEAR(RoomGrid::Y(*Obj("GridsSecond/Grid8")), -207, 1e-3);
  EXPECT_TRUE(Obj("AfterButtons/After3")->GetComponent<MyButton>()->enabled());

  TapObj("AfterButtons/After3");
  Seconds(0.45);
  EXPECT_NEAR(CameraY(), -2.7f, 1e-3);
  Press(Obj("GridsSecond/Grid3/Tick"));
  Seconds(0.6);
  EXPECT_NEAR(CameraY(), 0, 1e-3);
}

TEST_F(RoomFixture, DraggedPictureIsLiftedFiftyAndComesBack) {
  Enter();
  TapObj(Task(0) + "/FrontBtn");
  Seconds(0.5);
  tn::GameObject* broom = Draggable(0);
  const int rest = Order(broom);
  const tn::Vec2 at = Widget::ScreenPoint(broom);
  backend.Move(at);
  backend.Press(at);
  Frames(1);
  backend.Move({at.x + 200, at.y + 200});
  Frames(2);
  EXPECT_EQ(Order(broom), rest + 50);
  const tn::Vec3 home = drag_btn::instance->Location;
  backend.Release({at.x + 200, at.y + 200});
  Frames(1);
  EXPECT_EQ(Order(broom), rest + 50);
  Seconds(0.5);
  EXPECT_EQ(Order(broom), rest);
  EXPECT_NEAR(broom->transform().position().x, home.x, 1e-3);
  // A second press keeps the first home.
  Drag(broom, tn::Vec2{at.x, at.y + 260});
  EXPECT_EQ(drag_btn::instance->Location, home);
  EXPECT_EQ(Config::currCoin, 100);
}

TEST_F(RoomFixture, PaymentInTheFirstSecondsNeitherSkipsNorRepeatsATask) {
  Enter(DoneUpTo(3), 5000);
  OpenAndDrop(3);
  ASSERT_EQ(Stored("TaskNo"), 4);
  Seconds(2.5);
  Press(Obj("Grids/Grid2/Tick"));
  EXPECT_EQ(Names(unlock().lockButton), Groups(0, 4));
  EXPECT_TRUE(Obj(Task(4))->activeSelf());
  EXPECT_FALSE(Obj(Task(5))->activeSelf());
}

TEST_F(RoomFixture, RefusedCleaningActsOnTheBroomNotTheLastStartedDraggable) {
  Enter({}, 10);
  TapObj(Task(0) + "/FrontBtn");
  Seconds(0.5);
  Drag(Draggable(0), Target(0));
  EXPECT_EQ(drag_btn::instance->gameObject()->name(), "0");
  EXPECT_NEAR(Obj("LessText")->transform().position().x, Target(0)->transform().position().x + 3, 1e-3);
  EXPECT_TRUE(drag_btn::instance->flyingHome());
  EXPECT_EQ(Config::currCoin, 10);
}

TEST_F(RoomFixture, CoinPlusOffersThePuzzle) {
  Enter();
  EXPECT_FALSE(Obj("MiniGamePop")->activeSelf());
  Press(Obj("HUD/Menu_CoinGroup/btnAddCoin"));
  EXPECT_TRUE(Obj("MiniGamePop")->activeSelf());
}

// The look strips rest below the screen; a tap there (a point off the room, or the bar
// of a window taller than the room) changes nothing: no look, no task, for items paid
// for or not.
TEST_F(RoomFixture, StripsBelowTheScreenTakeNoTaps) {
  Enter(DoneUpTo(3));
  Seconds(0.5);
  const size_t inPlay = unlock().lockButton.size();
  const std::string paidLook = SpriteOf("Room/" + def->Item(2)->object);
  for (const char* strips : {"Grids", "GridsSecond"}) {
    for (int g : {1, 5}) {  // item 2 is paid for, item 6 is not
      const std::string grid = std::string(strips) + "/Grid" + std::to_string(g);
      // Through the pointer, and as a click that lands on the strip's buttons wherever
      // the window puts it.
      Tap(Widget::ScreenPoint(Obj(grid + "/Variant1")));
      Tap(Widget::ScreenPoint(Obj(grid + "/Tick")));
      for (const char* button : {"/Variant1", "/Tick"}) Obj(grid + button)->GetComponent<KwUIButton>()->OnPointerClickCallBack_Completed.Raise();
      Seconds(0.5);
      EXPECT_FALSE(store->HasKey(def->Item(g + 1)->flagKey)) << grid;
    }
  }
  EXPECT_EQ(unlock().lockButton.size(), inPlay);
  EXPECT_EQ(SpriteOf("Room/" + def->Item(2)->object), paidLook);
}

// Tasks paid out of order, in one visit or across two, show the next task and the
// placed item's badge at once, as a new visit would show them.
TEST_F(RoomFixture, TheWallBeforeTheCleaningShowsWhatFollowsAtOnce) {
  for (bool leave : {false, true}) {
    SCOPED_TRACE(leave ? "across visits" : "in one visit");
    store->DeleteAll();
    Enter({}, 500);
    Furnish(1, 2);
    Seconds(0.5);
    EXPECT_EQ(Stored("TaskNo"), 1);
    EXPECT_FALSE(Obj(Task(2))->activeSelf()) << "the cleaning comes first";
    if (leave) Enter({}, Config::currCoin);
    Furnish(0, 0);
    Seconds(0.5);
    EXPECT_EQ(Stored("TaskNo"), 2);
    EXPECT_TRUE(Obj(Task(2))->activeSelf());
    EXPECT_TRUE(Obj("AfterButtons/After0")->activeSelf());
    EXPECT_EQ(Names(unlock().lockButton), Groups(0, 2));
    // The same as entering afresh.
    Enter({}, Config::currCoin);
    EXPECT_TRUE(Obj(Task(2))->activeSelf());
    EXPECT_TRUE(Obj("AfterButtons/After0")->activeSelf());
  }
}
