// A developer's test component: a batch of test events, and a few downloads and loads to try.
#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/sprite.h"
#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "framework/carried/asset_bundle.h"

namespace tumblo {

class Generator : public Component {
 public:
  // Sends the batch as the player who has just logged in.
  void HttpLoginCallBack(bool isSuccess, const std::string& loginInfo);
  void DoEventReport();

  // Logs the settings' test file.
  Routine LoadJson();
  Routine LoadImageWWWCoroutine(std::string url, Callback<Sprite> ready);

  // Puts the bundle's "Login" under this object.
  void loadOver(AssetBundle::Handle bundle);
  static Template Load(const AssetBundle& bundle, const std::string& assetName) {
    return bundle.LoadTemplate(assetName);
  }
  Routine LoadAssetAsyncCoroutine(AssetBundle::Handle bundle, std::string name, Callback<Template> ready);

  // Leaves a file that exists as it is.
  static void CreateModelFile(const std::string& path, const std::string& name, std::string_view bytes, int length);

  // The timer stops itself at its first call.
  void StartTimer(float period);
  Routine WaitAndPrint(float waitTime);

 private:
  void ReportCallBack(bool isSuccess, const std::string& reportBack);
  void DoTimerCall();

  int callFlag = 0;
  int uid = 0;
};

}  // namespace tumblo
