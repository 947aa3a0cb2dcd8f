// Loads bundles and configuration texts by address, and downloads updates into the data folder.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/io/web.h"
#include "engine/scene/component.h"
#include "framework/carried/asset_bundle.h"

namespace tumblo {

// A path is a web address or a folder. A name that would lead out of it is refused. A load that fails is logged,
// calls nobody back, and can be asked for again.
class ABLoader : public Component {
 public:
  using BundleReady = Callback<AssetBundle::Handle>;
  using Written = Callback<int>;  // 1 when the file is written, 0 when it is not

  static inline Ref<ABLoader> Instance;

  static void LoadFromStreamingAssetsPathAsync(const std::string& assetbundle, BundleReady ready);
  static void LoadFromPersistantDataPathAsync(const std::string& assetbundle, BundleReady ready);
  static void LoadWWWConfig(const std::string& configName, const std::string& path, Callback<const std::string&> ready);
  // One download runs at a time.
  static void LoadWWWAssetsBundle(const std::string& path, const std::string& name, Written written);
  // Writes the first `length` bytes into a folder that exists.
  static void CreateModelFile(const std::string& path, const std::string& name, std::string_view info, int length,
                              Written written);
  static void SetWWWImage(const std::string& url, Callback<Sprite> ready);

  // Of the request that was started last: 0 until it has ended, then 1.
  static float Progress() { return Instance && Instance->latest_has_ended_ ? 1 : 0; }

 private:
  struct Download {
    std::string path;
    std::string name;
    Written written;
  };

  void OnAwake() override { Instance = this; }

  void Fetch(const std::string& address, Callback<const WebReply&> done);
  void FetchFile(const std::string& path, const std::string& name, Callback<const WebReply&> done);
  void LoadAssetbundleAsync(const std::string& folder, const std::string& name, BundleReady ready);
  void LoadWWWAssetbundleAsync(const Download& download);

  std::map<std::string, AssetBundle::Handle> ABPool;
  std::map<std::string, std::string> ConfigPool;
  std::map<std::string, std::vector<BundleReady>> LoadQueue;
  std::deque<Download> WWWLoadQueue;
  bool WWWLoadStats = false;  // a download is running
  int requests_started_ = 0;
  bool latest_has_ended_ = false;
};

// The picture in a reply, with the log line that says how fine it is; empty when there is none.
Sprite PictureIn(const WebReply& reply);

}  // namespace tumblo
