#pragma once
#include <string>

// Diagnostics of the ad networks and the facade (failed loads and the like): written
// to stderr only while switched on. Safe to call from any thread.
class AdsLog {
 public:
  static void SetEnabled(bool on);
  static void Write(const std::string& line);
};
