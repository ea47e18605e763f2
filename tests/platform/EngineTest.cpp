/*
 * Drives a real engine frame by frame and checks the order in which things take effect: component
 * callbacks, activation, destruction, routines, messages and scene changes. Probe writes its
 * callbacks to a shared log and Counter counts finished waits, so the tests can compare what
 * happened with what was due. Many checks come in pairs around Frames or Seconds, because part of
 * an operation happens at once and the rest at the end of a frame or later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/PrefabRegistry.h"
#include "platform/RoutineScheduler.h"
#include "support/EngineFixture.h"

using namespace tn;

namespace {

// Outlives the engine, which destroys the scene (and logs OnDestroy) after the test body.
std::vector<std::string> g_log;

// Records its lifecycle calls into a shared log.
struct Probe : Component {
  // Not owned: the log must live until the component's OnDestroy has run.
  std::vector<std::string>* log;
  std::string id;
  Probe(std::vector<std::string>* l, std::string i) : log(l), id(std::move(i)) {}
  void Awake() override { log->push_back(id + ":Awake"); }
  void OnEnable() override { log->push_back(id + ":OnEnable"); }
  void Start() override { log->push_back(id + ":Start"); }
  void Update() override { log->push_back(id + ":Update"); }
  void LateUpdate() override { log->push_back(id + ":LateUpdate"); }
  void OnDisable() override { log->push_back(id + ":OnDisable"); }
  void OnDestroy() override { log->push_back(id + ":OnDestroy"); }
};

struct Counter : Component {
  int ticks = 0;
  float waited = -1;
  // ticks tells how far the routine got: 0 while in the game-time wait, 1 while in the real-time
  // wait, 2 when finished.
  Routine Wait(float game, float real) {
    co_await WaitSeconds(game);
    ++ticks;
    co_await WaitRealtime(real);
    ++ticks;
  }
};

}  // namespace

using EngineTest = EngineFixture;

TEST_F(EngineTest, LifecycleRunsInCreationOrder) {
  auto& log = g_log;
  log.clear();
  auto* a = Make("a");
  auto* b = Make("b");
  a->AddComponent<Probe>(&log, "a");
  b->AddComponent<Probe>(&log, "b");
  // Awake and OnEnable run inside AddComponent, so they come object by object; Start is left for
  // the next frame.
  EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
  log.clear();
  Frames(1);
  // Each phase runs over both objects before the next begins, so b has started before a is updated
  // for the first time.
  EXPECT_EQ(log, (std::vector<std::string>{"a:Start", "b:Start", "a:Update", "b:Update", "a:LateUpdate",
                                           "b:LateUpdate"}));
}

TEST_F(EngineTest, InactiveObjectAwakesOnFirstActivation) {
  auto& log = g_log;
  log.clear();
  auto* a = Make("a");
  // The object is switched off before the component is added; otherwise Awake would run inside
  // AddComponent.
  a->SetActive(false);
  a->AddComponent<Probe>(&log, "a");
  EXPECT_TRUE(log.empty());
  Frames(1);
  EXPECT_TRUE(log.empty());
  a->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
}

TEST_F(EngineTest, ActivationFollowsTheHierarchy) {
  auto* root = Make("root");
  auto* child = Make("child", root);
  auto* leaf = Make("leaf", child);
  child->SetActive(false);
  // activeSelf is the object's own flag and ignores its parents; activeInHierarchy needs the whole
  // chain to be on.
  EXPECT_TRUE(leaf->activeSelf());
  EXPECT_FALSE(leaf->activeInHierarchy());
  root->SetActive(false);
  // The child's own flag is set while the root is off. It has no visible effect yet, but it is
  // remembered and counts once the root is on again.
  child->SetActive(true);
  EXPECT_FALSE(leaf->activeInHierarchy());
  root->SetActive(true);
  EXPECT_TRUE(leaf->activeInHierarchy());
  EXPECT_EQ(root->Find("child/leaf"), leaf);
  EXPECT_EQ(leaf->Path(), "root/child/leaf");
}

TEST_F(EngineTest, DestroyIsDeferredAndRefsReadNullAfterwards) {
  auto& log = g_log;
  log.clear();
  auto* a = Make("a");
  auto* child = Make("child", a);
  auto* p = child->AddComponent<Probe>(&log, "c");
  Ref<GameObject> ref(a);
  Ref<Probe> pref(p);
  GameObject::Destroy(a);
  EXPECT_TRUE(ref);  // still there until the end of the frame
  EXPECT_TRUE(pref);
  // OnDestroy has already run inside Destroy, also for a child of the destroyed object; only the
  // removal waits for the end of the frame.
  EXPECT_EQ(log.back(), "c:OnDestroy");
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(pref);
  EXPECT_EQ(engine.Find("a"), nullptr);
}

TEST_F(EngineTest, SiblingOrder) {
  auto* root = Make("root");
  auto* x = Make("x", root);
  auto* y = Make("y", root);
  auto* z = Make("z", root);
  z->SetAsFirstSibling();
  EXPECT_EQ(root->children(), (std::vector<GameObject*>{z, x, y}));
  // The index counts positions after the move: taking x out of z, x, y leaves z, y, and index 2
  // puts it last.
  x->SetSiblingIndex(2);
  EXPECT_EQ(root->children(), (std::vector<GameObject*>{z, y, x}));
  EXPECT_EQ(x->GetSiblingIndex(), 2);
}

TEST_F(EngineTest, ReparentKeepsWorldPosition) {
  auto* a = Make("a");
  a->transform().SetLocalPosition({10, 5, 0});
  a->transform().SetLocalScale(2);
  auto* b = Make("b");
  b->transform().SetLocalPosition({12, 9, 3});
  // With true the local values are worked out again: x becomes (12 - 10) / 2 = 1, because the
  // parent stands at 10 with scale 2.
  b->SetParent(a, true);
  Vec3 w = b->transform().position();
  EXPECT_NEAR(w.x, 12, 1e-5);
  EXPECT_NEAR(w.y, 9, 1e-5);
  EXPECT_NEAR(b->transform().localPosition().x, 1, 1e-5);
}

TEST_F(EngineTest, RoutineStopsWhenObjectDeactivated) {
  auto* a = Make("a");
  auto* c = a->AddComponent<Counter>();
  c->StartRoutine(c->Wait(0.5f, 0.5f));
  Seconds(0.3);
  // Switching off 0.3 s into the first wait ends the routine instead of pausing it. The second
  // after switching on again would be enough for the remaining 0.2 s, yet ticks stays 0.
  a->SetActive(false);
  Seconds(1.0);
  a->SetActive(true);
  Seconds(1.0);
  EXPECT_EQ(c->ticks, 0);
  EXPECT_EQ(engine.routines().RoutineCount(), 0);
}

TEST_F(EngineTest, GameWaitStallsAtTimeScaleZeroRealWaitDoesNot) {
  auto* c = Make("a")->AddComponent<Counter>();
  c->StartRoutine(c->Wait(0.8f, 0.8f));
  // The first wait runs on game time, so two frozen seconds use up none of its 0.8. The second
  // runs on real time: with the game frozen again, 0.75 s is too short and 0.85 s is enough.
  engine.time().SetTimeScale(0);
  Seconds(2.0);
  EXPECT_EQ(c->ticks, 0);
  engine.time().SetTimeScale(1);
  Seconds(0.8);
  EXPECT_EQ(c->ticks, 1);
  engine.time().SetTimeScale(0);
  Seconds(0.75);
  EXPECT_EQ(c->ticks, 1);
  Seconds(0.1);
  EXPECT_EQ(c->ticks, 2);
}

TEST_F(EngineTest, MessagesAndDelayedCallsByName) {
  struct Op : Component {
    int got = 0;
    // The name is bound in Awake, which runs inside AddComponent, so messages can be sent straight
    // afterwards.
    void Awake() override { Bind("TouchThing", [this](int v) { got += v; }); }
  };
  auto* a = Make("a");
  auto* one = a->AddComponent<Op>();
  auto* two = a->AddComponent<Op>();
  // The result is the number of components that handled the message: both add 3, which makes the 6
  // below, while an unbound name gives 0.
  EXPECT_EQ(a->SendMessage("TouchThing", 3), 2);
  EXPECT_EQ(a->SendMessage("Missing"), 0);
  EXPECT_EQ(one->got + two->got, 6);
  one->Invoke("TouchThing", 0.5f);
  EXPECT_TRUE(one->IsInvoking("TouchThing"));
  Seconds(0.45);
  EXPECT_EQ(one->got, 3);
  Seconds(0.1);
  EXPECT_EQ(one->got, 3);  // called with the default argument 0
  // As the call adds 0, got cannot show that it ran; the pending state ending does.
  EXPECT_FALSE(one->IsInvoking("TouchThing"));
}

TEST_F(EngineTest, UnknownSceneIsReportedAndChangesNothing) {
  Make("keep");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(engine.scenes().LoadScene("Nowhere"));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Nowhere"), std::string::npos);
  Frames(1);
  EXPECT_EQ(engine.scenes().activeName(), "Test");
  EXPECT_NE(engine.Find("keep"), nullptr);
}

TEST_F(EngineTest, SceneLoadsReplaceTheSceneButNotThePersistentRoot) {
  // The builder fills the new scene, so finding "fresh" proves that it ran.
  engine.scenes().Register("Other", [](Scene& s) { s.CreateObject("fresh"); });
  Ref<GameObject> old(Make("old"));
  auto* keep = Make("keep");
  GameObject::DontDestroyOnLoad(keep);
  engine.scenes().LoadScene("Other");
  EXPECT_EQ(engine.scenes().activeName(), "Test");  // switches at the end of the frame
  Frames(1);
  EXPECT_EQ(engine.scenes().activeName(), "Other");
  EXPECT_FALSE(old);
  EXPECT_NE(engine.Find("keep"), nullptr);
  EXPECT_NE(engine.Find("fresh"), nullptr);
}

TEST_F(EngineTest, BackgroundLoadSwitchesOnALaterFrame) {
  engine.scenes().Register("Other", [](Scene&) {});
  // Unlike LoadScene, this needs a second frame, and isDone turns true together with the switch.
  auto op = engine.scenes().LoadSceneAsync("Other");
  ASSERT_TRUE(op);
  Frames(1);
  EXPECT_EQ(engine.scenes().activeName(), "Test");
  EXPECT_FALSE(op->isDone);
  Frames(1);
  EXPECT_EQ(engine.scenes().activeName(), "Other");
  EXPECT_TRUE(op->isDone);
}

TEST_F(EngineTest, PrefabBuildsFreshCopiesAndUnknownNameGivesNull) {
  PrefabRegistry::Register("Prefab/Test", [](GameObject* parent) {
    auto* root = GameObject::Create("Test", parent);
    GameObject::Create("Child", root);
    return root;
  });
  auto* holder = Make("holder");
  auto* a = PrefabRegistry::Instantiate("Prefab/Test", holder);
  auto* b = PrefabRegistry::Instantiate("Prefab/Test", holder);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  // Instantiate passes the holder on to the builder, which creates the root beneath it.
  EXPECT_EQ(holder->childCount(), 2);
  EXPECT_NE(a->Find("Child"), nullptr);
  testing::internal::CaptureStderr();
  EXPECT_EQ(PrefabRegistry::Instantiate("Prefab/Missing"), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Prefab/Missing"), std::string::npos);
}

// A wait started during a frame's updates counts from the next frame, so a one-second
// wait at 60 frames a second takes sixty whole frames, and a next-frame wait one frame.
TEST_F(EngineTest, WaitsStartedInAFrameCountFromTheNextFrame) {
  struct Starter : Component {
    int started = -1, resumed = -1, nextFrame = -1;
    void Update() override {
      // Update runs each frame, but the routines must start only once for the frame counts to have
      // one origin.
      if (started >= 0) return;
      started = int(Engine::Get().time().frameCount());
      StartRoutine(Wait());
      StartRoutine(Next());
    }
    Routine Wait() {
      co_await WaitSeconds(1.0f);
      resumed = int(Engine::Get().time().frameCount());
    }
    Routine Next() {
      co_await NextFrame();
      nextFrame = int(Engine::Get().time().frameCount());
    }
  };
  auto* s = Make("s")->AddComponent<Starter>();
  // Ten frames more than the wait needs, so a late resume shows up as a wrong difference rather
  // than as an unset -1.
  Frames(70);
  EXPECT_EQ(s->resumed - s->started, 60);
  EXPECT_EQ(s->nextFrame - s->started, 1);
}

TEST_F(EngineTest, FindObjectsOfTypeListsActiveOnesInCreationOrder) {
  auto* a = Make("a")->AddComponent<Counter>();
  Make("plain")->AddComponent<Probe>(&g_log, "p");
  auto* off = Make("off")->AddComponent<Counter>();
  auto* hidden = Make("hidden");
  auto* inHidden = Make("child", hidden)->AddComponent<Counter>();
  auto* b = Make("b")->AddComponent<Counter>();
  auto* gone = Make("gone")->AddComponent<Counter>();
  off->SetEnabled(false);
  hidden->SetActive(false);
  GameObject::Destroy(gone->gameObject());
  // Left out are the disabled component, the one below an inactive parent and the one already
  // marked for destruction. Passing true brings back the first two but not the third, even before
  // the frame that removes it.
  EXPECT_EQ(engine.FindObjectsOfType<Counter>(), (std::vector<Counter*>{a, b}));
  EXPECT_EQ(engine.FindObjectsOfType<Counter>(true), (std::vector<Counter*>{a, off, inHidden, b}));
  Frames(1);
  EXPECT_EQ(engine.FindObjectsOfType<Counter>(true).size(), 4u);
}
