#include "backend/sdl/SdlAudioOutput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Resources.h"

namespace {

// SDL's dummy audio driver: a real mixer with no sound card.
class SdlAudioOutputTest : public ::testing::Test {
 protected:
  SdlAudioOutputTest() { SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy"); }
  ~SdlAudioOutputTest() override { SDL_Quit(); }
};

TEST_F(SdlAudioOutputTest, ABurstOfEffectsGetsAChannelEach) {
  tn::SdlAudioOutput audio(tn::DefaultAssetLookup());
  ASSERT_TRUE(audio.open());
  int first = audio.channelCount();
  std::vector<int> voices;
  // Looping, so none ends while the test looks.
  for (int i = 0; i < first + 8; ++i) voices.push_back(audio.Play("Sound/click1", 0.5f, true));
  EXPECT_GT(audio.channelCount(), first);
  for (int v : voices) EXPECT_TRUE(v > 0 && audio.IsPlaying(v)) << v;
  audio.Stop(voices[3]);
  EXPECT_FALSE(audio.IsPlaying(voices[3]));
  EXPECT_TRUE(audio.IsPlaying(voices[4]));
  audio.SetVolume(voices[4], 0.1f);  // no crash on a live voice, nor on a stopped one
  audio.SetVolume(voices[3], 0.1f);
  EXPECT_EQ(audio.playedCount(), first + 8);
}

// The music tracks are Ogg: streamed one at a time, a new track in place of the last.
TEST_F(SdlAudioOutputTest, LoopingOggClipsPlayAsOneMusicTrack) {
  tn::SdlAudioOutput audio(tn::DefaultAssetLookup());
  ASSERT_TRUE(audio.open());
  int first = audio.Play("Music/bg1", 0.5f, true);
  int effect = audio.Play("Sound/click1", 0.5f, true);
  ASSERT_TRUE(audio.IsPlaying(first));
  int second = audio.Play("Music/bg2", 0.5f, true);
  EXPECT_TRUE(audio.IsPlaying(second));
  EXPECT_FALSE(audio.IsPlaying(first));
  EXPECT_TRUE(audio.IsPlaying(effect));
  audio.SetAllPaused(true);
  audio.SetAllPaused(false);
  audio.Stop(second);
  EXPECT_FALSE(audio.IsPlaying(second));
  EXPECT_TRUE(audio.IsPlaying(effect));
}

// Every effect of the game decodes and plays, preloaded off the frame thread; one
// asked for while the thread is busy plays at once all the same.
TEST_F(SdlAudioOutputTest, EveryPreloadedEffectPlays) {
  tn::SdlAudioOutput audio(tn::DefaultAssetLookup());
  ASSERT_TRUE(audio.open());
  std::vector<std::string> clips;
  for (const auto& f : std::filesystem::directory_iterator(tn::Resources().root() + "/Sound"))
    if (f.path().extension() == ".ogg") clips.push_back("Sound/" + f.path().stem().string());
  ASSERT_GE(clips.size(), 30u);
  audio.Preload(clips);
  EXPECT_TRUE(audio.IsPlaying(audio.Play(clips[clips.size() / 2], 0.5f, false)));
  audio.WaitForPreload();
  for (const std::string& clip : clips) EXPECT_TRUE(audio.IsPlaying(audio.Play(clip, 0.5f, false))) << clip;
  audio.Preload({"Sound/none", clips[0]});
  EXPECT_EQ(audio.Play("Sound/none", 1, false), 0);
}

TEST_F(SdlAudioOutputTest, MissingClipPlaysNothing) {
  tn::SdlAudioOutput audio(tn::DefaultAssetLookup());
  EXPECT_EQ(audio.Play("Sound/none", 1, false), 0);
  EXPECT_FALSE(audio.IsPlaying(0));
  audio.Stop(12345);
}

}  // namespace
