/*
 * Finds a packaged resource by path and name without being told its kind, and keeps what it found
 * in ResourceAssets. Load builds the key and asks the cache; on a miss, Read tries one kind after
 * another.
 */
#include "framework/carried/resource_manager.h"

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "framework/carried/asset_bundle.h"

namespace tumblo {
namespace {

// The first hit wins, in the order template, .json, .txt, .png. A key with both a text and a
// picture therefore yields the text.
ResourceManager::Resource Read(const std::string& key) {
  if (!StaysInFolder(key)) return {};
  if (const Template found = Template::Load(key)) return found;
  for (const char* extension : {".json", ".txt"}) {
    if (std::optional<std::string> text = Files::ReadAsset(key + extension)) return std::move(*text);
  }
  if (std::optional<Bitmap> bitmap = Bitmap::Decode(Files::ReadAsset(key + ".png").value_or(""))) {
    return Sprite::FromBitmap(std::move(*bitmap), key);
  }
  return {};
}

}  // namespace

ResourceManager::Resource ResourceManager::Load(std::string_view name, std::string_view path) {
  if (name.empty()) return {};
  // Path and name are joined without a separator, so "Config/" and "/level" give "Config/level".
  if (name.starts_with('/')) name.remove_prefix(1);
  const std::string key = std::string(path).append(name);
  Log::Info("加载配置文件{}", key);
  if (const auto cached = ResourceAssets.find(key); cached != ResourceAssets.end()) return cached->second;

  Resource resource = Read(key);
  if (!std::holds_alternative<std::monostate>(resource)) return ResourceAssets[key] = std::move(resource);
  Log::Warning("没有找到配置文件：{}", key);
  return {};
}

}  // namespace tumblo
