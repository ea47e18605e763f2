#include "backend/sdl/SdlAudioOutput.h"

#include <SDL.h>
#include <gtest/gtest.h>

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

TEST_F(SdlAudioOutputTest, MissingClipPlaysNothing) {
  tn::SdlAudioOutput audio(tn::DefaultAssetLookup());
  EXPECT_EQ(audio.Play("Sound/none", 1, false), 0);
  EXPECT_FALSE(audio.IsPlaying(0));
  audio.Stop(12345);
}

}  // namespace
