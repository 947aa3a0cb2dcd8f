/*
 * Puts a photo on the raw image, through PictureLoadManager when that has it in memory or on disk,
 * and otherwise through AsyncImageDownload. The last address asked for is kept in wanted_, and an
 * answer for another address is dropped.
 */
#include "framework/pictures/photo_load.h"

#include "engine/scene/node.h"
#include "framework/config/play_zone.h"
#include "framework/pictures/async_image_download.h"
#include "framework/pictures/picture_load_manager.h"

namespace tumblo {

TEMPLATE_COMPONENT(PhotoLoad);

void PhotoLoad::SetPhoto(const std::string& imgUrl, bool setNativeSize, bool jpeg) {
  // Set before either loader is asked, as a picture in memory comes back during the call.
  wanted_ = imgUrl;
  const bool at_hand = PictureLoadManager::Instance().LocalHasUrl(imgUrl);
  const auto show = [this, imgUrl, resize = setNativeSize && !at_hand](const Sprite& photo) {
    // Rows are recycled: this one may be someone else's by now.
    if (imgUrl != wanted_) return;
    // With neither a photo nor a default sprite, the image keeps what it shows.
    if (const Sprite& shown = photo ? photo : PlayZone::DefultHeadSprite) rawImg()->SetSprite(shown);
    if (photo && resize) rawImg()->SetNativeSize();
  };
  if (at_hand) {
    PictureLoadManager::Instance().LocalUrlT2D(imgUrl, {this, show});
  } else {
    AsyncImageDownload::Instance().Load(imgUrl, jpeg, {this, show});
  }
}

void PhotoLoad::SetPhotoColor(bool white) { rawImg()->SetColor(white ? kWhite : kBlack); }

Ref<RawImage> PhotoLoad::rawImg() const { return Object().Get<RawImage>(); }

}  // namespace tumblo
