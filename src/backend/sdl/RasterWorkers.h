#pragma once
#include <SDL.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tn {

// Rasterises SVG pictures on threads of its own, so the frame thread only turns
// finished pixels into textures (which must happen on the renderer's thread). Jobs a
// frame cannot do without go before those that only sharpen a picture.
class RasterWorkers {
 public:
  using Clock = std::chrono::steady_clock;

  // One picture at w × h with a tint multiplied in (0xffffffff: none).
  struct Job {
    std::string file;
    int w = 0, h = 0;
    uint32_t tint = 0xffffffff;
    // Set by the worker before done: the pixels (null when rasterising failed), owned
    // by the job until taken, and whether every pixel is opaque.
    SDL_Surface* out = nullptr;
    bool opaque = false;
    std::string error;  // why out is null
    std::atomic<bool> done{false};
    ~Job();
  };
  using JobPtr = std::shared_ptr<Job>;

  // Starts `threads` workers; with none, jobs run on the thread that waits for them.
  explicit RasterWorkers(unsigned threads = DefaultThreads());
  // Stops the workers; jobs not started are dropped.
  ~RasterWorkers();
  RasterWorkers(const RasterWorkers&) = delete;
  RasterWorkers& operator=(const RasterWorkers&) = delete;

  // A few threads, leaving a core to the frame; none where there are no threads.
  static unsigned DefaultThreads();
  unsigned threads() const { return static_cast<unsigned>(threads_.size()); }

  // Queues a job; urgent ones are taken first.
  JobPtr Submit(const std::string& file, int w, int h, uint32_t tint, bool urgent);
  // Waits until every job is done or the deadline passes (Clock::time_point::max():
  // no limit); with help the caller runs queued jobs meanwhile. True when all are done.
  bool Wait(const std::vector<JobPtr>& jobs, Clock::time_point deadline, bool help);

  // Keeps queued jobs from starting while on (tests of what frames do meanwhile).
  void SetPaused(bool on);

  // Multiplies every pixel of an ARGB8888 surface by the tint, as the renderer's
  // colour and alpha mods would.
  static void Bake(SDL_Surface* s, uint32_t tint);
  static bool AllOpaque(SDL_Surface* s);

 private:
  static void Run(Job& job);
  void Work();
  // The next queued job, or null; called with the lock held.
  JobPtr Take();

  std::mutex mutex_;
  std::condition_variable queued_;
  std::condition_variable finished_;
  std::deque<JobPtr> urgent_, later_;
  bool stopping_ = false;
  bool paused_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace tn
