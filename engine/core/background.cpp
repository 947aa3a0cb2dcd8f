#include "engine/core/background.h"

#include <SDL_thread.h>

#include <deque>
#include <future>

#include "engine/core/log.h"

namespace tumblo {
namespace {

struct Job {
  std::future<void> work;
  std::function<void()> then;

  bool IsFinished() const { return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
};

std::deque<Job> jobs;

// SDL keeps its last error for each thread, and frees that by itself only on threads that it has started.
void RunOnOwnThread(const std::function<void()>& work) {
  struct Cleanup {
    ~Cleanup() { SDL_TLSCleanup(); }
  } const cleanup;
  work();
}

}  // namespace

void Background::Run(std::function<void()> work, std::function<void()> then) {
  jobs.push_back({std::async(std::launch::async, RunOnOwnThread, std::move(work)), std::move(then)});
}

void Background::DeliverFinished(bool wait_for_all) {
  for (std::size_t due = jobs.size(); due > 0 && (wait_for_all || jobs.front().IsFinished()); --due) {
    Job job = std::move(jobs.front());
    jobs.pop_front();
    Guard("background work", [&] {
      job.work.get();
      job.then();
    });
  }
}

void Background::Close() { jobs.clear(); }

}  // namespace tumblo
