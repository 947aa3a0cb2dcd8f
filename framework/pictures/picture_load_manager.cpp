/*
 * Takes an address from WAITING_Load to LOADING_Now and, if its picture arrives, to SpritePool.
 * AsyncLoadPicture answers from memory, joins a running load or queues the call. CheckWAITING_Load
 * starts loads while fewer than ONCE_MAX are running, and each finished load calls it again. Every
 * empty place of WAITING_Load is listed once in vacated_.
 */
#include "framework/pictures/picture_load_manager.h"

#include <utility>

#include "framework/pictures/image_cache.h"

namespace tumblo {

void PictureLoadManager::AsyncLoadPicture(const std::string& url, Call call) {
  if (url.empty()) return;
  if (SpritePool.contains(url)) {
    call(SpritePool.at(url));
  } else if (LOADING_Now.contains(url)) {
    LOADING_Now.at(url).push_back(std::move(call));
  } else {
    Enqueue(url, std::move(call));
    CheckWAITING_Load();
  }
}

bool PictureLoadManager::LocalHasUrl(const std::string& url) const {
  return SpritePool.contains(url) || ImageCache::Has(url);
}

void PictureLoadManager::LocalUrlT2D(const std::string& url, Call call) {
  if (LocalHasUrl(url)) AsyncLoadPicture(url, std::move(call));
}

void PictureLoadManager::Enqueue(const std::string& url, Call call) {
  for (std::optional<Waiting>& place : WAITING_Load) {
    if (place && place->url == url) return place->calls.push_back(std::move(call));
  }
  Waiting newcomer{url, {std::move(call)}};
  if (vacated_.empty()) return WAITING_Load.push_back(std::move(newcomer));
  // With five loads running and A, B and C in places 0 to 2, a finished load starts A and empties
  // place 0. D then takes place 0 and starts before B.
  WAITING_Load[vacated_.back()] = std::move(newcomer);
  vacated_.pop_back();
}

void PictureLoadManager::CheckWAITING_Load() {
  for (std::size_t i = 0; i < WAITING_Load.size() && LOADING_Now.size() < ONCE_MAX; ++i) {
    std::optional<Waiting> next = std::exchange(WAITING_Load[i], std::nullopt);
    // An empty place is in vacated_ already and must not be listed twice.
    if (!next) continue;
    vacated_.push_back(i);
    DownSprite(next->url, std::move(next->calls));
  }
  // Equal sizes mean that nothing waits, so both lists can start afresh.
  if (vacated_.size() == WAITING_Load.size()) {
    WAITING_Load.clear();
    vacated_.clear();
  }
}

void PictureLoadManager::DownSprite(const std::string& url, std::vector<Call> calls) {
  LOADING_Now[url] = std::move(calls);
  ImageCache::Fetch(url, ImageCache::Format::Png,
                    {this, [this, url](const Sprite& sprite) { DoLoadCompleteCall(url, sprite); }});
}

void PictureLoadManager::DoLoadCompleteCall(const std::string& url, const Sprite& sprite) {
  // Taking the entry out makes room for another load, and lets the address be asked for again
  // after a failure.
  const std::vector<Call> calls = std::move(LOADING_Now.extract(url).mapped());
  if (sprite) {
    // Stored before the calls run, so that a call that asks for the same address finds it in
    // memory.
    SpritePool.emplace(url, sprite);
    for (const Call& call : calls) Guard("picture", [&] { call(sprite); });
  }
  CheckWAITING_Load();
}

}  // namespace tumblo
