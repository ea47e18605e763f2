/*
 * Checks which lifecycle calls components get, in what order and on which frame. Small component
 * types append their calls to one shared log, and static assertions settle at compile time which
 * callbacks several of them are recorded as having. The tests then run frames by hand and compare
 * the whole log, so an extra call fails just as a missing one does. Where setup has already
 * written to the log, it is cleared before the frames under test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ComponentLists.h"
#include "support/EngineFixture.h"

using namespace tn;

namespace {

std::vector<std::string> g_log;

// Each type has its own of some per-frame operations only.
struct Quiet : Component {};
struct Updates : Component {
  std::string id;
  explicit Updates(std::string i) : id(std::move(i)) {}
  void Update() override { g_log.push_back(id + ":Update"); }
};
struct Lates : Component {
  std::string id;
  explicit Lates(std::string i) : id(std::move(i)) {}
  void LateUpdate() override { g_log.push_back(id + ":LateUpdate"); }
};
struct Starts : Component {
  std::string id;
  explicit Starts(std::string i) : id(std::move(i)) {}
  void Start() override { g_log.push_back(id + ":Start"); }
};
// Inherits Update and adds LateUpdate.
struct UpdatesAndLates : Updates {
  using Updates::Updates;
  void LateUpdate() override { g_log.push_back(id + ":LateUpdate"); }
};
struct Pauses : Component {
  void OnApplicationPause(bool paused) override { g_log.push_back(paused ? "paused" : "back"); }
};
// The override is private because a class defaults to private access, so code outside cannot name
// it to see whether it replaces the base one.
class HiddenUpdate : public Component {
  void Update() override {}
};

// Every lifecycle call, logged.
struct Probe : Component {
  std::string id;
  explicit Probe(std::string i) : id(std::move(i)) {}
  void Awake() override { g_log.push_back(id + ":Awake"); }
  void OnEnable() override { g_log.push_back(id + ":OnEnable"); }
  void Start() override { g_log.push_back(id + ":Start"); }
  void Update() override { g_log.push_back(id + ":Update"); }
  void LateUpdate() override { g_log.push_back(id + ":LateUpdate"); }
  void OnDisable() override { g_log.push_back(id + ":OnDisable"); }
  void OnDestroy() override { g_log.push_back(id + ":OnDestroy"); }
};

// Runs an action in its Update on the frame it is armed for.
struct Actor : Component {
  std::function<void()> onUpdate, onLate;
  void Update() override {
    // The action is moved out of its slot before it runs, so it runs once, and it could arm
    // another without destroying the function being executed.
    if (auto f = std::exchange(onUpdate, nullptr)) f();
  }
  void LateUpdate() override {
    if (auto f = std::exchange(onLate, nullptr)) f();
  }
};

// Folds callbacks into one mask, so the assertions below can compare for equality and also catch a
// bit that should not be set.
constexpr uint8_t Bits(std::initializer_list<Callback> cs) {
  uint8_t b = 0;
  for (Callback c : cs) b |= CallbackBit(c);
  return b;
}

static_assert(CallbacksOf<Quiet>() == 0);
static_assert(CallbacksOf<Updates>() == Bits({Callback::Update}));
static_assert(CallbacksOf<UpdatesAndLates>() == Bits({Callback::Update, Callback::LateUpdate}));
static_assert(CallbacksOf<Pauses>() == Bits({Callback::OnApplicationPause}));
// An override the check cannot look at counts as one.
static_assert(CallbacksOf<HiddenUpdate>() & CallbackBit(Callback::Update));

}  // namespace

class ComponentListsTest : public EngineFixture {
 protected:
  ComponentListsTest() { g_log.clear(); }
  ~ComponentListsTest() override { g_log.clear(); }
};

TEST_F(ComponentListsTest, EachOperationReachesItsOwnersInCreationOrder) {
  auto* a = Make("a");
  auto* b = Make("b");
  auto* c = Make("c");
  a->AddComponent<Probe>("a1");
  a->AddComponent<Quiet>();
  b->AddComponent<Lates>("b1");
  b->AddComponent<Updates>("b2");
  c->AddComponent<Starts>("c1");
  c->AddComponent<UpdatesAndLates>("c2");
  // Its Update is expected after c2's although its object is the oldest: order follows the making
  // of components, not of objects.
  a->AddComponent<Updates>("a3");  // made last, on the first object
  a->AddComponent<Pauses>();
  // Drops the Awake and OnEnable that a1 logged while it was being added.
  g_log.clear();
  Frames(2);
  EXPECT_EQ(g_log, (std::vector<std::string>{"a1:Start", "c1:Start", "a1:Update", "b2:Update", "c2:Update",
                                             "a3:Update", "a1:LateUpdate", "b1:LateUpdate", "c2:LateUpdate",
                                             "a1:Update", "b2:Update", "c2:Update", "a3:Update", "a1:LateUpdate",
                                             "b1:LateUpdate", "c2:LateUpdate"}));
  g_log.clear();
  // Only active listeners hear it.
  engine.SetApplicationPaused(true);
  a->SetActive(false);
  engine.SetApplicationPaused(false);
  EXPECT_EQ(g_log, (std::vector<std::string>{"paused", "a1:OnDisable"}));
}

TEST_F(ComponentListsTest, ComponentsMadeDuringAFrameStartOnTheNext) {
  auto* host = Make("host");
  auto* actor = host->AddComponent<Actor>();
  // Added after the actor, so its Update comes after the actor's action in the same frame.
  host->AddComponent<Probe>("later");
  GameObject* fresh = nullptr;
  // Uses up the first Start of "later", leaving only calls caused by the new components in the
  // next log.
  Frames(1);
  g_log.clear();
  actor->onUpdate = [&] {
    host->AddComponent<Probe>("onHost");
    fresh = Make("fresh");
    fresh->AddComponent<Probe>("onFresh");
  };
  actor->onLate = [&] { host->AddComponent<Probe>("inLate"); };
  Frames(1);
  // Awake and OnEnable run inside AddComponent, so they appear at the point of creation, ahead of
  // later:Update. Start, Update and LateUpdate wait, even for onHost, which was made before the
  // LateUpdate pass began.
  EXPECT_EQ(g_log, (std::vector<std::string>{"onHost:Awake", "onHost:OnEnable", "onFresh:Awake", "onFresh:OnEnable",
                                             "later:Update", "inLate:Awake", "inLate:OnEnable", "later:LateUpdate"}));
  g_log.clear();
  Frames(1);
  // All three Starts come before the first Update, and the one made during LateUpdate is not held
  // back a further frame.
  EXPECT_EQ(g_log, (std::vector<std::string>{"onHost:Start", "onFresh:Start", "inLate:Start", "later:Update",
                                             "onHost:Update", "onFresh:Update", "inLate:Update", "later:LateUpdate",
                                             "onHost:LateUpdate", "onFresh:LateUpdate", "inLate:LateUpdate"}));
}

TEST_F(ComponentListsTest, DestroyAndDeactivationDuringAFrameStopTheCallsAfterThem) {
  auto* early = Make("early");
  early->AddComponent<Probe>("early");
  // Made between early and doomed, so its action runs when early has had its Update and doomed and
  // sleeper have not.
  auto* actor = Make("actor")->AddComponent<Actor>();
  auto* doomed = Make("doomed");
  doomed->AddComponent<Probe>("doomed");
  auto* sleeper = Make("sleeper");
  sleeper->AddComponent<Probe>("sleeper");
  // These turn false once their objects are gone; the raw pointers must not be used after the
  // frame that destroys them.
  Ref<GameObject> doomedRef(doomed), earlyRef(early);
  Frames(1);
  g_log.clear();
  // Updated already this frame, the early one still loses its LateUpdate.
  actor->onUpdate = [&] {
    GameObject::Destroy(doomed);
    sleeper->SetActive(false);
    GameObject::Destroy(early);
  };
  Frames(1);
  // OnDisable and OnDestroy are logged in the order of the three calls in the action, and no
  // Update or LateUpdate follows for any of them.
  EXPECT_EQ(g_log, (std::vector<std::string>{"early:Update", "doomed:OnDisable", "doomed:OnDestroy",
                                             "sleeper:OnDisable", "early:OnDisable", "early:OnDestroy"}));
  EXPECT_FALSE(doomedRef);
  EXPECT_FALSE(earlyRef);
  // The one left is the sleeper's, found although its object is inactive.
  EXPECT_TRUE(engine.FindObjectsOfType<Probe>(true).size() == 1);
  g_log.clear();
  Frames(1);
  EXPECT_TRUE(g_log.empty());
  // Back on, it goes on where it was: no second Start.
  sleeper->SetActive(true);
  Frames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"sleeper:OnEnable", "sleeper:Update", "sleeper:LateUpdate"}));
}

TEST_F(ComponentListsTest, AComponentOffAtItsFirstFrameStartsWhenTurnedOn) {
  auto* idle = Make("idle");
  idle->SetActive(false);
  auto* probe = idle->AddComponent<Probe>("p");
  auto* updates = Make("u")->AddComponent<Updates>("u");
  updates->SetEnabled(false);
  Frames(2);
  // Even Awake is missing here: adding a component to an inactive object puts it off until the
  // object is turned on.
  EXPECT_TRUE(g_log.empty());
  // Disabled before its object wakes, the probe gets Awake alone; OnEnable and Start wait for its
  // own switch.
  probe->SetEnabled(false);
  idle->SetActive(true);
  updates->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"p:Awake", "u:Update"}));
  g_log.clear();
  probe->SetEnabled(true);
  Frames(1);
  // p:Update comes before u:Update although p was enabled last, so switching a component on late
  // does not cost it its place in creation order.
  EXPECT_EQ(g_log, (std::vector<std::string>{"p:OnEnable", "p:Start", "p:Update", "u:Update", "p:LateUpdate"}));
}
