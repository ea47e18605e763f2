/*
 * Builds views, buttons and an animator on the headless engine, advances it in frames or seconds,
 * and checks which callbacks fired, in what order and how late. Handlers append names to a list in
 * the fixture, so one comparison covers both the presence and the order of events. Buttons share
 * the static flag isClickAvaiable, which a click can close for all of them; the shell fixture
 * resets it before each test. KitTest calls the methods directly, while KitPointerTest presses at
 * screen points so that the canvas and the platform button take part.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "shell/KwUIButton.h"
#include "shell/KwUIView.h"
#include "shell/SettingKwUIButton.h"
#include "shell/ShellAudio.h"
#include "shell/UIAnimationPresets.h"
#include "shell/UIAnimator.h"

namespace {

using Kind = KwUIButtonBehavior::AnimationType;

// An animation with one scale part of this length.
UIAnimationData ScaleFor(UIAnimationType type, float duration, float delay = 0) {
  // Scale is the one part enabled here, so the length of a show or hide built from this data is
  // known from its arguments.
  UIAnimationData d;
  d.Animation.animationType = type;
  d.Animation.scale.enabled = true;
  d.Animation.scale.from = {0.5f, 0.5f};
  d.Animation.scale.to = {1, 1};
  d.Animation.scale.duration = duration;
  d.Animation.scale.startDelay = delay;
  return d;
}

// The factories subscribe their handlers before running a frame, and most tests compare the whole
// list without clearing it, so creating a view or button must not record an event by itself.
class KitTest : public ShellFixture {
 protected:
  // Real time keeps running when the time scale is zero, which makes it the right clock for
  // sequences that ignore the game clock.
  double Now() { return engine.time().realtimeSinceStartup(); }

  // Returns an active view after one frame. The two flags decide whether a show or hide plays its
  // behaviour or takes effect at once; the handlers are attached either way, so an unwanted event
  // is noticed too.
  KwUIView* MakeView(bool show, bool hide, float duration = 0.5f) {
    tn::GameObject* o = Make("View");
    o->transform().rect();
    auto* v = o->AddComponent<KwUIView>();
    v->UseShowBehavior = show;
    v->UseHideBehavior = hide;
    v->ShowBehavior.uIAnimationData = ScaleFor(UIAnimationType::Show, duration);
    v->HideBehavior.uIAnimationData = ScaleFor(UIAnimationType::Hide, duration);
    v->ShowBehavior.onCallback_Start.Subscribe([this] { events.push_back("show start"); });
    v->ShowBehavior.onCallback_Completed.Subscribe([this] { events.push_back("show done"); });
    v->HideBehavior.onCallback_Start.Subscribe([this] { events.push_back("hide start"); });
    v->HideBehavior.onCallback_Completed.Subscribe([this] { events.push_back("hide done"); });
    Frames(1);
    return v;
  }

  // The button's click action stands for whatever a screen would do; it adds the name and "done",
  // so tests can tell several buttons apart in one list.
  KwUIButton* MakeButton(const std::string& name, Kind kind = Kind::Punch, float duration = 0.2f) {
    tn::GameObject* o = Make(name);
    o->transform().rect();
    auto* b = o->AddComponent<KwUIButton>();
    b->UseOnPointerClick = true;
    b->OnPointerClick_KwUIButtonBehavior.ButtonAnimationType = kind;
    b->OnPointerClick_KwUIButtonBehavior.uiAnimationData = UIAnimationPresets::ButtonPunch();
    // Must follow the preset assignment, which replaces the whole animation data and would
    // otherwise bring back the preset's own length.
    b->OnPointerClick_KwUIButtonBehavior.uiAnimationData.Animation.scale.duration = duration;
    // The name is captured by copy because the handler runs frames later, when the reference
    // parameter may no longer be valid.
    b->OnPointerClickCallBack_Completed.Subscribe([this, name] { events.push_back(name + " done"); });
    Frames(1);
    return b;
  }

  std::vector<std::string> events;
};

// The states are read right after each call with no frame in between, so both changes must happen
// inside the call. The second that follows gives a late event the chance to show up.
TEST_F(KitTest, ViewsWithoutBehavioursShowAndHideAtOnceWithoutEvents) {
  KwUIView* v = MakeView(false, false);
  v->HideView();
  EXPECT_FALSE(v->gameObject()->activeSelf());
  EXPECT_TRUE(v->IsHidden());
  v->ShowView();
  EXPECT_TRUE(v->gameObject()->activeSelf());
  EXPECT_TRUE(v->IsVisible());
  Seconds(1);
  EXPECT_TRUE(events.empty());
}

// With a length of 0.5 the expected end is 0.5 + 0.1 = 0.6 seconds. The upper limit allows two and
// a half frames at 60 per second, about 0.642 seconds, because completion can only be noticed on a
// frame.
TEST_F(KitTest, ShowCompletesJustAfterItsLengthPlusATenthOfASecond) {
  KwUIView* v = MakeView(true, true, 0.5f);
  // Hides the object without HideView, so the show starts from an inactive view and no hide event
  // enters the list.
  v->gameObject()->SetActive(false);
  double start = Now();
  v->ShowView();
  EXPECT_TRUE(v->IsShowing());
  UIAnimator* a = v->gameObject()->GetComponent<UIAnimator>();
  ASSERT_NE(a, nullptr);
  EXPECT_FLOAT_EQ(a->scale().x, 0.5f) << "the entry starts from its first value";
  while (events.size() < 2 && Now() - start < 2) engine.Frame();
  // The loop stops at the second event or after two seconds, so a show that never completes fails
  // here instead of hanging the test.
  ASSERT_EQ(events, (std::vector<std::string>{"show start", "show done"}));
  double took = Now() - start;
  EXPECT_GT(took, 0.6);
  EXPECT_LT(took, 0.6 + 2.5 / 60);
  EXPECT_TRUE(v->IsVisible());
  // The handle must be empty once the sequence is over, since a leftover one would suggest a show
  // still in progress.
  EXPECT_FALSE(v->m_showCoroutine);
  EXPECT_FLOAT_EQ(a->scale().x, 1.0f);
}

TEST_F(KitTest, HideCompletesAfterItsLengthWhileTheViewIsStillActive) {
  KwUIView* v = MakeView(true, true, 0.5f);
  bool activeInHandler = false;
  // Reads the active flag from inside the completion handler, which proves that handlers run
  // before the view deactivates its object. Code reacting to a finished hide can rely on that
  // order.
  v->HideBehavior.onCallback_Completed.Subscribe([&] { activeInHandler = v->gameObject()->activeSelf(); });
  double start = Now();
  v->HideView();
  EXPECT_TRUE(v->IsHiding());
  while (v->gameObject()->activeSelf() && Now() - start < 2) engine.Frame();
  double took = Now() - start;
  EXPECT_GT(took, 0.5);
  EXPECT_LT(took, 0.5 + 2.5 / 60);
  EXPECT_TRUE(activeInHandler);
  EXPECT_EQ(events, (std::vector<std::string>{"hide start", "hide done"}));
  EXPECT_TRUE(v->IsHidden());
}

// The second call comes three frames, about 0.05 seconds, into a 0.3 second show. Restarting the
// sequence would add another "show start" to the list.
TEST_F(KitTest, ShowTwiceRunsOneSequence) {
  KwUIView* v = MakeView(true, false, 0.3f);
  v->ShowView();
  Frames(3);
  v->ShowView();
  Seconds(1);
  EXPECT_EQ(events, (std::vector<std::string>{"show start", "show done"}));
}

// With the time scale at zero a wait on game time would never end, and the view would stay active
// past its 0.5 seconds.
TEST_F(KitTest, SequencesRunOnRealTime) {
  KwUIView* v = MakeView(true, true, 0.5f);
  engine.time().SetTimeScale(0);
  v->HideView();
  Seconds(0.6);
  EXPECT_FALSE(v->gameObject()->activeSelf());
  engine.time().SetTimeScale(1);
}

// Deactivation ends the running show, and IsShowing must say so at once. If the state stayed at
// showing, the next ShowView would be taken for a repeat and ignored.
TEST_F(KitTest, DeactivatedMidShowCanShowAgain) {
  KwUIView* v = MakeView(true, false, 0.5f);
  v->ShowView();
  Frames(2);
  v->gameObject()->SetActive(false);
  EXPECT_FALSE(v->IsShowing());
  // Drops the "show start" of the interrupted run, so the final comparison sees the second show
  // alone.
  events.clear();
  v->ShowView();
  Seconds(1);
  EXPECT_EQ(events, (std::vector<std::string>{"show start", "show done"}));
}

TEST_F(KitTest, HideWithoutAnimatedPartsStillHides) {
  KwUIView* v = MakeView(true, true);
  // Clears Animation while uIAnimationData still holds half a second of scale. The hide is
  // nevertheless over within two frames, so it runs by Animation, and having no enabled part must
  // not leave it waiting.
  v->HideBehavior.Animation = UIAnimation{};
  v->HideView();
  Frames(2);
  EXPECT_FALSE(v->gameObject()->activeSelf());
  EXPECT_EQ(events, (std::vector<std::string>{"hide start", "hide done"}));
}

// A click sets two locks: the button's own interactable flag and the gate shared by all buttons.
// Both open again when the click's length is over.
TEST_F(KitTest, ClickBlocksItselfAndEveryOtherButtonForItsLength) {
  KwUIButton* a = MakeButton("a", Kind::Punch, 0.2f);
  KwUIButton* b = MakeButton("b", Kind::Punch, 0.2f);
  a->OnPointerClick();
  EXPECT_FALSE(a->Interactable());
  EXPECT_FALSE(SettingKwUIButton::isClickAvaiable);
  a->OnPointerClick();
  // Button b is still interactable, so the shared gate alone turns this click away. Refused clicks
  // are dropped, not queued, as the later list with a single "a done" shows.
  b->OnPointerClick();
  EXPECT_TRUE(b->Interactable());
  Seconds(0.15);
  EXPECT_TRUE(events.empty()) << "the action waits for the animation";
  // Brings the total to 0.25 seconds, past the length of 0.2; the check before it was made at
  // 0.15.
  Seconds(0.1);
  EXPECT_EQ(events, std::vector<std::string>{"a done"});
  EXPECT_TRUE(SettingKwUIButton::isClickAvaiable);
  EXPECT_TRUE(a->Interactable());
  b->OnPointerClick();
  Seconds(0.3);
  EXPECT_EQ(events, (std::vector<std::string>{"a done", "b done"}));
}

// AllowMultipleClicks keeps the button interactable and clearing BlockAllButtonClicks keeps the
// gate open. The second click comes two frames into the first, and each must still deliver its own
// completion.
TEST_F(KitTest, MultipleClicksAndAnOpenGateWhenAllowed) {
  KwUIButton* a = MakeButton("a", Kind::Punch, 0.2f);
  a->AllowMultipleClicks = true;
  a->BlockAllButtonClicks = false;
  a->OnPointerClick();
  Frames(2);
  a->OnPointerClick();
  EXPECT_TRUE(SettingKwUIButton::isClickAvaiable);
  EXPECT_TRUE(a->Interactable());
  Seconds(0.5);
  EXPECT_EQ(events, (std::vector<std::string>{"a done", "a done"}));
}

// Each click fails one condition: first the use flag is off, then the button is disabled. A
// refused click must also leave the gate open, or it would block the other buttons for nothing.
TEST_F(KitTest, ButtonsIgnoreClicksUnlessEnabledAndInteractable) {
  KwUIButton* a = MakeButton("a");
  a->UseOnPointerClick = false;
  a->OnPointerClick();
  a->UseOnPointerClick = true;
  a->DisableButton();
  a->OnPointerClick();
  Seconds(0.5);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(SettingKwUIButton::isClickAvaiable);
}

// This kind starts no part on the UIAnimator, so there is no length to wait for. The completion
// arrives within one frame even though a punch length is set in the data.
TEST_F(KitTest, AnimatorKindCompletesAtOnceWithoutHoldingTheGate) {
  KwUIButton* a = MakeButton("a", Kind::Animator);
  a->OnPointerClick();
  Frames(1);
  EXPECT_EQ(events, std::vector<std::string>{"a done"});
  EXPECT_TRUE(SettingKwUIButton::isClickAvaiable);
  EXPECT_TRUE(a->Interactable());
  EXPECT_EQ(a->gameObject()->GetComponent<UIAnimator>()->RunningCount(), 0);
}

// The completion belongs to the button and ends with it, but the gate is shared, so its reopening
// must outlive the button. Otherwise closing a panel in mid-click would leave every other button
// dead.
TEST_F(KitTest, DeactivationCancelsTheClickButTheGateStillReopens) {
  KwUIButton* a = MakeButton("a", Kind::Punch, 0.3f);
  a->OnPointerClick();
  Frames(3);
  UIAnimator* anim = a->gameObject()->GetComponent<UIAnimator>();
  EXPECT_NE(anim->scale().x, 1.0f) << "the punch is under way";
  a->gameObject()->SetActive(false);
  EXPECT_TRUE(a->Interactable());
  EXPECT_FALSE(a->m_disableButtonCoroutine);
  // Deactivation also puts the scale back to its start value, so a button shown again does not
  // keep the size of a half-finished punch.
  EXPECT_FLOAT_EQ(anim->scale().x, 1.0f);
  EXPECT_FALSE(SettingKwUIButton::isClickAvaiable);
  // Destroying the object goes further than deactivating it: nothing on the button is left to
  // reopen the gate.
  tn::GameObject::Destroy(a->gameObject());
  Seconds(0.5);
  EXPECT_TRUE(SettingKwUIButton::isClickAvaiable) << "the gate does not depend on the button";
  EXPECT_TRUE(events.empty()) << "the pending completion ended with the deactivation";
}

// The completion and the gate both wait on real time, so buttons on a pause screen keep working
// while the game stands still.
TEST_F(KitTest, ButtonWaitsIgnoreAPausedGameClock) {
  KwUIButton* a = MakeButton("a", Kind::Punch, 0.2f);
  engine.time().SetTimeScale(0);
  a->OnPointerClick();
  Seconds(0.3);
  EXPECT_EQ(events, std::vector<std::string>{"a done"});
  EXPECT_TRUE(SettingKwUIButton::isClickAvaiable);
  engine.time().SetTimeScale(1);
}

TEST_F(KitTest, ClickSoundFollowsTheSoundSetting) {
  ShellAudio::CreateAudioObjects();
  // The Animator kind finishes within a frame, so the second click is not refused and a missing
  // sound can be due to the setting alone.
  KwUIButton* a = MakeButton("a", Kind::Animator);
  a->OnPointerClick();
  Frames(1);
  EXPECT_EQ(audio().Clips(), std::vector<std::string>{"Sound/click2"});
  Config::SetSound(false);
  a->OnPointerClick();
  Frames(1);
  // The count stays at one voice while both clicks complete: the setting mutes the sound and does
  // not touch the action.
  EXPECT_EQ(audio().voices.size(), 1u);
  EXPECT_EQ(events.size(), 2u);
}

// The first down and up come with both flags off and must leave no trace. No frame runs in the
// test, so the callbacks fire inside the calls.
TEST_F(KitTest, PointerDownAndUpFireOnlyWhenUsed) {
  KwUIButton* a = MakeButton("a");
  a->OnPointerDownCallBack.Subscribe([this] { events.push_back("down"); });
  a->OnPointerUpCallBack.Subscribe([this] { events.push_back("up"); });
  a->OnPointerDown();
  a->OnPointerUp();
  a->UseOnPointerDown = a->UseOnPointerUp = true;
  a->OnPointerDown();
  a->OnPointerUp();
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

// The facility on its own: every mode ends where it should, relative to the start.
TEST_F(KitTest, AnimationModesEndRelativeToTheStartValues) {
  // The start values differ from zero on purpose, so an animation that ended at absolute values
  // instead of offsets would be caught.
  tn::GameObject* o = Make("Panel");
  o->transform().rect().anchoredPosition = {100, 50};
  o->transform().SetLocalRotation(10);
  UIAnimator* a = UIAnimator::Of(o);

  UIAnimation show;
  show.animationType = UIAnimationType::Show;
  show.move = {true, {0, -300}, {0, 0}, tn::Ease::OutBack, 0.1f, 0.3f};
  show.rotate = {true, 90, 0, tn::Ease::Linear, 0, 0.2f};
  a->PlayMove(show);
  a->PlayRotate(show);
  // The from offset is added to the start position, (100, 50) + (0, -300), and it applies at once,
  // although the move itself waits 0.1 seconds.
  EXPECT_EQ(a->position(), (tn::Vec2{100, -250}));
  Seconds(0.5);
  EXPECT_EQ(a->position(), (tn::Vec2{100, 50}));
  EXPECT_FLOAT_EQ(a->rotation(), 10);

  UIAnimation punch;
  punch.animationType = UIAnimationType::Punch;
  // For a punch the second value is the size of the swing: the scale rises from 1 towards 1.2 and
  // returns to 1.
  punch.scale = {true, {0, 0}, {0.2f, 0.2f}, tn::Ease::Linear, 0, 0.3f};
  a->PlayScale(punch);
  float widest = 1;
  // The peak lies somewhere inside the animation, so each frame is sampled. Thirty frames are half
  // a second, enough to outlast the 0.3 second punch.
  for (int i = 0; i < 30; ++i) {
    engine.Frame();
    widest = std::max(widest, a->scale().x);
  }
  EXPECT_GT(widest, 1.1f);
  EXPECT_FLOAT_EQ(a->scale().x, 1);

  UIAnimation state;
  // State animations stay where they end. The move adds its offset, 100 + 20 = 120, while the fade
  // ends at opacity 0.5 itself; ResetToStartValues then undoes both.
  state.animationType = UIAnimationType::State;
  state.fade = {true, 0, 0.5f, tn::Ease::Linear, 0, 0.2f};
  state.move = {true, {}, {20, 0}, tn::Ease::Linear, 0, 0.2f};
  a->PlayFade(state);
  a->PlayMove(state);
  Seconds(0.1);
  EXPECT_GT(a->opacity(), 0.5f);
  a->StopAll(UIAnimationType::Show, true);
  EXPECT_GT(a->RunningCount(), 0) << "only the named kind stops";
  Seconds(0.2);
  EXPECT_FLOAT_EQ(a->opacity(), 0.5f);
  EXPECT_EQ(a->position(), (tn::Vec2{120, 50}));
  a->ResetToStartValues();
  EXPECT_EQ(a->position(), (tn::Vec2{100, 50}));
  EXPECT_FLOAT_EQ(a->opacity(), 1);
}

// The total is the latest end among enabled parts, here max(0.2 + 0.3, 0.1 + 0.1) = 0.5, and the
// start delay is the smallest one, 0.1. Counting the disabled scale would give 5 and 0 instead.
TEST(UIAnimationTest, DerivedValues) {
  UIAnimation a;
  EXPECT_FALSE(a.enabled());
  EXPECT_EQ(a.TotalDuration(), 0);
  EXPECT_EQ(a.StartDelay(), 0);
  a.move = {true, {}, {}, tn::Ease::Linear, 0.2f, 0.3f};
  a.fade = {true, 0, 1, tn::Ease::Linear, 0.1f, 0.1f};
  a.scale.startDelay = 0.0f;  // disabled parts do not count
  a.scale.duration = 5;
  EXPECT_TRUE(a.enabled());
  EXPECT_FLOAT_EQ(a.TotalDuration(), 0.5f);
  EXPECT_FLOAT_EQ(a.StartDelay(), 0.1f);
}

}  // namespace


namespace {

// Kit buttons on a real canvas, pressed through the pointer.
class KitPointerTest : public ShellFixture {
 protected:
  // One button sits inside the panel and the other directly on the canvas, so hiding the panel
  // leaves a button that can still be tapped. The closing frame lets the new objects take part
  // before the first press.
  KitPointerTest() {
    canvas = Make("Canvas");
    canvas->transform().rect();
    canvas->AddComponent<tn::Canvas>();
    canvas->AddComponent<tn::CanvasScaler>();
    panel = Make("Panel", canvas);
    panel->transform().rect().sizeDelta = {1080, 1920};
    ok = MakeButton(panel, "Ok", {0, 0});
    other = MakeButton(canvas, "Other", {0, -400});
    ShellAudio::CreateAudioObjects();
    Frames(1);
  }
  KwUIButton* MakeButton(tn::GameObject* parent, const std::string& name, tn::Vec2 pos) {
    tn::GameObject* o = Make(name, parent);
    o->transform().rect().anchoredPosition = pos;
    o->transform().rect().sizeDelta = {300, 150};
    o->AddComponent<tn::Image>();
    o->AddComponent<tn::Button>()->transition = tn::Transition::None;
    auto* b = o->AddComponent<KwUIButton>();
    b->UseOnPointerClick = true;
    b->OnPointerClick_KwUIButtonBehavior.uiAnimationData = UIAnimationPresets::ButtonPunch();
    b->OnPointerClickCallBack_Completed.Subscribe([this, name] { done.push_back(name); });
    return b;
  }
  // Press and release get a frame each, so the engine handles them as two separate pointer
  // changes.
  void Tap(tn::Vec2 p) {
    backend.Press(p);
    Frames(1);
    backend.Release(p);
    Frames(1);
  }
  // The middle of a 1080 by 1920 screen. Screen y grows downwards and anchored y upwards, so the
  // button anchored at -400 is found at 960 + 400 = 1360.
  static constexpr tn::Vec2 kOk{540, 960};
  static constexpr tn::Vec2 kOther{540, 1360};

  tn::GameObject* canvas;
  tn::GameObject* panel;
  KwUIButton* ok;
  KwUIButton* other;
  std::vector<std::string> done;
};

// The two taps during the click are lost for good: they add neither a completion nor a second
// click sound. The other button works once the gate has reopened.
TEST_F(KitPointerTest, TapRunsTheActionAfterTheClickAndBlocksOtherTaps) {
  Tap(kOk);
  EXPECT_TRUE(done.empty());
  EXPECT_FALSE(ok->Interactable());
  EXPECT_FALSE(ok->gameObject()->GetComponent<tn::Button>()->interactable) << "the platform button holds the flag";
  Tap(kOk);
  Tap(kOther);
  Seconds(0.3);
  EXPECT_EQ(done, std::vector<std::string>{"Ok"});
  EXPECT_EQ(audio().Clips(), std::vector<std::string>{"Sound/click2"});
  Tap(kOther);
  Seconds(0.3);
  EXPECT_EQ(done, (std::vector<std::string>{"Ok", "Other"}));
}

TEST_F(KitPointerTest, GateReopensWhenTheClickedButtonsPanelCloses) {
  // A close button whose click hides its own panel at once.
  ok->OnPointerClickCallBack_Start.Subscribe([this] { panel->SetActive(false); });
  Tap(kOk);
  EXPECT_FALSE(SettingKwUIButton::isClickAvaiable);
  Seconds(0.3);
  EXPECT_TRUE(SettingKwUIButton::isClickAvaiable);
  EXPECT_TRUE(done.empty()) << "a deactivated button fires no completion";
  // Shows that the gate is usable and not just set: the button outside the closed panel completes
  // a normal click.
  Tap(kOther);
  Seconds(0.3);
  EXPECT_EQ(done, std::vector<std::string>{"Other"});
  panel->SetActive(true);
  EXPECT_TRUE(ok->Interactable()) << "reopened panels offer their buttons again";
}

TEST_F(KitPointerTest, SoundOffSilencesKitClicks) {
  Config::SetSound(false);
  Tap(kOk);
  Seconds(0.3);
  EXPECT_EQ(done, std::vector<std::string>{"Ok"});
  EXPECT_TRUE(audio().voices.empty());
}

}  // namespace

namespace {

// A popup panel on the canvas fades in with its preset and out again.
TEST_F(KitPointerTest, PopupFadesThroughItsCanvasGroup) {
  // The view goes on the panel, not on the button, so the button's drawn alpha shows whether the
  // fade reaches the children.
  auto* view = panel->AddComponent<KwUIView>();
  view->UseShowBehavior = view->UseHideBehavior = true;
  view->ShowBehavior.uIAnimationData = UIAnimationPresets::PopupShow();
  view->HideBehavior.uIAnimationData = UIAnimationPresets::PopupHide();
  Frames(1);
  // Gives the alpha of the first item drawn for the button in the latest frame, or 0 when the
  // button is not drawn.
  auto okAlpha = [this] {
    for (const tn::DrawItem& it : engine.drawList().items)
      if (it.source == ok->gameObject()) return it.color.a;
    return 0.0f;
  };
  view->ShowView();
  Frames(1);
  EXPECT_LT(okAlpha(), 0.3f) << "the popup starts nearly transparent";
  EXPECT_LT(panel->transform().localScale().x, 0.8f);
  Seconds(0.5);
  EXPECT_TRUE(view->IsVisible());
  EXPECT_FLOAT_EQ(okAlpha(), 1.0f);
  EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1.0f);
  view->HideView();
  Seconds(0.15);
  EXPECT_LT(okAlpha(), 0.8f);
  Seconds(0.2);
  EXPECT_FALSE(panel->activeSelf());
  // The hide left the panel faded out, so a show that did not restore the opacity would bring back
  // an invisible popup.
  view->ShowView();
  Seconds(0.5);
  EXPECT_FLOAT_EQ(okAlpha(), 1.0f) << "a reopened popup is whole again";
}

}  // namespace
