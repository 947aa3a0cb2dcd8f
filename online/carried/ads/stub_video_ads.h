// The place of a sixth ad network. It has no SDK, so it never has a video.
#pragma once

#include <string>

namespace tumblo {

class StubVideoAds {
 public:
  void InitSDK() {}
  void LoadAds(const std::string& /*id*/) {}
  bool ShowAds(const std::string& /*id*/) { return false; }
};

}  // namespace tumblo
