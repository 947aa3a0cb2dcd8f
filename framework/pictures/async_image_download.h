// The word game's loader of avatars, icons and backdrops. Every request runs by itself, and at once.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/graphics/image.h"
#include "framework/core/singleton.h"

namespace tumblo {

class AsyncImageDownload : public Singleton<AsyncImageDownload> {
 public:
  // `loadOk` runs whatever comes of it. After a failure the image shows `defult`, or else the default avatar.
  void SetAsyncHeadImage(const std::string& url, Ref<Image> image, Action loadOk = {}, Sprite defult = {},
                         bool jpg = false);
  // Without an image it loads ahead.
  void AsyncLoadGameBG(const std::string& url, Ref<Image> image);
  // In memory or on disk.
  bool LocalHasUrl(const std::string& url) const;
  // Shows a picture that is at hand, and does nothing for any other.
  void LocalUrlT2D(const std::string& url, Ref<Image> rawImg, bool setNativeSize);

  // Loading ahead. A list goes one picture at a time; `loadOk` runs after each, and once more at its end.
  void AsyncLoadImage(const std::string& url, bool jpg);
  void AsyncLoadImage(std::vector<std::string> Urls, Action loadOk);
  void AsyncLoadThemeImage(std::vector<std::string> Urls) { AsyncLoadImage(std::move(Urls), Action()); }

  // From memory at once, else later; an empty sprite after a failure.
  void Load(const std::string& url, bool jpg, Callback<const Sprite&> done);

 private:
  void Show(const std::string& url, Ref<Image> image, Action loadOk, Sprite defult, bool jpg);

  std::map<std::string, Sprite> imagePool;
  // What was shown for an address that failed. It is shown again at once while the address gets another try.
  std::map<std::string, Sprite> substitutes_;
  // The last request for each image that waits for a picture. An image may be asked for another picture before the
  // first comes, as a list's rows and a player's card are, and then only the later one may land on it.
  std::map<const Image*, std::uint64_t> latest_;
  std::uint64_t requests_ = 0;
};

}  // namespace tumblo
