/*
 * Posts a picture to the upload path of EditPhoto as one JSON body that holds the player's uid,
 * the configured upload name and token, the bitmap's width and height, and its PNG encoding added
 * byte by byte.
 */
#include "wordgame/carried/up_photo.h"

#include "framework/config/game_config.h"
#include "online/http/http_client.h"
#include "protocol/profile.h"
#include "wordgame/player/player_info_manager.h"
#include "wordgame/profile/edit_photo.h"

namespace tumblo {

void SendUpPhoto(const Bitmap& photo) {
  UpPhotoBody body{.uid = std::to_string(PlayerInfoManager::Instance().GetPlayer().uid),
                   .userName = GameConfig::settings.upload.user_name,
                   .userToken = GameConfig::settings.upload.token,
                   .width = photo.size.width,
                   .height = photo.size.height};
  for (const unsigned char byte : photo.EncodePng()) body.file.push_back(byte);
  HTTPClient::Instance()->Post(EditPhoto::kUploadPath, ToJson(body), {}, false);
}

}  // namespace tumblo
