/*
 * Prints prefixed lines to stderr under a mutex; the atomic switch, off at start, is checked
 * before locking.
 */
#include "ads/AdsLog.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace {
std::atomic<bool> g_enabled{false};
std::mutex g_mutex;
}  // namespace

void AdsLog::SetEnabled(bool on) { g_enabled = on; }

void AdsLog::Write(const std::string& line) {
  if (!g_enabled) return;
  std::lock_guard<std::mutex> lock(g_mutex);
  std::fprintf(stderr, "tilenest ads: %s\n", line.c_str());
}
