/*
 * Carries jobs from any thread to the main thread through one mutex-guarded vector; the lock is
 * held while jobs are added, counted or swapped out, never while one runs.
 */
#include "ads/MainThreadQueue.h"

#include <exception>
#include <string>

#include "ads/AdsLog.h"

void MainThreadQueue::Post(std::function<void()> job) {
  if (!job) return;
  std::lock_guard<std::mutex> lock(mutex_);
  jobs_.push_back(std::move(job));
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> ready;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Running from a local list lets a job call Post without deadlocking on mutex_.
    ready.swap(jobs_);
  }
  for (auto& job : ready) {
    // One faulty report must not cost the others theirs.
    try {
      job();
    } catch (const std::exception& e) {
      AdsLog::Write(std::string("a report failed on the main thread: ") + e.what());
    } catch (...) {
      AdsLog::Write("a report failed on the main thread");
    }
  }
}

size_t MainThreadQueue::Size() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return jobs_.size();
}
