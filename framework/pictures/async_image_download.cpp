/*
 * Loads pictures by address through ImageCache and keeps each sprite that arrives in imagePool,
 * which answers later requests at once. The loading methods all end in Load. Show adds what a
 * single image needs: a substitute after a failure, and a request number that lets only the newest
 * request touch the image. Requests for one address are not joined, so two that overlap each go to
 * ImageCache.
 */
#include "framework/pictures/async_image_download.h"

#include "framework/config/play_zone.h"
#include "framework/pictures/image_cache.h"

namespace tumblo {

void AsyncImageDownload::SetAsyncHeadImage(const std::string& url, Ref<Image> image, Action loadOk, Sprite defult,
                                           bool jpg) {
  Show(url, image, std::move(loadOk), defult ? defult : PlayZone::DefultHeadSprite, jpg);
}

void AsyncImageDownload::AsyncLoadGameBG(const std::string& url, Ref<Image> image) {
  Show(url, image, {}, PlayZone::DefultGameSprite, true);
}

bool AsyncImageDownload::LocalHasUrl(const std::string& url) const {
  return imagePool.contains(url) || ImageCache::Has(url);
}

void AsyncImageDownload::LocalUrlT2D(const std::string& url, Ref<Image> rawImg, bool setNativeSize) {
  if (!LocalHasUrl(url)) return;
  Load(url, false, {rawImg, [rawImg, setNativeSize](const Sprite& sprite) {
                      if (!sprite) return;
                      rawImg->SetSprite(sprite);
                      if (setNativeSize) rawImg->SetNativeSize();
                    }});
}

void AsyncImageDownload::AsyncLoadImage(const std::string& url, bool jpg) { Load(url, jpg, {}); }

void AsyncImageDownload::AsyncLoadImage(std::vector<std::string> Urls, Action loadOk) {
  if (Urls.empty()) return loadOk();
  const std::vector rest(Urls.begin() + 1, Urls.end());
  // The next address is asked for only from this callback. If the second of three addresses fails,
  // loadOk runs after the first and the third, and a last time for the empty list.
  Load(Urls.front(), true, {this, [this, rest, loadOk](const Sprite& sprite) {
                              if (sprite) loadOk();
                              AsyncLoadImage(rest, loadOk);
                            }});
}

void AsyncImageDownload::Load(const std::string& url, bool jpg, Callback<const Sprite&> done) {
  if (imagePool.contains(url)) return done(imagePool.at(url));
  const auto keep = [this, url, done](const Sprite& sprite) {
    if (sprite) {
      imagePool.emplace(url, sprite);
      substitutes_.erase(url);
    }
    done(sprite);
  };
  ImageCache::Fetch(url, jpg ? ImageCache::Format::Jpeg : ImageCache::Format::Png, {this, keep});
}

void AsyncImageDownload::Show(const std::string& url, Ref<Image> image, Action loadOk, Sprite defult, bool jpg) {
  if (image && substitutes_.contains(url)) image->SetSprite(substitutes_.at(url));
  const Image* target = image.Get();
  const std::uint64_t request = ++requests_;
  // The entry must stand before Load, which may call back before it returns. If an image asks for
  // A as request 7 and then for B as 8, A finds 8 and stops; had B come first, its entry would be
  // gone and A would stop as well.
  if (target) latest_[target] = request;
  Load(url, jpg, {this, [this, url, image, target, request, loadOk, defult](const Sprite& sprite) {
                    // Noted even when a newer request has overtaken this one, since it concerns
                    // the address and not the image.
                    if (!sprite && defult) substitutes_[url] = defult;
                    if (target) {
                      const auto latest = latest_.find(target);
                      if (latest == latest_.end() || latest->second != request) return;
                      latest_.erase(latest);
                    }
                    if (image && (sprite || defult)) image->SetSprite(sprite ? sprite : defult);
                    loadOk();
                  }});
}

}  // namespace tumblo
