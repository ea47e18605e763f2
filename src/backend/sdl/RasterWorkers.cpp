/*
 * Rasterises pictures on background threads and hands them back as shared jobs. Submit queues a
 * job as one task or several bands; a worker, or a caller helping in Wait or WaitIdle, takes a
 * task and runs it, and whoever ends the last band tints, crops and publishes the result. One
 * mutex guards the queues and counters and is let go while pixels are made. Bytes of started jobs
 * count in waiting_ until Taken is called, which keeps workers from piling up rasters.
 */
#include "backend/sdl/RasterWorkers.h"

#include <algorithm>
#include <cstring>
#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "backend/sdl/SpriteLoader.h"

namespace tn {

namespace {
constexpr uint32_t kPlainTint = 0xffffffff;
constexpr unsigned kMaxThreads = 4;
// How much lower the workers' priority is than the frame thread's.
constexpr int kNice = 10;
}  // namespace

RasterWorkers::Job::~Job() {
  if (out) SDL_FreeSurface(out);
}

// Leaves a core for the frame thread: 4 cores give 3 workers, 8 give the cap of 4. One core, or an
// unknown count (0), gives none, and jobs then run only in a caller that helps.
unsigned RasterWorkers::DefaultThreads() {
#ifdef __EMSCRIPTEN__
  return 0;  // the browser build has no threads
#else
  unsigned cores = std::thread::hardware_concurrency();
  return cores <= 1 ? 0 : std::min(kMaxThreads, cores - 1);
#endif
}

RasterWorkers::RasterWorkers(unsigned threads) {
  for (unsigned i = 0; i < threads; ++i)
    threads_.emplace_back([this] {
#if defined(__linux__)
      // Rasterising yields to the frame thread and the display server, so a new
      // screen's pictures do not hold up the frames shown meanwhile.
      setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kNice);
#endif
      Work();
      // SDL keeps an error message per thread; threads it did not start must free it.
      SDL_TLSCleanup();
    });
}

// Queued tasks are dropped and never become done; those already running finish before the join
// returns.
RasterWorkers::~RasterWorkers() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    urgent_.clear();
    later_.clear();
  }
  queued_.notify_all();
  for (std::thread& t : threads_) t.join();
}

// The tint is packed RGBA while pixels are ARGB. Each channel is multiplied and rounded down: 200
// under a tint of 128 becomes 200 * 128 / 255 = 100. Colours are not scaled by alpha.
void RasterWorkers::Bake(SDL_Surface* s, uint32_t tint) {
  if (!s || tint == kPlainTint || SDL_LockSurface(s) != 0) return;
  Uint32 r = tint >> 24, g = (tint >> 16) & 255, b = (tint >> 8) & 255, a = tint & 255;
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint32 p = row[x];  // ARGB8888
      Uint32 pa = (p >> 24) * a / 255, pr = ((p >> 16) & 255) * r / 255;
      Uint32 pg = ((p >> 8) & 255) * g / 255, pb = (p & 255) * b / 255;
      row[x] = pa << 24 | pr << 16 | pg << 8 | pb;
    }
  }
  SDL_UnlockSurface(s);
}

bool RasterWorkers::AllOpaque(SDL_Surface* s) {
  if (!s || SDL_LockSurface(s) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 255) {
        opaque = false;
        break;
      }
  }
  SDL_UnlockSurface(s);
  return opaque;
}

// Bounds of the pixels with any alpha, plus one pixel on each side where the surface has room:
// columns 10 to 19 of 100 give left 9 and width 12. Empty when nothing shows.
SDL_Rect RasterWorkers::Visible(SDL_Surface* s) {
  if (!s || s->w <= 0 || s->h <= 0 || SDL_LockSurface(s) != 0) return {};
  auto row = [s](int y) { return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch); };
  auto shows = [&row, s](int y) {
    const Uint32* r = row(y);
    return std::any_of(r, r + s->w, [](Uint32 p) { return (p >> 24) != 0; });
  };
  int top = 0, bottom = s->h - 1;
  while (top < s->h && !shows(top)) ++top;
  // Past this check some row shows, so the scan up from the bottom needs no bound.
  if (top == s->h) {
    SDL_UnlockSurface(s);
    return {};
  }
  while (!shows(bottom)) --bottom;
  // Each row is looked at only outside the columns already known to show.
  int left = s->w - 1, right = 0;
  for (int y = top; y <= bottom; ++y) {
    const Uint32* r = row(y);
    for (int x = 0; x < left; ++x)
      if (r[x] >> 24) {
        left = x;
        break;
      }
    for (int x = s->w - 1; x > right; --x)
      if (r[x] >> 24) {
        right = x;
        break;
      }
  }
  SDL_UnlockSurface(s);
  right = std::max(left, right);
  left = std::max(0, left - 1), top = std::max(0, top - 1);
  right = std::min(s->w - 1, right + 1), bottom = std::min(s->h - 1, bottom + 1);
  return {left, top, right - left + 1, bottom - top + 1};
}

// Takes over s: returns it as it is, or frees it and returns a smaller copy, or null when nothing
// shows. part says where the result lies in the full raster. A copy is made only if it saves at
// least one part in kCropShare of the pixels.
SDL_Surface* RasterWorkers::Crop(SDL_Surface* s, SDL_Rect& part) {
  part = s ? SDL_Rect{0, 0, s->w, s->h} : SDL_Rect{};
  if (!s) return nullptr;
  SDL_Rect v = Visible(s);
  int64_t whole = static_cast<int64_t>(s->w) * s->h, shown = static_cast<int64_t>(v.w) * v.h;
  if (shown * kCropShare > whole * (kCropShare - 1)) return s;
  part = v;
  SDL_Surface* out = shown > 0 ? SDL_CreateRGBSurfaceWithFormat(0, v.w, v.h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
  if (shown > 0 && !out) {
    part = {0, 0, s->w, s->h};  // no memory for the copy: the whole one will do
    return s;
  }
  if (out && SDL_LockSurface(s) == 0) {
    for (int y = 0; y < v.h; ++y)
      std::memcpy(static_cast<Uint8*>(out->pixels) + static_cast<ptrdiff_t>(y) * out->pitch,
                  static_cast<const Uint8*>(s->pixels) + static_cast<ptrdiff_t>(v.y + y) * s->pitch + v.x * 4,
                  static_cast<size_t>(v.w) * 4);
    SDL_UnlockSurface(s);
  }
  SDL_FreeSurface(s);
  return out;
}

// Entered and left with the lock held, for a task that Take has already counted in running_.
void RasterWorkers::Run(const Task& task, std::unique_lock<std::mutex>& lock) {
  Job& job = *task.job;
  lock.unlock();
  bool last = true;
  if (job.bands <= 1) {
    job.out = SpriteLoader::RenderSvgFile(job.file, job.w, job.h);
    if (!job.out) job.error = SDL_GetError();  // SDL keeps its error per thread
  } else {
    // Neighbouring bands share their bounds, so rows are covered once even when the height does
    // not divide: 100 rows in 3 bands give 0-33, 33-66 and 66-100.
    int y0 = job.h * task.band / job.bands, y1 = job.h * (task.band + 1) / job.bands;
    // Whichever band comes first makes the shared surface; the others wait here until it exists.
    std::call_once(job.allocated,
                   [&job] { job.out = SDL_CreateRGBSurfaceWithFormat(0, job.w, job.h, 32, SDL_PIXELFORMAT_ARGB8888); });
    bool ok = job.out && job.doc->RenderRows(job.w, job.h, y0, y1 - y0, job.out);
    lock.lock();
    job.bandFailed = job.bandFailed || !ok;
    last = --job.bandsLeft == 0;
    lock.unlock();
    if (last && job.bandFailed) {
      if (job.out) SDL_FreeSurface(job.out);
      job.out = nullptr;
      job.error = "a band would not rasterise";
    }
  }
  if (last) {
    Bake(job.out, job.tint);
    job.opaque = AllOpaque(job.out);
    // The part that shows is cut out here, so only that waits to be uploaded.
    if (job.out && !job.opaque && job.crop) {
      // Null from here with no error set means a picture with nothing visible, unlike the failures
      // below.
      job.out = Crop(job.out, job.part);
    } else {
      job.part = job.out ? SDL_Rect{0, 0, job.out->w, job.out->h} : SDL_Rect{};
      if (!job.out && job.error.empty()) job.error = "no pixels";
    }
  }
  lock.lock();
  --running_;
  if (last) {
    // Counted from now at what is left to take (a cropped part, or nothing).
    size_t left = job.out ? static_cast<size_t>(job.out->w) * static_cast<size_t>(job.out->h) * 4 : 0;
    // A 400 x 100 raster held 160000 bytes; cropped to 100 x 100 it keeps 40000 and gives back
    // 120000. The min calls keep the unsigned counts from wrapping.
    waiting_ -= std::min(waiting_, job.held - std::min(job.held, left));
    job.held = std::min(job.held, left);
    queued_.notify_all();
    Finished(job);
  }
  if (running_ == 0) finished_.notify_all();
}

void RasterWorkers::SetWaitingLimit(size_t bytes) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Woken workers recheck only once the lock is free, when the new limit is already stored.
  if (bytes > waitingLimit_) queued_.notify_all();
  waitingLimit_ = bytes;
}

// Gives back the job's bytes so that held-back jobs may start; a second call changes nothing.
void RasterWorkers::Taken(Job& job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    waiting_ -= std::min(waiting_, job.held);
    job.held = 0;
  }
  queued_.notify_all();
}

RasterWorkers::JobPtr RasterWorkers::Submit(const std::string& file, int w, int h, uint32_t tint, bool urgent,
                                            std::shared_ptr<const SvgDocument> doc, bool crop) {
  auto job = std::make_shared<Job>();
  job->file = file;
  job->crop = crop;
  job->w = w;
  job->h = h;
  job->tint = tint;
  int64_t pixels = static_cast<int64_t>(w) * h;
  // Rounded down, so a picture of 2.5 times kBandPixels gets at most 2 bands. Below 2, or without
  // a parsed document, one task loads the file whole.
  int bands = static_cast<int>(std::min<int64_t>({pixels / kBandPixels, static_cast<int64_t>(threads()), h}));
  if (doc && bands > 1) {
    job->doc = std::move(doc);
    job->bands = job->bandsLeft = bands;
  }
  bool wake = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (int band = 0; band < job->bands; ++band) (urgent ? urgent_ : later_).push_back({job, band});
    wake = !holding_;
    heldBack_ = heldBack_ || holding_;
  }
  if (wake && job->bands > 1)
    queued_.notify_all();
  else if (wake)
    queued_.notify_one();
  return job;
}

// Only the wake-ups are held: a worker that is already awake still takes what is queued.
void RasterWorkers::Hold() {
  std::lock_guard<std::mutex> lock(mutex_);
  holding_ = true;
}

void RasterWorkers::Release() {
  bool wake = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    holding_ = false;
    wake = heldBack_;
    heldBack_ = false;
  }
  if (wake) queued_.notify_all();
}

// Tasks already running carry on; helping callers get no new ones either.
void RasterWorkers::SetPaused(bool on) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    paused_ = on;
  }
  queued_.notify_all();
}

bool RasterWorkers::Next(bool limited, std::deque<Task>*& queue, std::deque<Task>::iterator& at) {
  if (paused_) return false;
  for (std::deque<Task>* q : {&urgent_, &later_})
    for (auto it = q->begin(); it != q->end(); ++it) {
      const Job& job = *it->job;
      size_t bytes = static_cast<size_t>(job.w) * static_cast<size_t>(job.h) * 4;
      // A started job's bytes are counted already, so its other bands pass. With nothing waiting,
      // even a job larger than the limit runs, or it would never start.
      if (limited && !job.started && waiting_ > 0 && waiting_ + bytes > waitingLimit_) continue;
      queue = q;
      at = it;
      return true;
    }
  return false;
}

bool RasterWorkers::Take(Task& task, bool limited) {
  std::deque<Task>* q = nullptr;
  std::deque<Task>::iterator at;
  if (!Next(limited, q, at)) return false;
  task = std::move(*at);
  q->erase(at);
  Job& job = *task.job;
  if (!job.started) {
    job.started = true;
    job.held = static_cast<size_t>(job.w) * static_cast<size_t>(job.h) * 4;
    waiting_ += job.held;
  }
  // Counted under the same lock as the removal, so WaitIdle cannot see a task as neither queued
  // nor running.
  ++running_;
  return true;
}

void RasterWorkers::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    std::deque<Task>* q = nullptr;
    std::deque<Task>::iterator at;
    queued_.wait(lock, [&] { return stopping_ || Next(true, q, at); });
    if (stopping_) return;
    // Local to the loop, so an idle worker does not keep its last job alive.
    Task task;
    if (Take(task, true)) Run(task, lock);
  }
}

// Called with the lock held, after the job's results are written: the release store lets a thread
// that reads done with acquire see them.
void RasterWorkers::Finished(Job& job) {
  job.done.store(true, std::memory_order_release);
  ++finishedCount_;
  finished_.notify_all();
}

uint64_t RasterWorkers::finished() {
  std::lock_guard<std::mutex> lock(mutex_);
  return finishedCount_;
}

void RasterWorkers::WaitIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!paused_ && (!urgent_.empty() || !later_.empty() || running_ > 0)) {
    Task task;
    // Ignores the memory limit, as jobs held back by it might otherwise never run.
    if (Take(task, false))
      Run(task, lock);  // with no threads, nobody else would
    else
      finished_.wait(lock);
  }
}

// Pass a count read before checking the jobs, and one that finishes in between is not missed.
void RasterWorkers::WaitFinished(uint64_t seen, Clock::time_point deadline) {
  std::unique_lock<std::mutex> lock(mutex_);
  finished_.wait_until(lock, deadline, [&] { return finishedCount_ > seen; });
}

// Helping runs any queued task, not just those of jobs, and the deadline is looked at only when
// there is none to take, so it can be overrun.
bool RasterWorkers::Wait(const std::vector<JobPtr>& jobs, Clock::time_point deadline, bool help) {
  auto allDone = [&jobs] {
    return std::all_of(jobs.begin(), jobs.end(),
                       [](const JobPtr& j) { return j->done.load(std::memory_order_acquire); });
  };
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    if (allDone()) return true;
    Task task;
    if (help && Take(task, false)) {
      Run(task, lock);
      continue;
    }
    if (deadline == Clock::time_point::max())
      finished_.wait(lock);
    else if (finished_.wait_until(lock, deadline) == std::cv_status::timeout)
      return allDone();
  }
}

}  // namespace tn
