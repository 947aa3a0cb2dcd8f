// A developer's scaffold for trying requests against an outside shopping service. Its addresses and credentials are
// the "developer" settings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/graphics/image.h"

namespace tumblo {

class DoTest : public Component {
 public:
  static constexpr char type[] = "pdd.ddk.goods.search";
  static constexpr char data_type[] = "JSON";

  // The body of a token request. Nothing in the app sends it.
  static std::string DoCurlGetToken(std::string client_id, std::string code, std::string client_secret,
                                    std::string grant_type);

  void Get(const std::string& url, Callback<bool, const std::string&> callback = {});
  // Shows the settings' test picture.
  void GetIconImage(Ref<Image> icon);

  static std::int64_t GetTimestamp();
  // 1970, 1 and 1 for a text of fewer than three parts. A part that is no number reads as 0.
  static void SplitStringByCharacter(std::string_view splitTarget, char character, int& year, int& month, int& day);
  static bool AppVersionCanGame(std::string_view appVersion, std::string_view minVersion);
};

}  // namespace tumblo
