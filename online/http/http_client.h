// The HTTPS client. It reports once for each request and never repeats one; game code goes through Request, which
// knows the replies.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/graphics/bitmap.h"
#include "engine/scene/component.h"

namespace tumblo {

class HTTPClient : public Component {
 public:
  // Success with the reply's text, or failure with the error's.
  using Done = Callback<bool, const std::string&>;
  // The same, after the HTTP status of the reply: 0 when none came.
  using Heard = Callback<int, bool, const std::string&>;

  static Ref<HTTPClient> Instance();

  // To a path of the game server. A reply that cannot be deciphered is a failure.
  void Post(std::string_view methodName, std::string_view jsonString, Done callback = {}, bool needEncry = true);
  // Enciphered, for a caller that tells a status that turns the request down from one that is about the moment.
  void PostWithStatus(std::string_view methodName, std::string_view jsonString, Heard callback);
  void NormalPost(std::string_view url, std::string_view jsonString, Done callback = {});
  void Get(std::string_view methodName, Done callback, bool useBasePath);
  // The cross-promotion list.
  void DiverAppGet(Done callback);
  // To the dictionary service.
  void WordnikGet(std::string url, Done callback);
  // Uploads a player's picture to a path of the game server, in the clear.
  void UpPhotoPost(std::string_view upUrl, int uid, const Bitmap& t2d, Done callback);
  // Saves a picture as JPEG, unless that file exists.
  void LoadPhoto(std::string_view loadUrl, const std::filesystem::path& storageUrl, Callback<bool> call);

 private:
  void OnAwake() override { instacne = this; }
  void PostRequest(std::string url, std::string_view json, Heard callback, bool enciphered);
  void GetRequest(std::string url, Done callback);

  static inline Ref<HTTPClient> instacne;
};

}  // namespace tumblo
