/*
 * Loads bundles, texts and pictures into memory and update files onto the disk. The static methods
 * work through Instance, which OnAwake sets, so the component must be awake before the first call.
 * Bundles and texts are pooled by name; callers who ask for a bundle while it is on its way wait
 * in LoadQueue for the one request. Downloads to disk go one after another through WWWLoadStats
 * and WWWLoadQueue. Requests end up in Fetch, whose numbering feeds Progress.
 */
#include "framework/carried/ab_loader.h"

#include "framework/core/secrets.h"
#include "framework/startup/launcher_tools.h"
#include "framework/text/split.h"

namespace tumblo {
namespace {

// A leading slash marks a folder on the device; other text is taken as a web address. Fetch and
// FetchFile must agree on this, since it decides which of them does the encoding.
bool IsFolder(std::string_view path) { return path.starts_with('/'); }

// Encodes step by step so that the slashes stay separators: "a b/c.png" becomes "a%20b/c.png".
std::string Encoded(std::string_view path) {
  std::vector<std::string> steps;
  for (const std::string_view step : Split(path, '/')) steps.push_back(Web::PercentEncode(step));
  return fmt::format("{}", fmt::join(steps, "/"));
}

}  // namespace

TEMPLATE_COMPONENT(ABLoader);

void ABLoader::LoadFromStreamingAssetsPathAsync(const std::string& assetbundle, BundleReady ready) {
  Instance->LoadAssetbundleAsync(LauncherTools::GetWWWPath(), assetbundle, std::move(ready));
}

void ABLoader::LoadFromPersistantDataPathAsync(const std::string& assetbundle, BundleReady ready) {
  Instance->LoadAssetbundleAsync(LauncherTools::ReadDeskWritePath(), assetbundle, std::move(ready));
}

void ABLoader::LoadWWWConfig(const std::string& configName, const std::string& path,
                             Callback<const std::string&> ready) {
  Log::Info("加载路径111111{}/{}", MaskAddress(path), configName);
  // The pool knows a text by configName alone, so once it is held the path of a later call plays
  // no part.
  if (Instance->ConfigPool.contains(configName)) return ready(Instance->ConfigPool[configName]);
  Log::Info("{}/{}", MaskAddress(path), configName);
  Instance->FetchFile(path, configName, {Instance, [configName, ready](const WebReply& reply) {
                                           if (!reply.Ok()) return Log::Warning("{}", reply.error);
                                           // Stored first, so the callback gets the pooled text
                                           // and the next call needs no request.
                                           ready(Instance->ConfigPool[configName] = reply.body);
                                         }});
}

void ABLoader::LoadWWWAssetsBundle(const std::string& path, const std::string& name, Written written) {
  Log::Info("远程更新：{}/{}", MaskAddress(path), name);
  const Download download{path, name, std::move(written)};
  // While a download runs, the call just leaves its order in the queue; the end of the running one
  // picks it up.
  if (!Instance->WWWLoadStats) return Instance->LoadWWWAssetbundleAsync(download);
  std::deque<Download>& waiting = Instance->WWWLoadQueue;
  // A name waits once. Asking again for a waiting name replaces its path and callback but keeps
  // its place in the queue; the download already running is not compared.
  const auto earlier = std::ranges::find(waiting, name, &Download::name);
  (earlier == waiting.end() ? waiting.emplace_back() : *earlier) = download;
}

void ABLoader::CreateModelFile(const std::string& path, const std::string& name, std::string_view info, int length,
                               Written written) {
  Log::Info("写入文件:{}/{}", path, name);
  const std::filesystem::path file = std::filesystem::path(path) / name;
  std::error_code unreadable;
  // The name is checked before the disk is touched. With the error_code, a folder that cannot be
  // examined counts as missing instead of throwing. A negative length is raised to 0, because as
  // an unsigned count it would mean the whole text.
  if (!StaysInFolder(name) || !std::filesystem::is_directory(file.parent_path(), unreadable) ||
      !Files::Write(file, info.substr(0, std::max(length, 0)))) {
    Log::Warning("写入异常{}/{} cannot be written", path, name);
    return written(0);
  }
  Log::Info("写入成功{}/{}", path, name);
  written(1);
}

void ABLoader::SetWWWImage(const std::string& url, Callback<Sprite> ready) {
  Log::Info("开始加载：{}", MaskAddress(url));
  Instance->Fetch(url, {Instance, [ready](const WebReply& reply) {
                          if (const Sprite picture = PictureIn(reply)) ready(picture);
                        }});
}

void ABLoader::Fetch(const std::string& address, Callback<const WebReply&> done) {
  latest_has_ended_ = false;
  Web::Send({.url = IsFolder(address) ? "file://" + Encoded(address) : address, .allow_file = IsFolder(address)},
            {this, [this, done, number = ++requests_started_](const WebReply& reply) {
               // Replies may come out of order. With requests 1 and 2 started, the end of 1 leaves
               // Progress at 0 and the end of 2 makes it 1. The flag is set before done runs,
               // since done may start another Fetch that clears it again.
               if (number == requests_started_) latest_has_ended_ = true;
               done(reply);
             }});
}

// A refusal reaches done as a reply with an error, before this method returns and without a
// request, so callers must be ready for their callback at once.
void ABLoader::FetchFile(const std::string& path, const std::string& name, Callback<const WebReply&> done) {
  if (path.empty()) return done({.error = "No address is set"});
  if (!StaysInFolder(name)) return done({.error = "The name leads out of its folder"});
  // Fetch encodes a folder's address as a whole, so the name goes in raw here; encoded twice, a
  // space would become "%2520". A web path is already an address, and just the name is encoded.
  Fetch(path + '/' + (IsFolder(path) ? name : Encoded(name)), std::move(done));
}

void ABLoader::LoadAssetbundleAsync(const std::string& folder, const std::string& name, BundleReady ready) {
  if (ABPool.contains(name)) return ready(ABPool[name]);
  // Queued before the request starts, because a refused name runs arrived at once, and that
  // expects to find the entry. The first caller starts the request and later ones merely wait.
  LoadQueue[name].push_back(std::move(ready));
  if (LoadQueue[name].size() > 1) return;

  const auto arrived = [this, folder, name](const WebReply& reply) {
    // The entry leaves the queue on success and failure alike. Left behind after a failure, it
    // would make the next caller wait for a request that nobody starts.
    const std::vector<BundleReady> waiting = std::move(LoadQueue.extract(name).mapped());
    const AssetBundle::Handle bundle = reply.Ok() ? AssetBundle::Unpack(reply.body) : nullptr;
    if (!bundle) return Log::Warning("加载失败{} {}", name, reply.Ok() ? "It is no bundle" : reply.error);
    Log::Info("加载AB完毕：{}/{}", folder, name);
    // Pooled before the callbacks run, so one that asks for the same bundle is answered
    // immediately.
    ABPool[name] = bundle;
    for (const BundleReady& each : waiting) each(bundle);
  };
  FetchFile(folder, name, {this, arrived});
}

void ABLoader::LoadWWWAssetbundleAsync(const Download& download) {
  WWWLoadStats = true;
  const auto arrived = [this, download](const WebReply& reply) {
    Guard("download", [&] {
      if (reply.Ok()) {
        return CreateModelFile(LauncherTools::WriteDeskRWPath(), download.name, reply.body,
                               static_cast<int>(reply.body.size()), download.written);
      }
      Log::Warning("加载失败{} {}", download.name, reply.error);
      download.written(0);
    });
    // Lowered before the next download is handed on, or LoadWWWAssetsBundle would put it back into
    // the queue. Until here it stays up, so a download asked for by the written callback has to
    // queue.
    WWWLoadStats = false;
    if (WWWLoadQueue.empty()) return;
    const Download next = std::move(WWWLoadQueue.front());
    WWWLoadQueue.pop_front();
    LoadWWWAssetsBundle(next.path, next.name, next.written);
  };
  FetchFile(download.path, download.name, {this, arrived});
}

Sprite PictureIn(const WebReply& reply) {
  std::optional<Bitmap> bitmap = reply.Ok() ? Bitmap::Decode(reply.body) : std::nullopt;
  if (!bitmap) {
    Log::Warning("{}", reply.Ok() ? "The download is no picture" : reply.error);
    return {};
  }
  // Logs the size of one pixel as a share of the picture: 200 by 100 gives (0.0050, 0.0100). It
  // has to come before the bitmap is moved away.
  Log::Info("加载完毕：({:.4f}, {:.4f})", 1.0 / bitmap->size.width, 1.0 / bitmap->size.height);
  return Sprite::FromBitmap(std::move(*bitmap));
}

}  // namespace tumblo
