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

#include "backend/sdl/SvgDocument.h"

namespace tn {

// Rasterises SVG pictures on threads of its own, so the frame thread only turns
// finished pixels into textures (which must happen on the renderer's thread). Jobs a
// frame cannot do without go before those that only sharpen a picture. A big picture
// is split into bands of rows that several threads make side by side.
class RasterWorkers {
 public:
  using Clock = std::chrono::steady_clock;

  // One picture at w × h with a tint multiplied in (0xffffffff: none).
  struct Job {
    std::string file;
    int w = 0, h = 0;
    uint32_t tint = 0xffffffff;
    // Whether out may keep only the part of the picture that shows.
    bool crop = true;
    // Set by the worker before done: the pixels (null when rasterising failed or
    // nothing shows), owned by the job until taken, whether every pixel is opaque, and
    // the part of the w × h picture they are (w and h 0: nothing shows).
    SDL_Surface* out = nullptr;
    bool opaque = false;
    SDL_Rect part{};
    std::string error;  // why out is null when something should show
    std::atomic<bool> done{false};
    // Bands (when the picture is split), and how many are still to make.
    std::shared_ptr<const SvgDocument> doc;
    int bands = 1;
    int bandsLeft = 1;
    bool bandFailed = false;
    std::once_flag allocated;  // the first band to run makes out
    // Whether a task of it was taken, and the bytes of its pixels counted as waiting
    // to be taken (both guarded by the workers' lock).
    bool started = false;
    size_t held = 0;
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

  // Queues a job; urgent ones are taken first. With the parsed document a big
  // picture is made in bands. Jobs queued while held start when it is released (a
  // new screen queues a few hundred).
  JobPtr Submit(const std::string& file, int w, int h, uint32_t tint, bool urgent,
                std::shared_ptr<const SvgDocument> doc = nullptr, bool crop = true);
  void Hold();
  void Release();
  // Pixels a band has at least.
  static constexpr int kBandPixels = 100000;
  // Waits until every job is done or the deadline passes (Clock::time_point::max():
  // no limit); with help the caller runs queued jobs meanwhile. True when all are done.
  bool Wait(const std::vector<JobPtr>& jobs, Clock::time_point deadline, bool help);

  // How many jobs have finished so far, and waiting until more than `seen` have (or
  // the deadline passes).
  uint64_t finished();
  void WaitFinished(uint64_t seen, Clock::time_point deadline);
  // Pixels made and not yet taken are kept within `bytes`: past it a big job waits
  // to start until the frame thread has taken what is done (each out would otherwise
  // sit beside its texture). One job at a time always starts.
  void SetWaitingLimit(size_t bytes);
  // Called when a finished job's pixels were taken (or dropped).
  void Taken(Job& job);
  // Keeps queued jobs from starting while on (tests of what frames do meanwhile).
  void SetPaused(bool on);
  // Waits until no job is queued or being made (running queued ones meanwhile), so a
  // test's next frame finds every picture it asked for finished, however slow the
  // machine. Returns at once while paused.
  void WaitIdle();

  // Multiplies every pixel of an ARGB8888 surface by the tint, as the renderer's
  // colour and alpha mods would.
  static void Bake(SDL_Surface* s, uint32_t tint);
  static bool AllOpaque(SDL_Surface* s);
  // The smallest rectangle holding every pixel of an ARGB8888 surface that is not fully
  // transparent, with a transparent pixel's margin where the surface has one (so a
  // scaled copy of the part blends its edges as a copy of the whole does); w and h 0
  // when nothing shows.
  static SDL_Rect Visible(SDL_Surface* s);
  // Keeps only the visible part of a surface where that leaves out at least one part
  // in kCropShare: the surface (or a smaller copy, the original freed; null when
  // nothing shows), and in `part` where it lies in the original.
  static SDL_Surface* Crop(SDL_Surface* s, SDL_Rect& part);
  static constexpr int kCropShare = 8;

 private:
  struct Task {
    JobPtr job;
    int band = 0;
  };
  // Runs a task, unlocking meanwhile; the last band of a job finishes it.
  void Run(const Task& task, std::unique_lock<std::mutex>& lock);
  // Marks a job done; called with the lock held.
  void Finished(Job& job);
  void Work();
  // Takes the next queued task into `task` (within the waiting limit when `limited`);
  // false when there is none. Called with the lock held.
  bool Take(Task& task, bool limited);
  // Where the next task to take is; false when there is none. Called with the lock held.
  bool Next(bool limited, std::deque<Task>*& queue, std::deque<Task>::iterator& at);

  std::mutex mutex_;
  std::condition_variable queued_;
  std::condition_variable finished_;
  std::deque<Task> urgent_, later_;
  bool stopping_ = false;
  bool paused_ = false;
  bool holding_ = false;
  bool heldBack_ = false;  // jobs queued while holding
  uint64_t finishedCount_ = 0;
  size_t waiting_ = 0;  // bytes of pixels of started jobs not yet taken
  size_t waitingLimit_ = SIZE_MAX;
  int running_ = 0;  // tasks taken and not yet made
  std::vector<std::thread> threads_;
};

}  // namespace tn
