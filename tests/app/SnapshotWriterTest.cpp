/*
 * Checks the JSON snapshot of a running engine as a reader of the file would see it: the snapshot
 * is made, turned into text and parsed again before anything is compared. One test builds objects
 * and looks at their optional keys, the other changes engine and device state and looks at the
 * "game" section. A parsed snapshot is a copy, so a new one has to be taken after a change.
 */
#include "app/SnapshotWriter.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "platform/anim/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEmitter.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace {

using nlohmann::json;

// A component that can be switched off where the player sees it.
class SwitchButton : public tn::Component {
 public:
  // Opts in to the "enabled" key; an object without such a component, like Sprite below, has no
  // such key.
  bool ReportsEnabled() const override { return true; }
};

class SnapshotWriterTest : public EngineFixture {
 protected:
  // The object of that path in the snapshot as the file holds it.
  json Written(const std::string& path) {
    // Takes a fresh snapshot on each call, so two calls around a time step see different states.
    json snap = json::parse(SnapshotText(MakeSnapshot(engine)));
    for (const auto& o : snap["objects"])
      if (o["path"] == path) return o;
    return nullptr;
  }
};

// Scale, alpha, enabled and playing appear only where they say something.
TEST_F(SnapshotWriterTest, ObjectKeysShowScaleAlphaEnabledAndPlaying) {
  tn::GameObject* sprite = Make("Sprite");
  // 1.5, 0.25 and the alphas 0.5 and 0.125 are exact in binary, so they survive the trip from
  // float through text and can be compared with ==.
  sprite->transform().SetLocalScale({1.5f, 0.25f, 1});
  sprite->AddComponent<tn::SpriteRenderer>()->color.a = 0.5f;
  tn::GameObject* image = Make("Image", sprite);
  image->AddComponent<tn::Image>()->color = tn::Color::Hex(0x808080, 0.125f);
  tn::GameObject* text = Make("Text");
  text->AddComponent<tn::Text>()->text = "Hi";
  text->AddComponent<SwitchButton>()->SetEnabled(false);
  tn::GameObject* fx = Make("Fx");
  fx->AddComponent<tn::ParticleEmitter>()->Play();
  auto* anim = Make("Anim")->AddComponent<tn::Animation>();
  anim->AddClip(tn::AnimationClip::Punch("pop", 0.2f, 0.5f));
  anim->Play();
  tn::GameObject* still = Make("Still");
  // Never played: "playing" is then present and false, unlike on Sprite, which has nothing to play
  // and lacks the key.
  still->AddComponent<tn::ParticleEmitter>();
  still->AddComponent<SwitchButton>();
  Frames(1);

  json s = Written("Sprite");
  EXPECT_EQ(s["scale"], json::array({1.5, 0.25, 1.0}));
  EXPECT_EQ(s["alpha"], 0.5);
  EXPECT_FALSE(s.contains("enabled"));
  EXPECT_FALSE(s.contains("playing"));
  EXPECT_EQ(Written("Sprite/Image")["alpha"], 0.125);
  json t = Written("Text");
  EXPECT_FALSE(t.contains("scale"));
  EXPECT_FALSE(t.contains("alpha"));  // opaque
  EXPECT_EQ(t["enabled"], false);
  EXPECT_EQ(Written("Fx")["playing"], true);
  EXPECT_EQ(Written("Still")["playing"], false);
  EXPECT_EQ(Written("Still")["enabled"], true);
  EXPECT_EQ(Written("Anim")["playing"], true);
  EXPECT_EQ(Written("Anim")["clip"], "pop");
  // Long enough for the clip to end. "playing" stays as false, while "clip" goes away because
  // nothing is running.
  Seconds(1);
  EXPECT_EQ(Written("Anim")["playing"], false);
  EXPECT_FALSE(Written("Anim").contains("clip"));
}

TEST_F(SnapshotWriterTest, GameHoldsTheEngineState) {
  json g = json::parse(SnapshotText(MakeSnapshot(engine)))["game"];
  EXPECT_EQ(g["timeScale"], 1.0);
  EXPECT_EQ(g["cursorVisible"], true);
  EXPECT_EQ(g["vibrations"], 0);
  EXPECT_EQ(g["quitRequested"], false);
  engine.time().SetTimeScale(0);
  engine.device().SetCursorVisible(false);
  engine.device().Vibrate();
  engine.device().Vibrate();
  // Quit only raises a flag here: the engine can still be asked for a snapshot afterwards.
  engine.device().Quit();
  // No frame runs between the calls and this snapshot, so the values are read from the live state.
  // Vibrations are counted, hence 2 and not just true.
  g = json::parse(SnapshotText(MakeSnapshot(engine)))["game"];
  EXPECT_EQ(g["timeScale"], 0.0);
  EXPECT_EQ(g["cursorVisible"], false);
  EXPECT_EQ(g["vibrations"], 2);
  EXPECT_EQ(g["quitRequested"], true);
}

}  // namespace
