#include "backend/sdl/RasterWorkers.h"

#include <algorithm>

#include "backend/sdl/SpriteLoader.h"

namespace tn {

namespace {
constexpr uint32_t kPlainTint = 0xffffffff;
constexpr unsigned kMaxThreads = 4;
}  // namespace

RasterWorkers::Job::~Job() {
  if (out) SDL_FreeSurface(out);
}

unsigned RasterWorkers::DefaultThreads() {
#ifdef __EMSCRIPTEN__
  return 0;  // the browser build has no threads
#else
  unsigned cores = std::thread::hardware_concurrency();
  return cores <= 1 ? 0 : std::min(kMaxThreads, cores - 1);
#endif
}

RasterWorkers::RasterWorkers(unsigned threads) {
  for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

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

void RasterWorkers::Run(Job& job) {
  SDL_Surface* s = SpriteLoader::RenderSvgFile(job.file, job.w, job.h);
  if (!s) job.error = SDL_GetError();  // SDL keeps its error per thread
  Bake(s, job.tint);
  job.opaque = AllOpaque(s);
  job.out = s;
}

RasterWorkers::JobPtr RasterWorkers::Submit(const std::string& file, int w, int h, uint32_t tint, bool urgent) {
  auto job = std::make_shared<Job>();
  job->file = file;
  job->w = w;
  job->h = h;
  job->tint = tint;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    (urgent ? urgent_ : later_).push_back(job);
  }
  queued_.notify_one();
  return job;
}

void RasterWorkers::SetPaused(bool on) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    paused_ = on;
  }
  queued_.notify_all();
}

RasterWorkers::JobPtr RasterWorkers::Take() {
  if (paused_) return nullptr;
  std::deque<JobPtr>& q = !urgent_.empty() ? urgent_ : later_;
  if (q.empty()) return nullptr;
  JobPtr job = std::move(q.front());
  q.pop_front();
  return job;
}

void RasterWorkers::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    queued_.wait(lock, [this] { return stopping_ || (!paused_ && (!urgent_.empty() || !later_.empty())); });
    if (stopping_) return;
    JobPtr job = Take();
    lock.unlock();
    Run(*job);
    lock.lock();
    job->done.store(true, std::memory_order_release);
    finished_.notify_all();
  }
}

bool RasterWorkers::Wait(const std::vector<JobPtr>& jobs, Clock::time_point deadline, bool help) {
  auto allDone = [&jobs] {
    return std::all_of(jobs.begin(), jobs.end(),
                       [](const JobPtr& j) { return j->done.load(std::memory_order_acquire); });
  };
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    if (allDone()) return true;
    if (help) {
      if (JobPtr job = Take()) {
        lock.unlock();
        Run(*job);
        lock.lock();
        job->done.store(true, std::memory_order_release);
        finished_.notify_all();
        continue;
      }
    }
    if (deadline == Clock::time_point::max())
      finished_.wait(lock);
    else if (finished_.wait_until(lock, deadline) == std::cv_status::timeout)
      return allDone();
  }
}

}  // namespace tn
