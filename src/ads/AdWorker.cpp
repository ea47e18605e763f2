#include "ads/AdWorker.h"

#include <exception>
#include <string>

#include "ads/AdsLog.h"

AdWorker::AdWorker(Clock clock) : clock_(clock), start_(std::chrono::steady_clock::now()) {
#ifndef TN_AD_WORKER_THREADLESS
  thread_ = std::thread([this] { Loop(); });
#endif
}

AdWorker::~AdWorker() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  idle_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void AdWorker::Post(double delaySeconds, std::function<void()> job) {
  if (!job) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stop_) return;
    jobs_.push({NowLocked() + (delaySeconds > 0 ? delaySeconds : 0), nextOrder_++, std::move(job)});
  }
  wake_.notify_all();
}

double AdWorker::Now() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return NowLocked();
}

double AdWorker::NowLocked() const {
  if (clock_ == Clock::Manual) return manualNow_;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void AdWorker::Advance(double seconds) {
  if (clock_ != Clock::Manual || !(seconds > 0)) return;
  bool due = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    manualNow_ += seconds;
    due = !jobs_.empty() && jobs_.top().due <= manualNow_;
  }
  // The worker sleeps until its next job is due: a tick with nothing due leaves it be
  // (headless runs tick every frame).
  if (due) wake_.notify_all();
}

bool AdWorker::IdleLocked() const { return !running_ && (jobs_.empty() || jobs_.top().due > NowLocked()); }

void AdWorker::WaitIdle() {
#ifdef TN_AD_WORKER_THREADLESS
  // No thread to wait for: run every due job here, the jobs they post included.
  while (!stop_ && !running_ && !jobs_.empty() && jobs_.top().due <= NowLocked()) {
    Job job = std::move(const_cast<Job&>(jobs_.top()));
    jobs_.pop();
    running_ = true;
    job.run();
    running_ = false;
  }
#else
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return stop_ || IdleLocked(); });
#endif
}

void AdWorker::Loop() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stop_) {
    if (jobs_.empty()) {
      idle_.notify_all();
      wake_.wait(lock);
      continue;
    }
    double wait = jobs_.top().due - NowLocked();
    if (wait > 0) {
      idle_.notify_all();
      if (clock_ == Clock::Manual)
        wake_.wait(lock);
      else
        wake_.wait_for(lock, std::chrono::duration<double>(wait));
      continue;
    }
    // The queue's top is const; the job is moved out before it is popped.
    Job job = std::move(const_cast<Job&>(jobs_.top()));
    jobs_.pop();
    running_ = true;
    lock.unlock();
    try {
      job.run();
    } catch (const std::exception& e) {
      AdsLog::Write(std::string("a network job failed: ") + e.what());
    } catch (...) {
      AdsLog::Write("a network job failed");
    }
    job.run = nullptr;  // its captures go before the worker counts as idle
    lock.lock();
    running_ = false;
  }
  idle_.notify_all();
}
