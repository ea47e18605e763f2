/*
 * Tests the shell's sound effects and background music by reading the voices that audio() records,
 * with the clip, volume, loop flag and stopped flag of each. The AudioTest constructor creates the
 * audio objects and picks up the two singletons; the tests then call them directly or switch them
 * through AudioToggles. Effects and music have separate switches. Stopped voices stay in the list,
 * so a test can check everything played so far, in order.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include <set>

#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/audio/AudioSource.h"
#include "shell/AudioToggles.h"
#include "shell/BgSoundController.h"
#include "shell/MusicManager.h"
#include "shell/ShellAudio.h"
#include "shell/SoundManager.h"

class AudioTest : public ShellFixture {
 protected:
  AudioTest() {
    // Must come first: the two singleton pointers are read right after it and kept for the whole
    // test.
    ShellAudio::CreateAudioObjects();
    sound = SoundManager::instance;
    music = MusicManager::instance;
  }
  SoundManager* sound = nullptr;
  MusicManager* music = nullptr;
};

TEST_F(AudioTest, ObjectsAreNamedAndSurviveSceneChanges) {
  ASSERT_NE(sound, nullptr);
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(sound->gameObject()->name(), "SoundManager");
  EXPECT_EQ(music->gameObject()->name(), "BGMusic");
  EXPECT_NE(sound->audioSound, nullptr);
  EXPECT_NE(music->audioMusic, nullptr);
  engine.scenes().Register("Other", [](tn::Scene&) {});
  engine.scenes().LoadScene("Other");
  // Gives the scene change time to take effect before the old pointers are compared. Objects that
  // went away with their scene would fail the checks below.
  Frames(2);
  EXPECT_EQ(SoundManager::instance, sound);
  EXPECT_EQ(MusicManager::instance, music);
  EXPECT_EQ(engine.Find("BGMusic"), music->gameObject());
}

// Calls each effect through a member function pointer, with no frame run in between, so all 23
// voices start back to back. The clip list is compared as a whole, which catches a wrong clip, a
// missing voice and an extra one alike.
TEST_F(AudioTest, EveryEffectPlaysItsClipAndOverlaps) {
  using Op = void (SoundManager::*)();
  const std::pair<Op, const char*> catalogue[] = {
      {&SoundManager::PlaySound_Click, "Sound/click2"},
      {&SoundManager::PlaySound_BlockClick, "Sound/block_click"},
      {&SoundManager::PlaySound_Wind, "Sound/sfx_wind"},
      {&SoundManager::PlaySound_BlockMoveFinish, "Sound/blockMoveFinish"},
      {&SoundManager::PlaySound_FreeBlock, "Sound/free_block"},
      {&SoundManager::PlaySound_Clear, "Sound/blockClear"},
      {&SoundManager::PlaySound_NoMoreMove, "Sound/no_more_move"},
      {&SoundManager::PlaySound_ShowBoard, "Sound/showBoard"},
      {&SoundManager::PlaySound_ShowView, "Sound/showView"},
      {&SoundManager::PlaySound_HideView, "Sound/hideView"},
      {&SoundManager::PlaySound_Popup, "Sound/sfx_popup"},
      {&SoundManager::PlaySound_GameOver, "Sound/game_over"},
      {&SoundManager::PlaySound_Win, "Sound/win"},
      {&SoundManager::PlaySound_WinStarPop, "Sound/winstarPop"},
      {&SoundManager::PlaySound_Reward, "Sound/reward"},
      {&SoundManager::PlaySound_PhaoGiay, "Sound/phaogiay"},
      {&SoundManager::PlaySound_Cash, "Sound/blockCash"},
      {&SoundManager::PlaySound_Spin, "Sound/spin"},
      {&SoundManager::PlaySound_Notification, "Sound/notification"},
      {&SoundManager::PlaySound_Voice, "Sound/voice"},
      {&SoundManager::PlaySound_Uhmm, "Sound/uhmm"},
      {&SoundManager::PlaySound_Gold, "Sound/gold"},
      {&SoundManager::PlaySound_Horeo, "Sound/horeo"},
  };
  std::vector<std::string> expected;
  SoundManager* target = sound;
  for (const auto& entry : catalogue) {
    (target->*entry.first)();
    expected.push_back(entry.second);
  }
  EXPECT_EQ(audio().Clips(), expected);
  for (auto& v : audio().voices) {
    EXPECT_FALSE(v.stopped) << v.clip << ": effects never cut each other off";
    EXPECT_FALSE(v.loop);
  }

  // Scene events reach the effects by name.
  EXPECT_EQ(sound->gameObject()->SendMessage("PlaySound_Gold"), 1);
  EXPECT_EQ(audio().voices.back().clip, "Sound/gold");
}

TEST_F(AudioTest, SoundOffSilencesEffectsUntilSwitchedBackOn) {
  // ToggleSound returns the new state, so false here means the sound was on and is now off.
  EXPECT_FALSE(AudioToggles::ToggleSound());
  sound->PlaySound_Click();
  sound->PlaySound_Win();
  sound->PlaySound_Random();
  EXPECT_TRUE(audio().voices.empty());
  EXPECT_EQ(store->values["sound"].i, 0);
  EXPECT_TRUE(AudioToggles::ToggleSound());
  sound->PlaySound_Click();
  // Exactly one clip: the three effects asked for while the sound was off are dropped, not played
  // later.
  EXPECT_EQ(audio().Clips(), std::vector<std::string>{"Sound/click2"});
}

TEST_F(AudioTest, RandomEffectPicksEvenWithSoundOff) {
  // The fixed seed makes the 60 draws repeatable, so the check that every entry of hitSound came
  // up cannot fail by chance.
  engine.random().Seed(7);
  Config::isSound = false;
  std::set<int> picked;
  for (int i = 0; i < 60; ++i) {
    // Reset to an index that no pick can give, so a call that skipped the draw would fail the
    // range check instead of passing on the previous value.
    sound->randomSound = -1;
    sound->PlaySound_Random();
    ASSERT_GE(sound->randomSound, 0);
    ASSERT_LT(sound->randomSound, static_cast<int>(sound->hitSound.size()));
    picked.insert(sound->randomSound);
  }
  EXPECT_EQ(picked.size(), sound->hitSound.size());
  EXPECT_TRUE(audio().voices.empty());
  Config::isSound = true;
  sound->PlaySound_Random();
  EXPECT_EQ(audio().voices.back().clip, sound->hitSound[static_cast<size_t>(sound->randomSound)]);
}

TEST_F(AudioTest, MusicPicksItsTrackOnceAndRestartsIt) {
  Config::SetMusic(false);
  music->PlayMusicBG();
  EXPECT_TRUE(audio().voices.empty()) << "music off: nothing plays";
  EXPECT_TRUE(music->audioMusic->clip.empty()) << "and no track is chosen yet";

  EXPECT_TRUE(AudioToggles::ToggleMusic());
  ASSERT_EQ(audio().voices.size(), 1u);
  // The first start chooses the track. It is remembered here because later restarts must reuse it
  // rather than draw again.
  std::string track = audio().voices[0].clip;
  EXPECT_TRUE(audio().voices[0].loop);
  EXPECT_NE(std::find(music->listBgMusic.begin(), music->listBgMusic.end(), track), music->listBgMusic.end());

  for (int i = 0; i < 8; ++i) {
    EXPECT_FALSE(AudioToggles::ToggleMusic());
    EXPECT_TRUE(AudioToggles::ToggleMusic());
  }
  // All voices but the last must be stopped, so two music tracks never sound together. Writing i +
  // 1 < size() avoids the unsigned wrap that size() - 1 would have on an empty list.
  for (size_t i = 0; i + 1 < audio().voices.size(); ++i) EXPECT_TRUE(audio().voices[i].stopped);
  for (auto& v : audio().voices) EXPECT_EQ(v.clip, track) << "the same track every time";
  EXPECT_EQ(store->values["music"].i, 1);
}

TEST_F(AudioTest, SecondBackgroundControllerRemovesItself) {
  BgSoundController* first = BgSoundController::Instance();
  ASSERT_NE(first, nullptr);
  tn::GameObject* again = Make("BGMusic");
  again->AddComponent<BgSoundController>();
  // The duplicate is counted only after a frame has run, which gives its removal time to finish.
  Frames(1);
  EXPECT_EQ(BgSoundController::Instance(), first);
  int named = 0;
  for (auto* o : engine.AllObjects())
    if (o->name() == "BGMusic") ++named;
  // Counting by name shows that the whole second object went away, not just its controller.
  EXPECT_EQ(named, 1);
}

TEST_F(AudioTest, SourceVolumeReachesPlayingVoices) {
  tn::AudioSource* src = music->audioMusic;
  music->PlayMusicBG();
  // The one-shot has its own scale of 0.5, which must outlast the later volume change: 0.5 * 0.4 =
  // 0.2, while the music voice gets the plain 0.4.
  src->PlayOneShot("Sound/gold", 0.5f);
  src->SetVolume(0.4f);
  EXPECT_FLOAT_EQ(audio().voices[0].volume, 0.4f);
  EXPECT_FLOAT_EQ(audio().voices[1].volume, 0.2f);
  src->Stop();
  EXPECT_TRUE(audio().voices[0].stopped);
  EXPECT_TRUE(audio().voices[1].stopped);
}

TEST_F(AudioTest, EveryAssignedClipIsAnAsset) {
  std::vector<std::string> clips = sound->hitSound;
  // The fields are listed by hand, so a new clip field is checked only once it is added here. The
  // effect and music lists are taken whole.
  for (const std::string* c : {&sound->click1, &sound->click2, &sound->click3, &sound->block_click,
                               &sound->blockMoveFinish, &sound->blockCash, &sound->blockClear, &sound->voice,
                               &sound->free_block, &sound->game_over, &sound->gold, &sound->horeo,
                               &sound->no_more_move, &sound->phaogiay, &sound->sfx_popup, &sound->sfx_wind,
                               &sound->showBoard, &sound->win, &sound->showView, &sound->hideView,
                               &sound->winstarPop, &sound->notification, &sound->reward, &sound->spin,
                               &sound->uhmm})
    clips.push_back(*c);
  clips.insert(clips.end(), music->listBgMusic.begin(), music->listBgMusic.end());
  for (const auto& c : clips) EXPECT_TRUE(engine.resources().FindFile(c).has_value()) << c;
}
