#pragma once
#include <functional>
#include <mutex>
#include <vector>

// Work handed from the ad networks' threads to the engine's main thread. Any thread
// may post; the main thread drains it once a frame.
class MainThreadQueue {
 public:
  // Queues a job for the main thread. Safe from any thread.
  void Post(std::function<void()> job);
  // Runs the jobs queued before this call, in the order they were posted. Jobs they
  // post wait for the next drain. Main thread only.
  void Drain();
  // Jobs waiting to run.
  size_t Size() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> jobs_;
};
