#include "platform/anim/Animation.h"

#include <gtest/gtest.h>

#include "platform/tween/TransformTweens.h"
#include "support/EngineFixture.h"

namespace {

using tn::AnimationClip;
using tn::Vec3;

void ExpectNear(Vec3 a, Vec3 b, const std::string& what = "") {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

class AnimationTest : public EngineFixture {
 protected:
  // An object at scale 2 and 10 degrees with an animation that logs the clips it ends.
  tn::Animation* Animated(const char* name = "item") {
    tn::GameObject* o = Make(name);
    o->transform().SetLocalScale(2);
    o->transform().SetLocalRotation(10);
    auto* a = o->AddComponent<tn::Animation>();
    a->onEnd = [this](const std::string& clip) { ended.push_back(clip); };
    return a;
  }
  std::vector<std::string> ended;
};

// Every recipe ends where it says, reports its end once, and then plays nothing.
TEST_F(AnimationTest, EachRecipeEndsAtItsPose) {
  struct Case {
    AnimationClip clip;
    Vec3 scale;
    float rotation;
  };
  const Case cases[] = {
      {AnimationClip::Punch("punch", 0.3f, 0.4f), {2, 2, 2}, 10},
      {AnimationClip::Scale("scale", 0, 1.5f, 0.3f), {3, 3, 3}, 10},
      {AnimationClip::Wiggle("wiggle", 15, 0.5f), {2, 2, 2}, 10},
      {AnimationClip::Pulse("pulse", 1.2f, 0.6f, 2), {2, 2, 2}, 10},
  };
  for (const Case& c : cases) {
    ended.clear();
    tn::Animation* a = Animated();
    a->AddClip(c.clip);
    ASSERT_TRUE(a->Play());
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_EQ(a->playingClip(), c.clip.name);
    Seconds(0.1);
    EXPECT_TRUE(a->IsPlaying()) << c.clip.name;
    Seconds(1);
    EXPECT_FALSE(a->IsPlaying()) << c.clip.name;
    EXPECT_EQ(a->playingClip(), "");
    ExpectNear(a->transform().localScale(), c.scale, c.clip.name);
    EXPECT_NEAR(a->transform().localRotation(), c.rotation, 1e-3f) << c.clip.name;
    EXPECT_EQ(ended, std::vector<std::string>{c.clip.name});
  }
}

// Mid-clip: Rebind and a switch of clip both go back to the rest pose without
// reporting an end; a pulse moves the scale on the way.
TEST_F(AnimationTest, RebindAndSwitchRestoreTheRestPose) {
  tn::Animation* a = Animated();
  a->AddClip(AnimationClip::Pulse("pulse", 1.5f, 1.0f));
  a->AddClip(AnimationClip::Scale("clickAnimation", 1, 0.5f, 0.4f, tn::Ease::Linear));
  a->Play();
  Seconds(0.25);
  EXPECT_GT(a->transform().localScale().x, 2.2f);
  a->Rebind();
  EXPECT_FALSE(a->IsPlaying());
  ExpectNear(a->transform().localScale(), {2, 2, 2});
  a->Play("pulse");
  Seconds(0.25);
  ASSERT_TRUE(a->Play("clickAnimation"));  // starts from scale 2, not from the swell
  Seconds(0.2);
  ExpectNear(a->transform().localScale(), {1.5f, 1.5f, 1.5f});
  Seconds(0.5);
  EXPECT_EQ(ended, std::vector<std::string>{"clickAnimation"});
  ExpectNear(a->transform().localScale(), {1, 1, 1});
  a->Rebind();  // the rest pose of that last play
  ExpectNear(a->transform().localScale(), {2, 2, 2});
  EXPECT_FALSE(a->Play("missing"));
  EXPECT_FALSE(a->IsPlaying());
}

// One frame far longer than the clip reports the end once; the callback can play on.
TEST_F(AnimationTest, EndFiresOnceUnderOneHugeFrameAndMayChainTheNextClip) {
  tn::Animation* a = Animated();
  a->AddClip(AnimationClip::Punch("pop", 0.2f, 0.3f));
  a->AddClip(AnimationClip::Wiggle("after", 10, 0.3f));
  a->onEnd = [&](const std::string& clip) {
    ended.push_back(clip);
    if (clip == "pop") a->Play("after");
  };
  a->Play();
  engine.time().SetMaximumDeltaTime(100);
  backend.SetStep(50);
  Frames(1);
  EXPECT_EQ(ended, std::vector<std::string>{"pop"});
  EXPECT_EQ(a->playingClip(), "after");
  Frames(3);
  EXPECT_EQ(ended, (std::vector<std::string>{"pop", "after"}));
  EXPECT_NEAR(a->transform().localRotation(), 10, 1e-3f);
}

// Destroying the object mid-clip ends it without a report or a fault; killing the
// transform's tweens stops it quietly too.
TEST_F(AnimationTest, DestroyMidClipIsQuiet) {
  tn::Animation* a = Animated("a");
  a->AddClip(AnimationClip::Pulse("pulse", 1.2f, 0.5f));
  a->Play();
  tn::Animation* c = Animated("c");
  c->AddClip(AnimationClip::Pulse("pulse", 1.2f, 0.5f));
  c->Play();
  Seconds(0.1);
  tn::GameObject::Destroy(a->gameObject());
  tn::DOKill(c->transform());
  EXPECT_FALSE(c->IsPlaying());
  Seconds(1);
  EXPECT_TRUE(ended.empty());
}

}  // namespace
