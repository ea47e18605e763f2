#pragma once
#include <memory>

#include "platform/prefs/PreferenceStore.h"

// The browser's store: the preference store on a file in the page's memory, copied to
// the browser's storage (IndexedDB) by the page. It passes every call through and
// remembers that something was written, so the frame loop asks for one copy after any
// frame that wrote. A store that only reads (another tab owns the progress) is never
// copied back, so it cannot overwrite what the owner saves.
class SyncedStore : public tn::PreferenceStore {
 public:
  SyncedStore(std::unique_ptr<tn::PreferenceStore> inner, bool owner) : inner_(std::move(inner)), owner_(owner) {}

  int GetInt(const std::string& key, int def) override { return inner_->GetInt(key, def); }
  float GetFloat(const std::string& key, float def) override { return inner_->GetFloat(key, def); }
  std::string GetString(const std::string& key, const std::string& def) override {
    return inner_->GetString(key, def);
  }
  void SetInt(const std::string& key, int value) override { Wrote(), inner_->SetInt(key, value); }
  void SetFloat(const std::string& key, float value) override { Wrote(), inner_->SetFloat(key, value); }
  void SetString(const std::string& key, const std::string& value) override {
    Wrote(), inner_->SetString(key, value);
  }
  bool HasKey(const std::string& key) override { return inner_->HasKey(key); }
  void DeleteKey(const std::string& key) override { Wrote(), inner_->DeleteKey(key); }
  void DeleteAll() override { Wrote(), inner_->DeleteAll(); }
  void Save() override { inner_->Save(); }
  std::vector<Entry> List() override { return inner_->List(); }
  bool WritesLost() const override { return inner_->WritesLost(); }
  void HoldCommits(bool hold) override { inner_->HoldCommits(hold); }
  bool Commit() override { return inner_->Commit(); }
  std::string SaveProblem() const override { return inner_->SaveProblem(); }

  // Whether this tab owns the progress and copies it to the browser's storage.
  bool owner() const { return owner_; }
  // True once after writes since the last call (always false for a reading tab).
  bool TakeDirty() {
    bool d = dirty_ && owner_;
    dirty_ = false;
    return d;
  }

 private:
  void Wrote() { dirty_ = true; }
  std::unique_ptr<tn::PreferenceStore> inner_;
  bool owner_;
  bool dirty_ = false;
};
