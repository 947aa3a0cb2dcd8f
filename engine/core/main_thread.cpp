/*
 * Other threads append work under a mutex; the main thread swaps the whole queue out and runs it
 * with the lock released.
 */
#include "engine/core/main_thread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace tumblo {
namespace {

std::mutex posted_mutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
  const std::lock_guard lock(posted_mutex);
  return std::exchange(posted, {});
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
  const std::lock_guard lock(posted_mutex);
  posted.push_back(std::move(work));
}

void MainThread::RunPosted() {
  // Work posted from inside this loop lands in the emptied queue, and so waits for the next frame.
  for (const auto& work : TakePosted()) Guard("posted work", work);
}

void MainThread::DropPosted() { TakePosted(); }

}  // namespace tumblo
