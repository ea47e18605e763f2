#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

// The thread of the built-in ad networks: runs jobs at their due time, in due order
// (equal times in the order posted), as an ad SDK's own thread reports loads and
// showings. Its clock is real time, or a manual clock that only moves when told to
// (tests), so every delay is exact and nothing has to sleep.
// Where there are no threads (the browser build), jobs run on the caller's thread when
// it waits for them (WaitIdle), which the frame-locked clock does every frame.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define TN_AD_WORKER_THREADLESS 1
#endif
class AdWorker {
 public:
  enum class Clock { Real, Manual };
  explicit AdWorker(Clock clock = Clock::Real);
  // Stops the thread; jobs not yet run are dropped.
  ~AdWorker();
  AdWorker(const AdWorker&) = delete;
  AdWorker& operator=(const AdWorker&) = delete;

  // Runs a job on the worker thread after this many seconds of its clock.
  void Post(double delaySeconds, std::function<void()> job);
  // Seconds of the worker's clock since it started.
  double Now() const;
  // Moves the manual clock forward; ignored on the real clock.
  void Advance(double seconds);
  // Blocks until every job that is due has run, including the due jobs they posted.
  void WaitIdle();
  // Whether the caller runs on the worker thread.
#ifdef TN_AD_WORKER_THREADLESS
  bool OnWorkerThread() const { return running_; }
#else
  bool OnWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }
#endif

 private:
  struct Job {
    double due;
    uint64_t order;
    std::function<void()> run;
  };
  struct Later {
    bool operator()(const Job& a, const Job& b) const {
      return a.due != b.due ? a.due > b.due : a.order > b.order;
    }
  };
  double NowLocked() const;
  bool IdleLocked() const;
  void Loop();

  const Clock clock_;
  const std::chrono::steady_clock::time_point start_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::priority_queue<Job, std::vector<Job>, Later> jobs_;
  double manualNow_ = 0;
  uint64_t nextOrder_ = 0;
  bool running_ = false;  // a job is running outside the lock
  bool stop_ = false;
  std::thread thread_;
};
