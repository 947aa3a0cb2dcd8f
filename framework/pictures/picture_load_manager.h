// The picture loader of the ball-drop game and the promotion list: a few loads at a time, and one for each address.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/graphics/sprite.h"
#include "framework/core/singleton.h"

namespace tumblo {

class PictureLoadManager : public Singleton<PictureLoadManager> {
 public:
  using Call = Callback<const Sprite&>;

  // Calls back at once for a picture in memory, and not at all for one that fails; that one can be asked for again.
  void AsyncLoadPicture(const std::string& url, Call call);
  // In memory or on disk.
  bool LocalHasUrl(const std::string& url) const;
  // The same as AsyncLoadPicture for a picture that is at hand, and nothing for any other.
  void LocalUrlT2D(const std::string& url, Call call);

 private:
  static constexpr std::size_t ONCE_MAX = 5;

  struct Waiting {
    std::string url;
    std::vector<Call> calls;
  };

  void Enqueue(const std::string& url, Call call);
  void CheckWAITING_Load();
  void DownSprite(const std::string& url, std::vector<Call> calls);
  void DoLoadCompleteCall(const std::string& url, const Sprite& sprite);

  std::map<std::string, Sprite> SpritePool;
  std::map<std::string, std::vector<Call>> LOADING_Now;
  // A newcomer takes the place that was vacated last, so what has just scrolled into view tends to come first.
  std::vector<std::optional<Waiting>> WAITING_Load;
  std::vector<std::size_t> vacated_;
};

}  // namespace tumblo
