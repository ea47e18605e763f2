#pragma once
#include <map>
#include <memory>

#include "platform/ResetRegistry.h"
#include "platform/prefs/PreferenceStore.h"
#include "shell/Config.h"
#include "shell/GameManager1.h"
#include "shell/SettingKwUIButton.h"
#include "shell/TimeStamps.h"
#include "support/EngineFixture.h"

// An audio output that remembers every voice: clip, volume, loop, stopped.
class RecordingAudio : public tn::AudioOutput {
 public:
  struct Voice {
    std::string clip;
    float volume;
    bool loop;
    bool stopped = false;
  };
  int Play(const std::string& clip, float volume, bool loop) override {
    voices.push_back({clip, volume, loop});
    return static_cast<int>(voices.size());
  }
  void Stop(int v) override {
    if (v >= 1 && v <= static_cast<int>(voices.size())) voices[static_cast<size_t>(v - 1)].stopped = true;
  }
  void SetVolume(int v, float volume) override {
    if (v >= 1 && v <= static_cast<int>(voices.size())) voices[static_cast<size_t>(v - 1)].volume = volume;
  }
  bool IsPlaying(int v) const override {
    return v >= 1 && v <= static_cast<int>(voices.size()) && !voices[static_cast<size_t>(v - 1)].stopped;
  }
  std::vector<std::string> Clips() const {
    std::vector<std::string> out;
    for (auto& v : voices) out.push_back(v.clip);
    return out;
  }
  std::vector<Voice> voices;
};

// The headless backend with a recording audio output.
class RecordingBackend : public tn::HeadlessBackend {
 public:
  tn::AudioOutput& audio() override { return recorder; }
  RecordingAudio recorder;
};

// A store kept in a map, with a count of flushes, so tests can see every write.
class CountingStore : public tn::PreferenceStore {
 public:
  struct Value {
    Type type;
    int i = 0;
    float f = 0;
    std::string s;
  };
  int GetInt(const std::string& k, int def) override {
    auto it = values.find(k);
    return it != values.end() && it->second.type == Type::Int ? it->second.i : def;
  }
  float GetFloat(const std::string& k, float def) override {
    auto it = values.find(k);
    return it != values.end() && it->second.type == Type::Float ? it->second.f : def;
  }
  std::string GetString(const std::string& k, const std::string& def) override {
    auto it = values.find(k);
    return it != values.end() && it->second.type == Type::String ? it->second.s : def;
  }
  void SetInt(const std::string& k, int v) override {
    values[k] = {Type::Int, v, 0, ""};
    ++writes;
  }
  void SetFloat(const std::string& k, float v) override {
    values[k] = {Type::Float, 0, v, ""};
    ++writes;
  }
  void SetString(const std::string& k, const std::string& v) override {
    values[k] = {Type::String, 0, 0, v};
    ++writes;
  }
  bool HasKey(const std::string& k) override { return values.count(k) != 0; }
  void DeleteKey(const std::string& k) override { values.erase(k); }
  void DeleteAll() override { values.clear(); }
  void Save() override { saves = writes; }
  std::vector<Entry> List() override { return {}; }
  // Whether every write so far was followed by a flush.
  bool AllFlushed() const { return saves == writes; }

  std::map<std::string, Value> values;
  int writes = 0;
  int saves = 0;
};

// An engine with a fresh store and the shell's static state at its start values.
class ShellFixture : public ::testing::Test {
 protected:
  ShellFixture() : engine(backend) {
    engine.scenes().Register("Test", [](tn::Scene&) {});
    engine.scenes().LoadScene("Test");
    engine.Frame();
    auto s = std::make_unique<CountingStore>();
    store = s.get();
    engine.SetPrefs(std::move(s));
    tn::ResetRegistry::ResetAll();
  }
  ~ShellFixture() override { TimeStamps::SetNowForTest(std::nullopt); }

  // What boot loads from the store, as after a restart of the process.
  void Reload() {
    Config::ResetState();
    Config::LoadProgress();
  }

  tn::GameObject* Make(const std::string& name, tn::GameObject* parent = nullptr) {
    return tn::GameObject::Create(name, parent);
  }
  void Frames(int n) { engine.RunFrames(n); }
  void Seconds(double s) { engine.RunSeconds(s); }
  RecordingAudio& audio() { return backend.recorder; }

  RecordingBackend backend;
  tn::Engine engine;
  CountingStore* store = nullptr;
};
